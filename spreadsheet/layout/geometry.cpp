/*
 * Converts column widths and row heights to pixels and keeps running sums of them, so any block of
 * cells maps to a pixel rectangle whose right and bottom take in the closing grid line.
 */
#include "spreadsheet/layout/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace penmoor::picture {

namespace {

int clampToInt(long long value)
{
    // Negative coordinates become 0, and ones past the int range become its maximum.
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

int columnWidthToPixels(double characters)
{
    // Written as !(> 0) so that NaN gives 0, like zero and negatives.
    if (!(characters > 0.0)) {
        return 0;
    }
    if (characters < 1.0) {
        // Example: 0.5 characters give round(0.5 * 12) = 6 pixels.
        return static_cast<int>(std::lround(characters * (kMaxDigitWidth + kColumnPadding)));
    }
    // Example: 8.43 characters give trunc(59.01 + 5) = 64 pixels.
    return static_cast<int>(std::trunc(characters * kMaxDigitWidth + kColumnPadding));
}

int rowHeightToPixels(double points)
{
    if (!(points > 0.0)) {
        return 0;
    }
    // Example: 12.75 points give round(17.0) = 17 pixels.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

GridGeometry::GridGeometry(const std::vector<int>& columnPixels, const std::vector<int>& rowPixels)
{
    m_x.reserve(columnPixels.size() + 1);
    m_y.reserve(rowPixels.size() + 1);
    m_x.push_back(0);
    for (int width : columnPixels) {
        // A negative size counts as zero, so the sums never decrease.
        m_x.push_back(m_x.back() + std::max(width, 0));
    }
    m_y.push_back(0);
    for (int height : rowPixels) {
        m_y.push_back(m_y.back() + std::max(height, 0));
    }
}

PixelRect GridGeometry::blockRect(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    // Example with two 64-pixel columns: column 1 alone spans x 64 to 129, and the extra pixel
    // takes in the closing line at 128. lastColumn + 1 must not exceed columnCount.
    return { clampToInt(lineX(firstColumn)), clampToInt(lineY(firstRow)), clampToInt(lineX(lastColumn + 1) + 1),
        clampToInt(lineY(lastRow + 1) + 1) };
}

PixelRect GridGeometry::blockInterior(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    // With the same columns, the interior runs from 65 to 128, leaving out both lines.
    return { clampToInt(lineX(firstColumn) + 1), clampToInt(lineY(firstRow) + 1), clampToInt(lineX(lastColumn + 1)),
        clampToInt(lineY(lastRow + 1)) };
}

} // namespace penmoor::picture
