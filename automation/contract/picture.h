#pragma once

#include <cstdint>
#include <vector>

namespace xl {

// A picture of a range as the spreadsheet application shows it at 96 dots per inch:
// 32-bit pixels 0xAARRGGBB, row by row from the top. It travels in-process, never through
// the system clipboard. A picture drawn for a scaled screen has pixelRatio pixels for each
// pixel at 96 dots per inch; width and height count its own pixels.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    double pixelRatio = 1.0;

    bool isNull() const { return width <= 0 || height <= 0; }
};

// The largest picture a range gives: a range beyond it is drawn up to the bound from its
// top-left corner.
inline constexpr int kMaxPictureSide = 32767;
inline constexpr long long kMaxPicturePixels = 1LL << 28;

} // namespace xl
