#pragma once

#include <cstddef>
#include <cstdint>

namespace xl {

// A rectangle of a picture's pixels.
struct PictureArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A picture of a range as the spreadsheet application shows it, kept as a description that
// draws any part of it at any scale on demand: a window shows a sheet of any size without ever
// holding all of its pixels. It holds everything it draws from, so it outlives the application
// and the workbook it was taken from. It travels in-process, never through the system
// clipboard.
class Picture {
public:
    virtual ~Picture() = default;

    // The size in pixels at 96 dots per inch.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Paints `area` of the picture drawn at `scale` (its pixels for each pixel at 96 dots per
    // inch) into `pixels`, 0xFFRRGGBB, row by row, `stride` pixels from the start of one row to
    // the next. Parts beyond the picture are the page's white. Raises xl::Error when it cannot
    // draw.
    virtual void paint(const PictureArea& area, double scale, std::uint32_t* pixels, std::ptrdiff_t stride) const = 0;
};

} // namespace xl
