/*
 * Drives the preview window Form2 as a user and a finished build would, then checks what it shows
 * and what it leaves behind. The fixture writes a workbook into a temporary folder and builds the
 * form last, on a fake main window, scripted dialogs, an in-memory settings store and a callback
 * that counts settings writes. Each test first hands over a picture and the workbook path. It then
 * finds controls by object name, sends them clicks, mouse, key or wheel events, and checks the
 * picture's size and place, the bars, the expected dialogs, the workbook file and the settings.
 */
#include "model/memorysettingsstore.h"
#include "model/settingskeys.h"
#include "shell/errorreport.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/temporaryfolder.h"
#include "ui/preview/form2.h"
#include "ui/preview/picturebox.h"
#include "ui/preview/previewlayout.h"

#include <fstream>
#include <stdexcept>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;

// Colours as QImage::pixel returns them, with full alpha, so pixels grabbed from Picture1 compare
// directly.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// A picture whose left half is red and whose right half is blue, at any scale.
class Halves final : public xl::Picture {
public:
    Halves(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    // Each pixel of the requested area is mapped back to the source by dividing by the scale, so
    // the red-blue border follows the zoom: at scale 1.25 and width 400, drawn column 249 is 199.2
    // and red, while column 250 is 200 and blue.
    void paint(const xl::PictureArea& area, double scale, std::uint32_t* pixels, std::ptrdiff_t stride) const override
    {
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                pixels[y * stride + x] = (area.left + x) / scale < m_width / 2 ? kRed : kBlue;
            }
        }
    }

private:
    int m_width;
    int m_height;
};

std::shared_ptr<const xl::Picture> picture(int width, int height)
{
    return std::make_shared<Halves>(width, height);
}

// The main window as the preview sees it; it can be told to fail when shown.
class FakeMainWindow : public MainWindow {
public:
    void lockDrawing() override { }
    void unlockDrawing() override { }
    void setMousePointer(MousePointer) override { }
    bool CheckPeriodOptions() override { return false; }
    // The call is counted before the failure, so a test can see that a failed attempt was made.
    void show() override
    {
        ++shown;
        if (failToShow) {
            throw std::runtime_error("The main window cannot be shown.");
        }
    }
    void hide() override { }

    int shown = 0;
    bool failToShow = false;
};

class Form2Test : public ::testing::Test {
protected:
    Form2Test()
    {
        // A real file, so the tests can see whether going back and closing delete it.
        std::ofstream(workbook, std::ios::binary) << "built workbook";
        // The test screen is smaller than the design size; the design's arithmetic needs it.
        form.resize(kPreviewDesignSize);
    }

    // A build's hand-over.
    void handOver(std::shared_ptr<const xl::Picture> shown, const fs::path& path)
    {
        form.setPicture(shown);
        form.setTempWorkbookPath(path);
        form.show();
    }

    template <typename Control> Control& control(const char* name)
    {
        // Controls are found by object name, so renaming one in the form breaks these tests.
        auto* found = form.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    PictureBox& picture1() { return control<PictureBox>("Picture1"); }
    // What Picture1 shows now.
    QImage shown() { return picture1().grab().toImage(); }
    QScrollBar& bar(const char* name) { return control<QScrollBar>(name); }
    void click(const char* button) { QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton); }

    // Mouse events on Picture1 at positions inside it, as the system sends them.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // The event's own button is always the left one, and held gives the buttons that are down,
        // so a move with Qt::NoButton is a hover rather than a drag.
        QMouseEvent event(type, at, picture1().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&picture1(), &event);
    }

    testing::TemporaryFolder folder;
    const fs::path workbook = folder / "qarnet12345678.xls";
    ScriptedDialogs dialogs;
    FakeMainWindow mainWindow;
    int settingsWritten = 0;
    // Tests may replace writeSettings after the form exists; the form is given a lambda that calls
    // this member, so it sees the replacement.
    std::function<void()> writeSettings = [this] { ++settingsWritten; };
    MemorySettingsStore settings;
    // Declared last, so it is built after everything it is given and destroyed before any of it.
    Form2 form { mainWindow, dialogs, settings, [this] { writeSettings(); }, folder.path() };
};

TEST_F(Form2Test, ZoomButtonsRedrawThePictureAtTheirScale)
{
    handOver(picture(400, 300), workbook);

    // PushButton1 zooms in one step: 400 x 300 becomes 500 x 375.
    click("PushButton1");
    EXPECT_EQ(picture1().size(), QSize(500, 375));
    EXPECT_EQ(picture1().scale(), 1.25);
    const QImage zoomed = shown();
    EXPECT_EQ(zoomed.pixel(5, 5), kRed);
    EXPECT_EQ(zoomed.pixel(249, 370), kRed);
    EXPECT_EQ(zoomed.pixel(250, 370), kBlue);

    // PushButton2 zooms out; two steps down from 1.25 leave 0.75, which is 300 x 225.
    click("PushButton2");
    click("PushButton2");
    EXPECT_EQ(picture1().size(), QSize(300, 225));
    EXPECT_EQ(dialogs.log().size(), 0U);
}

// How far the picture moves is the preview geometry's concern; here, that the bars and the
// mouse reach it.
TEST_F(Form2Test, ScrollBarsAndDraggingMoveThePicture)
{
    handOver(picture(1000, 800), workbook);
    mouse(QEvent::MouseButtonPress, { 500, 400 }, Qt::LeftButton);
    mouse(QEvent::MouseMove, { 50, 20 }, Qt::LeftButton);
    // The move of -450, -380 is clamped so the picture's far corner stays on the viewport's: -378
    // is 622 - 1000 and -305 is 495 - 800.
    EXPECT_EQ(picture1().pos(), QPoint(-378, -305));
    mouse(QEvent::MouseButtonRelease, { 428, 325 }, Qt::NoButton);
    // On release the bars take the place in steps of ten pixels, and the picture settles on that
    // grid: the whole overflow of 378 is the maximum of 38 steps, which puts the picture at -380.
    EXPECT_EQ(bar("HScroll1").value(), 38);
    EXPECT_EQ(bar("VScroll1").value(), 30);
    EXPECT_EQ(picture1().pos(), QPoint(-380, -300));

    // Moving without a button held drags nothing.
    mouse(QEvent::MouseMove, { 900, 700 }, Qt::NoButton);
    EXPECT_EQ(picture1().pos(), QPoint(-380, -300));

    // Seven and three steps of ten pixels.
    bar("HScroll1").setValue(7);
    bar("VScroll1").setValue(3);
    EXPECT_EQ(picture1().pos(), QPoint(-70, -30));
    // Zooming sets the picture up afresh at the top left, with its bars back at zero.
    click("PushButton2");
    EXPECT_EQ(picture1().pos(), QPoint(0, 0));
    EXPECT_EQ(bar("HScroll1").value(), 0);
}

TEST_F(Form2Test, ABuildWithoutAPictureAfterBackShowsNoOldPicture)
{
    handOver(picture(400, 300), workbook);
    // PushButton8 goes back to the main window; the next build hands over only a path, and the old
    // picture must not reappear.
    click("PushButton8");

    form.setTempWorkbookPath(folder / "qarnet11111111.xls");
    form.show();

    EXPECT_EQ(picture1().size(), QSize(0, 0));
    EXPECT_FALSE(bar("HScroll1").isEnabled());
}

TEST_F(Form2Test, AFailureInBackIsReportedAndTheRestStillRuns)
{
    handOver(picture(400, 300), workbook);
    // Showing the main window on going back fails; the report is expected with this message and
    // place, and deleting the workbook and hiding the form must still happen.
    mainWindow.failToShow = true;
    dialogs.expectErrorReport("The main window cannot be shown.", errorlocation::Form2PushButton8Click, 102);

    click("PushButton8");

    EXPECT_FALSE(fs::exists(workbook));
    EXPECT_EQ(mainWindow.shown, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(settingsWritten, 0) << "only closing the preview writes the settings";
}

// Closes the window from inside the event loop, as the user does, and gives the loop's exit
// code: 0 when the window ended the program.
int closeInEventLoop(Form2& form)
{
    // The queued close runs once exec has started the loop; if the window never ends the program,
    // the ten-second timer exits with 1, so the test fails rather than hangs.
    QTimer::singleShot(0, &form, &QWidget::close);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    return QCoreApplication::exec();
}

TEST_F(Form2Test, ClosingDeletesTheWorkbookWritesTheSettingsAndEndsTheProgram)
{
    handOver(picture(400, 300), workbook);

    EXPECT_EQ(closeInEventLoop(form), 0);

    EXPECT_FALSE(fs::exists(workbook));
    EXPECT_EQ(settingsWritten, 1);
    EXPECT_EQ(mainWindow.shown, 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form2Test, SettingsThatCannotBeWrittenAreToldAndTheProgramEndsAllTheSame)
{
    handOver(picture(400, 300), workbook);
    // Replaced after construction, which the fixture's forwarding lambda allows.
    writeSettings = [] { throw SettingsError("The settings could not be saved to plan.conf."); };
    dialogs.expect(MessageRequest {
        "The settings could not be saved to plan.conf.", MessageButtons::Ok, MessageIcon::Exclamation, "" });

    // After the message, the exit code is still 0 and the workbook is still deleted.
    EXPECT_EQ(closeInEventLoop(form), 0);

    EXPECT_FALSE(fs::exists(workbook));
}

TEST_F(Form2Test, TheWindowFitsItsScreenGrowsWithThePictureAreaAndRemembersItsPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window built on an empty store opens at its design size but must still fit the available
    // screen.
    MemorySettingsStore fresh;
    Form2 opened(
        mainWindow, dialogs, fresh, [] {}, folder.path());
    EXPECT_TRUE(screen.contains(opened.geometry())) << "the design size is larger than the test screen";

    handOver(picture(1000, 800), workbook);
    form.resize(700, 560);
    // In a 700 x 560 window the overflows are 334 and 371 pixels, both over 100, so the bars step
    // by ten: 33.4 gives 33 and 37.1 gives 37.
    EXPECT_EQ(control<QWidget>("Picture2").size(), QSize(666, 429));
    EXPECT_EQ(control<QPushButton>("PushButton6").geometry(), QRect(350, 524, 342, 27));
    EXPECT_EQ(bar("HScroll1").maximum(), 33) << "the overflow of 334 pixels, ten a step";
    EXPECT_EQ(bar("VScroll1").maximum(), 37);

    // Going back stores the window's place in the settings store, and a form built on the same
    // store opens there.
    form.move(40, 30);
    click("PushButton8");
    Form2 reopened(
        mainWindow, dialogs, settings, [] {}, folder.path());
    EXPECT_EQ(reopened.geometry(), form.geometry());
}

TEST_F(Form2Test, TheKeyboardScrollsZoomsSavesAndGoesBack)
{
    handOver(picture(1000, 800), workbook);
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget& area = control<QWidget>("Picture2");
    // Right moves one horizontal step of ten pixels; PageDown ends at -300, the vertical maximum
    // of 30 steps.
    QTest::keyClick(&area, Qt::Key_Right);
    QTest::keyClick(&area, Qt::Key_PageDown);
    EXPECT_EQ(picture1().pos(), QPoint(-10, -300));
    QTest::keyClick(&area, Qt::Key_End);
    EXPECT_EQ(bar("VScroll1").value(), bar("VScroll1").maximum());
    QTest::keyClick(&area, Qt::Key_Home);
    EXPECT_EQ(picture1().pos(), QPoint(0, 0));

    // Ctrl+Plus zooms in to 1.25, Ctrl+0 returns to 1, and one notch of the wheel turned down with
    // Ctrl held zooms out to 0.75.
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(picture1().size(), QSize(1250, 1000));
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(picture1().size(), QSize(1000, 800));
    QWheelEvent wheel(QPointF(5, 5), area.mapToGlobal(QPointF(5, 5)), {}, { 0, -120 }, Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&area, &wheel);
    EXPECT_EQ(picture1().size(), QSize(750, 600));

    // Escape goes back: the form hides and the main window is shown once.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(mainWindow.shown, 1);
}

// However large the sheet, the bars reach its last row and column and the picture shows there.
TEST_F(Form2Test, APictureOfAnySizeScrollsToItsFarCorner)
{
    // As wide as the widest sheet, and taller than 32,768 items of a cash-flow plan.
    handOver(picture(458241, 1000000), workbook);
    QScrollBar& across = bar("HScroll1");
    QScrollBar& down = bar("VScroll1");
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    const QSize viewport = control<QWidget>("Picture2").size();
    const QPoint at = picture1().pos();
    // With both bars at their maximum, the far edges lie within five pixels of the viewport's.
    EXPECT_LE(at.x() + 458241, viewport.width() + 5);
    EXPECT_LE(at.y() + 1000000, viewport.height() + 5);
    const QRect visible(-at, viewport);
    // Only the visible part is grabbed; the pixel near its bottom right lies in the picture's
    // right half, so it is blue.
    QImage corner = picture1().grab(visible).toImage();
    EXPECT_EQ(corner.pixel(corner.width() - 10, corner.height() - 10), kBlue);
}

} // namespace
} // namespace penmoor
