#include "spreadsheet/paint/sheetpainter.h"

#include "automation/contract/error.h"
#include "spreadsheet/paint/qtpicture.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <utility>

#include <QGuiApplication>
#include <QPainter>
#include <QString>

namespace penmoor::picture {

namespace {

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

// Paints the chosen items of a layout in drawing order: fills, grid, text, borders on top.
void paintItems(
    QPainter& painter, const PictureLayout& layout, const LayoutSelection& items, const QtTextMetrics& metrics)
{
    for (std::uint32_t k : items.fills) {
        const FillBox& fill = layout.fills[k];
        painter.fillRect(toQRect(fill.rect), QColor::fromRgb(fill.rgb));
    }
    for (std::uint32_t k : items.gridlines) {
        paintLine(painter, layout.gridlines[k]);
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (std::uint32_t k : items.texts) {
        const TextLine& text = layout.texts[k];
        painter.setClipRect(toQRect(text.clip));
        painter.setFont(metrics.font(text.font));
        painter.setPen(QColor::fromRgb(text.rgb));
        painter.drawText(QPoint(text.x, text.baseline),
            QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())));
    }
    painter.setClipping(false);
    for (std::uint32_t k : items.borders) {
        paintLine(painter, layout.borders[k]);
    }
}

} // namespace

xl::Picture paintLayout(const PictureLayout& layout, const QtTextMetrics& metrics, double pixelRatio)
{
    requireGuiApplication();
    const double ratio = std::clamp(pixelRatio, 1.0, 4.0);
    const int width = std::min(static_cast<int>(std::ceil(std::max(layout.width, 1) * ratio)), xl::kMaxPictureSide);
    const int height = std::min({ static_cast<int>(std::ceil(std::max(layout.height, 1) * ratio)), xl::kMaxPictureSide,
        static_cast<int>(xl::kMaxPicturePixels / width) });
    xl::Picture picture = blankPage(width, height);
    picture.pixelRatio = ratio;
    // The painter draws straight into the picture's pixels, so that a picture at its size
    // bound is never held twice.
    QImage image = imageOverPixels(picture);

    QPainter painter(&image);
    // The layout is in pixels at 96 dots per inch; the painter turns them into the picture's.
    painter.scale(ratio, ratio);
    paintItems(painter, layout, selectAll(layout), metrics);
    painter.end();
    return picture;
}

TilePainter::TilePainter(PictureLayout layout)
    : m_layout(std::move(layout))
    , m_index(m_layout)
{
    requireGuiApplication();
}

QImage TilePainter::paintTile(const QRect& tile, double scale) const
{
    QImage image(tile.size(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kPageColor));
    if (image.isNull() || !(scale > 0.0)) {
        return image;
    }
    // The layout's pixels that reach into the tile, with one to spare for rounding.
    const PixelRect area { static_cast<int>(std::floor(tile.left() / scale)) - 1,
        static_cast<int>(std::floor(tile.top() / scale)) - 1,
        static_cast<int>(std::ceil((tile.right() + 1) / scale)) + 1,
        static_cast<int>(std::ceil((tile.bottom() + 1) / scale)) + 1 };
    QPainter painter(&image);
    painter.translate(-tile.left(), -tile.top());
    painter.scale(scale, scale);
    paintItems(painter, m_layout, m_index.itemsMeeting(area), m_metrics);
    painter.end();
    return image;
}

xl::Picture paintSheetRegion(const SheetRegion& region, double pixelRatio)
{
    requireGuiApplication();
    const QtTextMetrics metrics;
    return paintLayout(layOutPicture(region, metrics), metrics, pixelRatio);
}

} // namespace penmoor::picture
