#pragma once

#include "automation/contract/picture.h"
#include "spreadsheet/paint/qtpicture.h"

#include <cmath>

#include <QImage>
#include <QPainter>

namespace penmoor::picture::test {

// The size of a picture drawn at a scale: every pixel that the scaled picture reaches.
inline QSize scaledSize(const xl::Picture& picture, double scale)
{
    return { static_cast<int>(std::ceil(picture.width() * scale)),
        static_cast<int>(std::ceil(picture.height() * scale)) };
}

// The whole picture at a scale put together from tiles of one size, as the preview shows it.
inline QImage paintedInTiles(const xl::Picture& picture, double scale = 1.0, QSize tile = { 64, 48 })
{
    QImage whole(scaledSize(picture, scale), QImage::Format_RGB32);
    QPainter painter(&whole);
    for (int top = 0; top < whole.height(); top += tile.height()) {
        for (int left = 0; left < whole.width(); left += tile.width()) {
            painter.drawImage(QPoint(left, top), paintedImage(picture, QRect(QPoint(left, top), tile), scale));
        }
    }
    return whole;
}

} // namespace penmoor::picture::test
