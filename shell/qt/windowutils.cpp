#include "shell/qt/windowutils.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace penmoor {

namespace {

// The room the window's frame and title bar take around its client area. Before a framed
// window is first shown the system has not told it yet, so the style's title bar height stands in.
QSize frameExtra(const QWidget& window)
{
    const QSize measured = window.frameGeometry().size() - window.size();
    if (!measured.isEmpty() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return measured;
    }
    return { 0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) };
}

void paintBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

bool takesStandardColour(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QRadioButton*>(widget)
        || qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QGroupBox*>(widget);
}

} // namespace

QRect centredWithin(const QRect& area, QSize outer, QSize smallest)
{
    const QSize size = outer.boundedTo(area.size()).expandedTo(smallest);
    const int left = area.x() + (area.width() - size.width()) / 2;
    const int top = area.y() + (area.height() - size.height()) / 2;
    return { std::max(left, area.x()), std::max(top, area.y()), size.width(), size.height() };
}

void CenterForm(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QSize extra = frameExtra(window);
    const QRect outer = centredWithin(screen->availableGeometry(), window.size() + extra,
        window.minimumSizeHint().expandedTo(window.minimumSize()) + extra);
    // A window of fixed size keeps it; resizing stays within the window's own bounds.
    window.resize(outer.size() - extra);
    window.move(outer.topLeft());
}

std::string windowPlacementText(const QWidget& window)
{
    return window.saveGeometry().toBase64().toStdString();
}

void restoreWindowPlacement(QWidget& window, const std::string& text)
{
    const QByteArray placement = QByteArray::fromBase64(QByteArray::fromStdString(text));
    if (placement.isEmpty() || !window.restoreGeometry(placement)) {
        CenterForm(window);
    }
}

void SetStandardColors(QWidget& window)
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    paintBackground(window, buttonFace);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Children of a dialog owned by this window belong to that dialog.
        if (child->window() == &window && takesStandardColour(child)) {
            paintBackground(*child, buttonFace);
        }
    }
}

} // namespace penmoor
