#include "spreadsheet/paint/qtpicture.h"

#include "automation/contract/error.h"

#include <memory>
#include <string>

#include <QBuffer>

namespace penmoor::picture {

namespace {

constexpr int kDotsPerMetre = 3780; // 96 dots per inch

bool holdsItsPixels(const xl::Picture& picture)
{
    return picture.pixels.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

qsizetype bytesPerLine(const xl::Picture& picture)
{
    return static_cast<qsizetype>(picture.width) * static_cast<qsizetype>(sizeof(std::uint32_t));
}

void setResolution(QImage& image, double pixelRatio = 1.0)
{
    const int dotsPerMetre = qRound(kDotsPerMetre * pixelRatio);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

} // namespace

QImage imageOverPixels(xl::Picture& picture)
{
    QImage image(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height, bytesPerLine(picture),
        QImage::Format_RGB32);
    setResolution(image);
    return image;
}

QImage toImage(xl::Picture picture)
{
    if (picture.isNull()) {
        return {};
    }
    if (!holdsItsPixels(picture)) {
        throw xl::Error("The picture of the sheet is damaged: it has " + std::to_string(picture.pixels.size())
            + " pixels for " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels.");
    }
    // The image takes the pixels over and frees them with its last copy.
    using Pixels = std::vector<std::uint32_t>;
    auto pixels = std::make_unique<Pixels>(std::move(picture.pixels));
    QImage image(
        reinterpret_cast<uchar*>(pixels->data()), picture.width, picture.height, bytesPerLine(picture),
        QImage::Format_ARGB32, [](void* owned) { delete static_cast<Pixels*>(owned); }, pixels.get());
    static_cast<void>(pixels.release()); // the image owns them now
    setResolution(image, picture.pixelRatio);
    image.setDevicePixelRatio(picture.pixelRatio);
    return image;
}

std::vector<std::uint8_t> encodePng(const xl::Picture& picture)
{
    if (picture.isNull() || !holdsItsPixels(picture)) {
        throw xl::Error("The sheet picture is empty, so no PNG file can be written.");
    }
    // The encoder reads the picture's own pixels.
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
        bytesPerLine(picture), QImage::Format_ARGB32);
    setResolution(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw xl::Error("The sheet picture could not be encoded as PNG.");
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace penmoor::picture
