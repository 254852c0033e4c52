/*
 * Paints a laid-out sheet block with Qt into 32-bit pixel memory the caller owns. LayoutPicture
 * keeps the layout, a font cache and a LayoutIndex over the layout. Each paint call fills the area
 * with the page colour, asks the index for the items meeting the area and draws them in layers:
 * fills, gridlines, clipped text, then borders. Both the constructor and pictureOfRegion require a
 * running QGuiApplication.
 */
#include "spreadsheet/paint/sheetpainter.h"

#include "automation/contract/error.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QGuiApplication>
#include <QImage>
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
    // Thicker lines start one pixel before their position, so a 2-pixel line covers position-1 and
    // position, and a 3-pixel line covers position-1 to position+1.
    const int start = line.position - (thickness > 1 ? 1 : 0);
    const bool vertical = line.orientation == LineSegment::Orientation::Vertical;
    if (line.weight == BorderWeight::Hairline) {
        // Dotted: every other pixel.
        for (int along = line.from; along <= line.to; along += 2) {
            painter.fillRect(vertical ? QRect(line.position, along, 1, 1) : QRect(along, line.position, 1, 1), color);
        }
        return;
    }
    // from and to are inclusive: a segment from 4 to 9 is 6 pixels long.
    const int length = line.to - line.from + 1;
    painter.fillRect(
        vertical ? QRect(start, line.from, thickness, length) : QRect(line.from, start, length, thickness), color);
}

QRect toQRect(const PixelRect& rect)
{
    return QRect(rect.left, rect.top, rect.width(), rect.height());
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
        // Each text is clipped to its own box; clipping is turned off after the loop so that
        // borders are drawn whole.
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

// m_index is built from m_layout after the move, which works because m_layout is declared before
// m_index.
LayoutPicture::LayoutPicture(PictureLayout layout)
    : m_layout(std::move(layout))
    , m_index(m_layout)
{
    requireGuiApplication();
}

void LayoutPicture::paint(const xl::PictureArea& area, double scale, std::uint32_t* pixels, std::ptrdiff_t stride) const
{
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    // The image paints straight into the caller's pixels; stride is given in 32-bit pixels and is
    // turned into bytes here.
    QImage image(reinterpret_cast<uchar*>(pixels), area.width, area.height,
        static_cast<qsizetype>(stride) * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kPageColor));
    // A zero, negative or NaN scale leaves just the page colour.
    if (!(scale > 0.0)) {
        return;
    }
    // The layout's pixels that reach into the area, with one to spare for rounding.
    const PixelRect reached { static_cast<int>(std::floor(area.left / scale)) - 1,
        static_cast<int>(std::floor(area.top / scale)) - 1,
        static_cast<int>(std::ceil((area.left + area.width) / scale)) + 1,
        static_cast<int>(std::ceil((area.top + area.height) / scale)) + 1 };
    QPainter painter(&image);
    // Translating before scaling maps layout x to x*scale - area.left: at scale 2 with area.left
    // 100, layout x 50 lands on image column 0.
    painter.translate(-area.left, -area.top);
    painter.scale(scale, scale);
    paintItems(painter, m_layout, m_index.itemsMeeting(reached), m_metrics);
    painter.end();
}

std::shared_ptr<const LayoutPicture> pictureOfRegion(const SheetRegion& region)
{
    requireGuiApplication();
    const QtTextMetrics metrics;
    return std::make_shared<const LayoutPicture>(layOutPicture(region, metrics));
}

} // namespace penmoor::picture
