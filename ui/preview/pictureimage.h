#pragma once

#include "spreadsheet/paint/qtpicture.h"

#include <QImage>
#include <QSize>

namespace penmoor {

// The preview shows the sheet picture as the renderer converts it: the image takes the
// picture's pixels over.
using picture::toImage;

// True when the picture is as large as a picture may be (xl::kMaxPictureSide a side, or
// xl::kMaxPicturePixels in all): the sheet may go on beyond what it shows.
bool isCutAtSizeLimit(const xl::Picture& picture);

// The whole image stretched to size, smoothly; an empty size gives a null image. Throws
// std::runtime_error when there is no memory for an image that large.
QImage stretched(const QImage& image, QSize size);

} // namespace penmoor
