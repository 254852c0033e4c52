#pragma once

#include "automation/contract/picture.h"

#include <cstdint>
#include <vector>

#include <QImage>

namespace penmoor::picture {

// An image at 96 dots per inch over the picture's own pixels, which hold 0xFFRRGGBB as
// Format_RGB32 does: painting on it paints the picture. The picture must hold its pixels and
// outlive the image.
QImage imageOverPixels(xl::Picture& picture);

// The picture as a QImage that takes its pixels over instead of copying them (pass an rvalue
// to keep one copy), at 96 dpi times its pixel ratio, which is also the image's device pixel
// ratio; a null picture gives a null image. Raises xl::Error when the pixels
// do not fill the picture's size.
QImage toImage(xl::Picture picture);

// The picture as the bytes of a PNG file at 96 dots per inch. Raises xl::Error for an empty
// picture.
std::vector<std::uint8_t> encodePng(const xl::Picture& picture);

} // namespace penmoor::picture
