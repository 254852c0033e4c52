#include "ui/preview/pictureimage.h"

#include <stdexcept>
#include <string>

namespace penmoor {

bool isCutAtSizeLimit(const xl::Picture& picture)
{
    if (picture.isNull()) {
        return false;
    }
    const long long width = picture.width;
    const long long height = picture.height;
    // A picture cut by its pixel count keeps whole rows: one more row would pass the bound.
    return width >= xl::kMaxPictureSide || height >= xl::kMaxPictureSide
        || width * (height + 1) > xl::kMaxPicturePixels;
}

QImage stretched(const QImage& image, QSize size)
{
    if (size.isEmpty() || image.isNull()) {
        return {};
    }
    if (image.size() == size) {
        return image;
    }
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        throw std::runtime_error("There is not enough memory to show the picture at " + std::to_string(size.width())
            + " x " + std::to_string(size.height()) + " pixels.");
    }
    return scaled;
}

} // namespace penmoor
