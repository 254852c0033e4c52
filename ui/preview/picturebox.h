#pragma once

#include "automation/contract/picture.h"
#include "ui/preview/picturetiles.h"

#include <memory>

#include <QWidget>

namespace penmoor {

// Picture1: shows the picture as last drawn on a white background, and reports the mouse so
// that the window can drag it. Only the part that shows is drawn, a tile at a time, with all
// the pixels of a scaled screen. Positions are inside the box.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture (or white, for none) drawn at `scale` from the box's top left corner.
    // What is drawn stays until the next drawing.
    void setPicture(std::shared_ptr<const xl::Picture> picture, double scale);
    const std::shared_ptr<const xl::Picture>& picture() const { return m_tiles.picture(); }
    double scale() const { return m_scale; }

signals:
    void pressed(QPoint position);
    // The pointer moved while at least one button is held.
    void dragged(QPoint position);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_scale = 1.0;
    PictureTiles m_tiles; // at m_scale times the screen's pixel ratio
};

} // namespace penmoor
