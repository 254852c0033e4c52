/*
 * The preview window: it shows the picture of a built sheet and lets the user zoom and scroll it,
 * save the workbook or go back to the main window. PreviewGeometry holds the zoom factor, the
 * viewport and the scroll position. Every input changes that geometry, whether it comes from the
 * buttons, shortcuts, scroll bars, keys, wheel or dragging the picture. showGeometry then moves
 * the picture box and sets both bars from it. The picture box is a child of Picture2, which serves
 * as the viewport. Back deletes the temporary workbook and shows the main window again; closing
 * this window writes the settings and ends the program.
 */
#include "ui/preview/form2.h"

#include "base/fileutils.h"
#include "model/settingskeys.h"
#include "shell/errorreport.h"
#include "shell/qt/applicationicon.h"
#include "shell/qt/handpointer.h"
#include "shell/qt/windowutils.h"
#include "ui/preview/picturebox.h"
#include "ui/preview/previewlayout.h"
#include "ui/preview/saveresults.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace penmoor {

namespace {

template <typename Control, typename... Arguments>
Control* named(QWidget* parent, const char* name, Arguments&&... arguments)
{
    // The parent goes last, after the control's own arguments, matching QScrollBar(orientation,
    // parent), QGroupBox(title, parent) and QPushButton(text, parent).
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

void describe(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void showBar(QScrollBar& bar, const PictureScrollBar& state, int viewportExtent)
{
    const QSignalBlocker quiet(bar); // the geometry already knows; only the screen follows
    bar.setEnabled(state.enabled);
    bar.setRange(0, state.maximum);
    // The range is set before the value, so a value inside the new range is not clamped by the old
    // one.
    bar.setValue(state.value);
    bar.setSingleStep(1);
    // A page is about one viewport, which also gives the thumb its proportion.
    bar.setPageStep(std::max(1, viewportExtent / std::max(1, state.step)));
}

} // namespace

Form2::Form2(MainWindow& mainWindow, Dialogs& dialogs, SettingsStore& settings, SettingsWriter writeSettings,
    const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_mainWindow(mainWindow)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_writeSettings(std::move(writeSettings))
    , m_handPointer(loadHandPointer(programFolder))
    , m_geometry({ 0, 0 })
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Preview"));
    setMinimumSize(kPreviewMinimumSize);
    resize(kPreviewDesignSize);
    // The controls must exist before they are described, connected and given shortcuts.
    createControls();
    describeControls();
    connectControls();
    addShortcuts();

    SetStandardColors(*this);
    restoreWindowPlacement(*this, m_settings.read(kPreviewPlacementKey, ""));
    setWindowIcon(applicationIcon());
    // Runs last, for the size the restored placement left; it also hands the viewport size to the
    // geometry.
    placeControls();
}

void Form2::createControls()
{
    m_picture2 = named<QWidget>(this, "Picture2");
    // The area around a picture smaller than the viewport, a shade darker than the window.
    QPalette backdrop = m_picture2->palette();
    backdrop.setColor(QPalette::Window, backdrop.color(QPalette::Mid));
    m_picture2->setPalette(backdrop);
    m_picture2->setAutoFillBackground(true);
    // The picture area takes the keyboard's scrolling and zooming.
    m_picture2->setFocusPolicy(Qt::StrongFocus);
    // Lets eventFilter take wheel turns made over the viewport.
    m_picture2->installEventFilter(this);

    // As a child of Picture2 the picture is clipped to the viewport; scrolling moves it around
    // inside by changing its geometry.
    m_picture1 = named<PictureBox>(m_picture2, "Picture1");
    m_vScroll1 = named<QScrollBar>(this, "VScroll1", Qt::Vertical);
    m_hScroll1 = named<QScrollBar>(this, "HScroll1", Qt::Horizontal);
    // The picture moves when a dragged thumb is let go, not while it is dragged.
    m_vScroll1->setTracking(false);
    m_hScroll1->setTracking(false);

    m_frame1 = named<QGroupBox>(this, "Frame1", QStringLiteral("Zoom:"));
    m_pushButton1 = named<QPushButton>(m_frame1, "PushButton1", QStringLiteral("Zoom In"));
    m_pushButton2 = named<QPushButton>(m_frame1, "PushButton2", QStringLiteral("Zoom Out"));
    m_pushButton8 = named<QPushButton>(this, "PushButton8", QStringLiteral("< Back"));
    m_pushButton6 = named<QPushButton>(this, "PushButton6", QStringLiteral("Save Results To Excel File"));
    for (QPushButton* button : { m_pushButton1, m_pushButton2, m_pushButton8, m_pushButton6 }) {
        button->setCursor(m_handPointer);
    }
    // Tab order: picture, Zoom In, Zoom Out, Back, Save.
    setTabOrder(m_picture2, m_pushButton1);
    setTabOrder(m_pushButton1, m_pushButton2);
    setTabOrder(m_pushButton2, m_pushButton8);
    setTabOrder(m_pushButton8, m_pushButton6);
}

void Form2::describeControls()
{
    describe(m_picture2, tr("Sheet picture"),
        tr("The picture of the built sheet. Arrow keys, Page Up, Page Down, Home and End scroll it; Ctrl+Plus, "
           "Ctrl+Minus and Ctrl+0 zoom it."));
    describe(m_vScroll1, tr("Vertical position"), tr("Moves the picture up and down."));
    describe(m_hScroll1, tr("Horizontal position"), tr("Moves the picture left and right."));
    describe(m_pushButton1, tr("Zoom In"), tr("Shows the picture a quarter larger (Ctrl+Plus)."));
    describe(m_pushButton2, tr("Zoom Out"), tr("Shows the picture a quarter smaller (Ctrl+Minus)."));
    describe(m_pushButton8, tr("Back"), tr("Returns to the main window; the unsaved workbook is discarded (Escape)."));
    describe(m_pushButton6, tr("Save Results To Excel File"),
        tr("Saves the built workbook under a name you choose (Ctrl+S)."));
}

void Form2::addShortcuts()
{
    const auto add = [this](const QKeySequence& keys, auto&& handler) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, std::forward<decltype(handler)>(handler));
    };
    // Ctrl+= zooms in as well, so the key that carries plus works without Shift.
    for (const QKeySequence& keys : { QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal) }) {
        // Shortcuts click the buttons, so the button's handler and its error report run just as
        // for a mouse click.
        add(keys, [this] { m_pushButton1->click(); });
    }
    add(QKeySequence::ZoomOut, [this] { m_pushButton2->click(); });
    // Ctrl+0 has no button of its own and calls zoomToActualSize directly.
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoomToActualSize(); });
    add(QKeySequence::Save, [this] { m_pushButton6->click(); });
    add(QKeySequence(Qt::Key_Escape), [this] { m_pushButton8->click(); });
}

void Form2::placeControls()
{
    const PreviewLayout layout = previewLayout(size());
    m_picture2->setGeometry(layout.picture2);
    m_vScroll1->setGeometry(layout.vScroll1);
    m_hScroll1->setGeometry(layout.hScroll1);
    m_frame1->setGeometry(layout.frame1);
    m_pushButton1->setGeometry(layout.pushButton1);
    m_pushButton2->setGeometry(layout.pushButton2);
    m_pushButton8->setGeometry(layout.pushButton8);
    m_pushButton6->setGeometry(layout.pushButton6);
    m_geometry.setViewport({ layout.picture2.width(), layout.picture2.height() });
    showGeometry();
}

void Form2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void Form2::connectControls()
{
    connect(m_pushButton1, &QPushButton::clicked, this,
        [this] { zoomClicked(ZoomDirection::In, errorlocation::Form2PushButton1Click); });
    connect(m_pushButton2, &QPushButton::clicked, this,
        [this] { zoomClicked(ZoomDirection::Out, errorlocation::Form2PushButton2Click); });
    connect(m_pushButton6, &QPushButton::clicked, this, &Form2::PushButton6_Click);
    connect(m_pushButton8, &QPushButton::clicked, this, &Form2::PushButton8_Click);

    // A bar's value goes into the geometry, then the picture is moved. showBar blocks these
    // signals, so setting a bar from the geometry does not feed back here.
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        m_geometry.scrollTo(Axis::Horizontal, value);
        showGeometry();
    });
    connect(m_vScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        m_geometry.scrollTo(Axis::Vertical, value);
        showGeometry();
    });

    // A press only marks where the drag starts; nothing has moved yet, so nothing is redrawn.
    connect(m_picture1, &PictureBox::pressed, this, [this](QPoint at) { m_geometry.press({ at.x(), at.y() }); });
    connect(m_picture1, &PictureBox::dragged, this, [this](QPoint at) {
        m_geometry.dragTo({ at.x(), at.y() });
        showGeometry();
    });
    connect(m_picture1, &PictureBox::released, this, [this] {
        m_geometry.release();
        showGeometry();
    });
}

void Form2::setPicture(std::shared_ptr<const xl::Picture> picture)
{
    showPicture(std::move(picture));
}

void Form2::showPicture(std::shared_ptr<const xl::Picture> picture)
{
    // Zoom and scrolling work in the window's units; the box draws them with all the pixels
    // of a scaled screen.
    m_geometry.setUp(picture ? PixelSize { picture->width(), picture->height() } : PixelSize {});
    // The unzoomed picture is kept, and every later zoom hands it to the box again with the new
    // factor.
    m_zoomOri = std::move(picture);
    // A new picture is drawn at factor 1.0.
    m_picture1->setPicture(m_zoomOri, 1.0);
    showGeometry();
}

void Form2::setTempWorkbookPath(const std::filesystem::path& path)
{
    m_tempWorkbookPath = path;
}

void Form2::show()
{
    QWidget::show();
    raise();
    activateWindow();
}

void Form2::zoomClicked(ZoomDirection direction, std::string_view location)
{
    ReportingProcedure procedure(m_dialogs, location);
    // Failures of the zoom are reported under the clicked button's location.
    procedure.step(100, [&] { ZoomBy(direction); });
}

void Form2::ZoomBy(ZoomDirection direction)
{
    zoomTo(m_geometry.zoomFactor()
        + (direction == ZoomDirection::In ? PreviewGeometry::kZoomStep : -PreviewGeometry::kZoomStep));
}

void Form2::zoomToActualSize()
{
    // Reported as Zoom In when going up to actual size, and as Zoom Out otherwise, including at
    // exactly 1.0.
    const bool larger = m_geometry.zoomFactor() < 1.0f;
    ReportingProcedure procedure(
        m_dialogs, larger ? errorlocation::Form2PushButton1Click : errorlocation::Form2PushButton2Click);
    procedure.step(100, [&] { zoomTo(1.0f); });
}

void Form2::zoomTo(float factor)
{
    // The picture is handed to the box again only when SetZoom reports a change; the position and
    // bars are refreshed either way.
    if (m_geometry.SetZoom(factor)) {
        m_picture1->setPicture(m_zoomOri, m_geometry.zoomFactor());
    }
    showGeometry();
}

void Form2::showGeometry()
{
    const PixelPoint at = m_geometry.position();
    const PixelSize size = m_geometry.picture();
    // The picture box sits at the geometry's position inside Picture2, at its zoomed size.
    m_picture1->setGeometry(at.x, at.y, size.width, size.height);
    showBar(*m_hScroll1, m_geometry.bar(Axis::Horizontal), m_geometry.viewport().width);
    showBar(*m_vScroll1, m_geometry.bar(Axis::Vertical), m_geometry.viewport().height);
}

void Form2::PushButton6_Click()
{
    // Saves the temporary workbook whose path setTempWorkbookPath stored.
    saveResults(m_dialogs, m_tempWorkbookPath);
}

void Form2::PushButton8_Click()
{
    ReportingProcedure procedure(m_dialogs, errorlocation::Form2PushButton8Click);
    // Each step is reported on its own, so a failed delete still shows the main window and hides
    // this one.
    procedure.step(100, [&] { deleteTempWorkbook(); });
    // The placement is read while this window is still on screen.
    rememberPlacement();
    // The main window is shown before this one hides, so one window stays on screen between the
    // two steps.
    procedure.step(102, [&] { m_mainWindow.show(); });
    procedure.step(104, [&] { hide(); });
    // The picture shows a workbook that is gone; a later build that brings no picture must
    // not show it again.
    procedure.step(106, [&] { showPicture(nullptr); });
}

void Form2::deleteTempWorkbook() const
{
    // Nothing is deleted when there is no file at the stored path.
    if (FileExists(m_tempWorkbookPath)) {
        DeleteFile(m_tempWorkbookPath);
    }
}

void Form2::rememberPlacement()
{
    m_settings.write(kPreviewPlacementKey, windowPlacementText(*this));
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The same clean-up as Back, followed by writing the settings, because the program ends here.
    deleteTempWorkbook();
    rememberPlacement();
    writeSettingsBeforeTheEnd();
    // Lets the window disappear before the program ends; input is left alone, so no button
    // of the closing window can start anything now.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    event->accept();
    // At once: the main window, hidden behind this one, runs no close of its own.
    QCoreApplication::exit(0);
}

void Form2::writeSettingsBeforeTheEnd()
{
    try {
        m_writeSettings();
    } catch (const std::exception& failure) {
        m_dialogs.showMessage({ failure.what(), MessageButtons::Ok, MessageIcon::Exclamation, "" });
    }
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    // Only keys without modifiers scroll; a key with a modifier takes the default path.
    if (event->modifiers() == Qt::NoModifier && scrollByKey(event->key())) {
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form2::scrollByKey(int key)
{
    using Action = QAbstractSlider::SliderAction;
    // A disabled bar ignores the key, but the key still counts as handled.
    const auto act = [](QScrollBar* bar, Action action) {
        if (bar->isEnabled()) {
            // triggerAction changes the bar's value, and valueChanged then moves the picture just
            // as a click on the bar would.
            bar->triggerAction(action);
        }
    };
    switch (key) {
    case Qt::Key_Left:
        act(m_hScroll1, Action::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        act(m_hScroll1, Action::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        act(m_vScroll1, Action::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        act(m_vScroll1, Action::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        act(m_vScroll1, Action::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        act(m_vScroll1, Action::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        // Home goes to the top left corner; End goes to the bottom only and keeps the horizontal
        // position.
        act(m_hScroll1, Action::SliderToMinimum);
        act(m_vScroll1, Action::SliderToMinimum);
        return true;
    case Qt::Key_End:
        act(m_vScroll1, Action::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

void Form2::wheelOverPicture(QWheelEvent& wheel)
{
    const QPoint turn = wheel.angleDelta();
    if (wheel.modifiers().testFlag(Qt::ControlModifier)) {
        // One zoom step a notch; the zoom buttons' own handlers run, with their reports.
        if (turn.y() != 0) {
            (turn.y() > 0 ? m_pushButton1 : m_pushButton2)->click();
        }
        return;
    }
    // Over the picture the wheel scrolls as over its bars: sideways when the wheel turns so.
    QScrollBar* bar = std::abs(turn.x()) > std::abs(turn.y()) ? m_hScroll1 : m_vScroll1;
    // When the bar is disabled, the wheel event is swallowed, since eventFilter reports it
    // handled.
    if (bar->isEnabled()) {
        // The bar receives the same event, so its own wheel handling changes its value and the
        // picture follows.
        QCoreApplication::sendEvent(bar, &wheel);
    }
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picture2 && event->type() == QEvent::Wheel) {
        wheelOverPicture(*static_cast<QWheelEvent*>(event));
        // Handled here, so Picture2 does not also act on the wheel.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace penmoor
