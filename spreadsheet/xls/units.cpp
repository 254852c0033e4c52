/*
 * Converts column widths, default column widths, row heights and font sizes between the model's
 * units and the file's, rounding or truncating each file value and clamping it into an unsigned
 * 16-bit field.
 */
#include "spreadsheet/xls/units.h"

#include <algorithm>
#include <cmath>

namespace penmoor::xls {

namespace {

constexpr double kDigitPixels = 7;
constexpr double kPaddingPixels = 5;

} // namespace

std::uint16_t columnWidthToFile(double characters)
{
    // Truncated, not rounded: 8.43 characters give (59.01 + 5) / 7 × 256 ≈ 2340.9, stored as 2340,
    // which reads back as 8.4263 and then rounds to 8.43.
    const double width = std::trunc((characters * kDigitPixels + kPaddingPixels) / kDigitPixels * 256);
    return static_cast<std::uint16_t>(std::clamp(width, 0.0, 65535.0));
}

double columnWidthFromFile(std::uint16_t width)
{
    const double characters = (width / 256.0 * kDigitPixels - kPaddingPixels) / kDigitPixels;
    return std::max(0.0, std::round(characters * 100) / 100);
}

std::uint16_t defaultColumnWidthToFile(double characters)
{
    return static_cast<std::uint16_t>(std::clamp(std::lround(characters), 0L, 255L));
}

double defaultColumnWidthFromFile(std::uint16_t characters)
{
    const double pixels = std::ceil((std::min<int>(characters, 255) * kDigitPixels + kPaddingPixels) / 8) * 8;
    return std::round((pixels - kPaddingPixels) / kDigitPixels * 100) / 100;
}

std::uint16_t pointsToTwips(double points)
{
    return static_cast<std::uint16_t>(std::clamp(std::lround(points * 20), 0L, 65535L));
}

double twipsToPoints(std::uint16_t twips)
{
    return twips / 20.0;
}

} // namespace penmoor::xls
