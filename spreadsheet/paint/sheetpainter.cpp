#include "spreadsheet/paint/sheetpainter.h"

#include "automation/contract/error.h"

#include <memory>
#include <new>
#include <string>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

namespace penmoor::picture {

namespace {

constexpr int kDotsPerMetre = 3780; // 96 dots per inch

int lineThickness(BorderWeight weight)
{
    switch (weight) {
    case BorderWeight::Medium:
        return 2;
    case BorderWeight::Thick:
        return 3;
    default:
        return 1;
    }
}

void paintLine(QPainter& painter, const LineSegment& line)
{
    const QColor color = QColor::fromRgb(line.rgb);
    const int thickness = lineThickness(line.weight);
    const int start = line.position - (thickness > 1 ? 1 : 0);
    const bool vertical = line.orientation == LineSegment::Orientation::Vertical;
    if (line.weight == BorderWeight::Hairline) {
        // Dotted: every other pixel.
        for (int along = line.from; along <= line.to; along += 2) {
            painter.fillRect(vertical ? QRect(line.position, along, 1, 1) : QRect(along, line.position, 1, 1), color);
        }
        return;
    }
    const int length = line.to - line.from + 1;
    painter.fillRect(
        vertical ? QRect(start, line.from, thickness, length) : QRect(line.from, start, length, thickness), color);
}

QRect toQRect(const PixelRect& rect)
{
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

bool holdsItsPixels(const xl::Picture& picture)
{
    return picture.pixels.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

qsizetype bytesPerLine(const xl::Picture& picture)
{
    return static_cast<qsizetype>(picture.width) * static_cast<qsizetype>(sizeof(std::uint32_t));
}

void setResolution(QImage& image)
{
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
}

// A picture of the page colour; xl::Error when there is no memory for it.
xl::Picture blankPage(int width, int height)
{
    xl::Picture picture;
    picture.width = width;
    picture.height = height;
    try {
        picture.pixels.assign(
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u | kPageColor);
    } catch (const std::bad_alloc&) {
        throw xl::Error("There is not enough memory for a picture of the sheet.");
    }
    return picture;
}

// Fonts and their metrics need the application object; fail with a clear error instead.
void requireGuiApplication()
{
    if (!QGuiApplication::instance()) {
        throw xl::Error("The sheet picture cannot be drawn: the program's graphics services are not running.");
    }
}

} // namespace

xl::Picture paintLayout(const PictureLayout& layout, const QtTextMetrics& metrics)
{
    requireGuiApplication();
    xl::Picture picture = blankPage(std::max(layout.width, 1), std::max(layout.height, 1));
    // The painter draws straight into the picture's pixels, which hold 0xFFRRGGBB as
    // Format_RGB32 does, so that a picture at its size bound is never held twice.
    QImage image(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height, bytesPerLine(picture),
        QImage::Format_RGB32);
    setResolution(image);

    QPainter painter(&image);
    for (const FillBox& fill : layout.fills) {
        painter.fillRect(toQRect(fill.rect), QColor::fromRgb(fill.rgb));
    }
    for (const LineSegment& line : layout.gridlines) {
        paintLine(painter, line);
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TextLine& text : layout.texts) {
        painter.setClipRect(toQRect(text.clip));
        painter.setFont(metrics.font(text.font));
        painter.setPen(QColor::fromRgb(text.rgb));
        painter.drawText(QPoint(text.x, text.baseline),
            QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())));
    }
    painter.setClipping(false);
    for (const LineSegment& line : layout.borders) {
        paintLine(painter, line);
    }
    painter.end();
    return picture;
}

xl::Picture paintSheetRegion(const SheetRegion& region)
{
    requireGuiApplication();
    const QtTextMetrics metrics;
    return paintLayout(layOutPicture(region, metrics), metrics);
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
    pixels.release();
    setResolution(image);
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
