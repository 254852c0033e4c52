/*
 * Indexes a PictureLayout so a tile can fetch only the items that touch it. Each fill, grid line,
 * text and border is filed by its position in the bands of pixel rows its extent covers, or in one
 * separate list when it covers many bands. A query gathers the positions from the bands it covers
 * plus that list, then sorts them, drops repeats and filters them by exact overlap. extentOf gives
 * each kind's rectangle for both steps.
 */
#include "spreadsheet/layout/layoutindex.h"

#include <algorithm>

namespace penmoor::picture {

namespace {

// Pixel rows per band: a few rows of cells, so that a window's worth of tiles reads a handful.
constexpr int kBandHeight = 128;
// An item that reaches more bands than this (a line down a whole column, say) is listed once,
// apart, instead of in every band it crosses.
constexpr int kMostBandsListed = 8;

bool meets(const PixelRect& a, const PixelRect& b)
{
    // Right and bottom are exclusive, so rectangles that only touch do not meet, and an empty
    // rectangle meets nothing.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

const PixelRect& extentOf(const FillBox& fill)
{
    return fill.rect;
}

const PixelRect& extentOf(const TextLine& text)
{
    return text.clip;
}

// The listed items of `items` that meet `area`, once each and in drawing order.
template <typename Item>
void keepMeeting(std::vector<std::uint32_t>& positions, const std::vector<Item>& items, const PixelRect& area)
{
    // An item listed in several bands arrives more than once, and items from m_long arrive out of
    // order. Sorting the positions restores drawing order, and unique drops the repeats.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::erase_if(positions, [&](std::uint32_t k) { return !meets(extentOf(items[k]), area); });
}

} // namespace

PixelRect extentOf(const LineSegment& line)
{
    if (line.orientation == LineSegment::Orientation::Vertical) {
        // Example: a vertical line at x 10 from y 0 to 17 covers x 9 to 11 and y 0 to 17. to is
        // inclusive, hence the + 1.
        return { line.position - 1, line.from, line.position + 2, line.to + 1 };
    }
    return { line.from, line.position - 1, line.to + 1, line.position + 2 };
}

LayoutIndex::LayoutIndex(const PictureLayout& layout)
    : m_layout(layout)
    , m_bands(static_cast<std::size_t>(std::max(layout.height, 1) + kBandHeight - 1) / kBandHeight)
{
    addAll(layout.fills, &LayoutSelection::fills);
    addAll(layout.gridlines, &LayoutSelection::gridlines);
    addAll(layout.texts, &LayoutSelection::texts);
    addAll(layout.borders, &LayoutSelection::borders);
}

std::pair<int, int> LayoutIndex::bandsMeeting(const PixelRect& rect) const
{
    const int lastBand = static_cast<int>(m_bands.size()) - 1;
    // Example: top 100 and bottom 300 give bands 0 to 2; bottom - 1 is used because bottom is
    // exclusive. Clamping puts rectangles outside the picture into the end bands.
    return { std::clamp(rect.top / kBandHeight, 0, lastBand),
        std::clamp((rect.bottom - 1) / kBandHeight, 0, lastBand) };
}

// list is a pointer to a member, so one routine fills whichever of the four lists the caller
// names.
template <typename Item>
void LayoutIndex::addAll(const std::vector<Item>& items, std::vector<std::uint32_t> LayoutSelection::*list)
{
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto [first, last] = bandsMeeting(extentOf(items[k]));
        // last - first >= 8 means nine or more bands. A rectangle whose bottom - 1 falls in an
        // earlier band than its top is filed nowhere, and it could meet no area anyway.
        if (last - first >= kMostBandsListed) {
            (m_long.*list).push_back(static_cast<std::uint32_t>(k));
            continue;
        }
        for (int band = first; band <= last; ++band) {
            (m_bands[static_cast<std::size_t>(band)].*list).push_back(static_cast<std::uint32_t>(k));
        }
    }
}

LayoutSelection LayoutIndex::itemsMeeting(const PixelRect& area) const
{
    LayoutSelection found;
    // An empty area meets nothing, and returning early also keeps bandsMeeting from getting a
    // bottom - 1 above the top.
    if (area.isEmpty()) {
        return found;
    }
    const auto take = [&found](const LayoutSelection& items) {
        found.fills.insert(found.fills.end(), items.fills.begin(), items.fills.end());
        found.gridlines.insert(found.gridlines.end(), items.gridlines.begin(), items.gridlines.end());
        found.texts.insert(found.texts.end(), items.texts.begin(), items.texts.end());
        found.borders.insert(found.borders.end(), items.borders.begin(), items.borders.end());
    };
    const auto [first, last] = bandsMeeting(area);
    for (int band = first; band <= last; ++band) {
        take(m_bands[static_cast<std::size_t>(band)]);
    }
    // Far-reaching items are tested on every query, whichever bands the query covers.
    take(m_long);
    keepMeeting(found.fills, m_layout.fills, area);
    keepMeeting(found.gridlines, m_layout.gridlines, area);
    keepMeeting(found.texts, m_layout.texts, area);
    keepMeeting(found.borders, m_layout.borders, area);
    return found;
}

} // namespace penmoor::picture
