#pragma once

#include "spreadsheet/layout/picturelayout.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace penmoor::picture {

// Items of a layout by kind, as positions in its lists, each list in drawing order.
struct LayoutSelection {
    std::vector<std::uint32_t> fills;
    std::vector<std::uint32_t> gridlines;
    std::vector<std::uint32_t> texts;
    std::vector<std::uint32_t> borders;
};

// The pixels an item can paint on: a fill its box, a text its clip, a line its length and its
// thickness of up to three pixels around its position.
PixelRect extentOf(const LineSegment& line);

// Finds the items of a layout that meet a rectangle without visiting the others: each item is
// listed in the bands of pixel rows it reaches, so a query costs the items near it (and the few
// that reach far, which are listed once, apart). The index takes memory in proportion to the
// items, not to the picture's area. Refers to
// the layout, which must outlive it.
class LayoutIndex {
public:
    explicit LayoutIndex(const PictureLayout& layout);

    LayoutSelection itemsMeeting(const PixelRect& area) const;

private:
    template <typename Item>
    void addAll(const std::vector<Item>& items, std::vector<std::uint32_t> LayoutSelection::*list);
    std::pair<int, int> bandsMeeting(const PixelRect& rect) const;

    const PictureLayout& m_layout;
    std::vector<LayoutSelection> m_bands; // the items that reach each band
    LayoutSelection m_long; // the items that reach too many bands to be listed in each
};

} // namespace penmoor::picture
