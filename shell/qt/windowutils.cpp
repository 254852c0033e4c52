#include "shell/qt/windowutils.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace penmoor {

namespace {

// The room the window's frame takes around its client area, once the system has told it.
std::optional<QSize> measuredFrame(const QWidget& window)
{
    const QSize measured = window.frameGeometry().size() - window.size();
    if (!measured.isEmpty() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return measured;
    }
    return std::nullopt;
}

int titleBarHeight(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

// The room the window's frame and title bar take around its client area. Before a framed
// window is first shown the system has not told it yet, so the style's title bar height stands in.
QSize frameExtra(const QWidget& window)
{
    return measuredFrame(window).value_or(QSize(0, titleBarHeight(window)));
}

// A dialog opens on the screen of the window it belongs to.
const QScreen* screenOf(const QWidget& window)
{
    const QWidget& anchor = window.parentWidget() ? *window.parentWidget()->window() : window;
    return anchor.screen() ? anchor.screen() : QGuiApplication::primaryScreen();
}

// The largest client area that the window's screen has room for. A frame not measured yet may
// have a border as well as a title bar; the style's window border stands in for it.
QSize roomOnScreen(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen) {
        return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    }
    const int border = 2 * window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const QSize frame = measuredFrame(window).value_or(QSize(border, titleBarHeight(window) + border));
    return screen->availableGeometry().size() - frame;
}

// Asks for its content's laid-out size; at least its content's minimum size where the screen has
// room for that, else no more than the screen.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The focus goes to the controls; the area follows it to the focused one.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
    QSize minimumSizeHint() const override
    {
        const QSize room = roomOnScreen(*window());
        QSize wanted = widget()->minimumSizeHint();
        // The bar that one direction needs takes its room from the other.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (wanted.height() > room.height()) {
            wanted.rwidth() += bar;
        }
        if (wanted.width() > room.width()) {
            wanted.rheight() += bar;
        }
        return wanted.boundedTo(room);
    }
};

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
    const QScreen* screen = screenOf(window);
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

void shrinkToScreen(QWidget& window)
{
    if (window.testAttribute(Qt::WA_Resized)) {
        window.resize(window.size().boundedTo(roomOnScreen(window)).expandedTo(window.minimumSizeHint()));
    }
}

void layOutScrollable(QWidget& window, QWidget* content)
{
    auto* layout = new QVBoxLayout(&window);
    // The content keeps the margins that the window gives a layout of its own.
    content->layout()->setContentsMargins(layout->contentsMargins());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new FittingScrollArea(&window);
    area->setWidget(content);
    layout->addWidget(area);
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
