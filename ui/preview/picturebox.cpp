#include "ui/preview/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace penmoor {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is painted here, so nothing behind the box needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    // The image may hold more pixels than the box has units (a picture for a scaled screen).
    const qreal ratio = m_image.devicePixelRatio();
    painter.drawImage(
        QRectF(area), m_image, QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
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
