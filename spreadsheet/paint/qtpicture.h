#pragma once

#include "automation/contract/picture.h"

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>

namespace penmoor::picture {

// The pixels `area` of the picture drawn at `scale` (its pixels for each pixel at 96 dots per
// inch), as an image. Raises xl::Error when there is no memory for the image or the picture
// cannot draw.
QImage paintedImage(const xl::Picture& picture, const QRect& area, double scale = 1.0);

// The largest PNG picture written: at most kMaxPngSide pixels a side and kMaxPngPixels pixels in
// all. A larger sheet is written as its top-left part within the bounds, whole rows at a time.
inline constexpr int kMaxPngSide = 32767;
inline constexpr long long kMaxPngPixels = 1LL << 28;

// The size of the PNG picture of a picture, bounded as above.
QSize pngSize(const xl::Picture& picture);

// The picture at 96 dots per inch as the bytes of a PNG file, at pngSize. It is painted and
// compressed a band of rows at a time, so that its pixels are never held whole. Raises
// xl::Error for an empty picture or one that cannot draw.
std::vector<std::uint8_t> encodePng(const xl::Picture& picture);

} // namespace penmoor::picture
