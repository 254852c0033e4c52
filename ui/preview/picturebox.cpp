#include "ui/preview/picturebox.h"

#include <cmath>
#include <exception>

#include <QMouseEvent>
#include <QPainter>

namespace penmoor {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is painted here, so nothing behind the box needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(std::shared_ptr<const xl::Picture> picture, double scale)
{
    m_scale = scale;
    m_tiles.reset(std::move(picture), scale * devicePixelRatioF());
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    if (!m_tiles.picture()) {
        painter.fillRect(area, Qt::white);
        return;
    }
    if (m_tiles.scale() != m_scale * ratio) {
        // The window moved to a screen of another pixel ratio.
        m_tiles.reset(m_tiles.picture(), m_scale * ratio);
    }
    // The tiles that the exposed area reaches, in the screen's pixels.
    constexpr int side = PictureTiles::kSide;
    const int firstColumn = static_cast<int>(std::floor(area.left() * ratio)) / side;
    const int lastColumn = static_cast<int>(std::ceil((area.right() + 1) * ratio) - 1) / side;
    const int firstRow = static_cast<int>(std::floor(area.top() * ratio)) / side;
    const int lastRow = static_cast<int>(std::ceil((area.bottom() + 1) * ratio) - 1) / side;
    // Room for twice what shows, so that scrolling back and forth repaints from memory.
    m_tiles.keepAtLeast(2 * static_cast<std::size_t>((lastColumn - firstColumn + 1) * (lastRow - firstRow + 1)));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QPointF at(column * side / ratio, row * side / ratio);
            try {
                QImage tile = m_tiles.tile(column, row);
                tile.setDevicePixelRatio(ratio);
                painter.drawImage(at, tile);
            } catch (const std::exception&) {
                // A tile that cannot be drawn (no memory left) shows the page; nothing may leave
                // a paint event.
                painter.fillRect(QRectF(at, QSizeF(side, side) / ratio), Qt::white);
            }
        }
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton) {
        emit dragged(event->position().toPoint());
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
}

} // namespace penmoor
