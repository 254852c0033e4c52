/*
 * Tests the Qt splash window against a temporary program folder and an in-memory settings store.
 * It checks which picture the window shows, how it frames and centres it, how its check box writes
 * ShowAgain, and how long it waits. SplashShow blocks while the window is up, so checks that need
 * the open window are queued beforehand with a zero-delay single-shot timer and run from its event
 * loop. Most tests pass a short wait to the constructor; the last one leaves it out and reads the
 * chosen wait from the pending timer.
 */
#include "model/memorysettingsstore.h"
#include "shell/developmentrun.h"
#include "shell/qt/splash.h"
#include "tests/support/temporaryfolder.h"

#include <ctime>
#include <fstream>

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

using namespace std::chrono_literals;

// A solid colour for the test pictures, so a pixel check can tell picture from frame and strip.
const QColor kPictureColour(200, 40, 30);

class SplashTest : public ::testing::Test {
protected:
    // Each test gets its own temporary program folder with an empty Splash folder, which must
    // exist before addPicture writes into it.
    void SetUp() override { std::filesystem::create_directory(program / "Splash"); }

    void addPicture(const std::string& name, QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(kPictureColour);
        // QImage::save picks the format from the suffix; the test stops if the file cannot be
        // written.
        ASSERT_TRUE(picture.save(QString::fromStdString((program / "Splash" / name).string())));
    }

    // Runs check while the splash window is up.
    static void during(std::function<void()> check) { QTimer::singleShot(0, std::move(check)); }

    testing::TemporaryFolder program;
    MemorySettingsStore settings;
};

TEST_F(SplashTest, ShowsThePictureWithTheCheckBoxStripFramedAndCentred)
{
    addPicture("splash.png", { 400, 300 });
    Splash splash(settings, program.path(), 100ms);
    bool wasVisible = false;
    QImage shot;
    during([&] {
        wasVisible = splash.isVisible();
        shot = splash.grab().toImage();
    });
    // Returns true once the window has been shown; it is hidden again when the call returns.
    EXPECT_TRUE(splash.SplashShow());
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(splash.isVisible());

    EXPECT_EQ(splash.windowTitle(), "Penmoor");
    // 400 x 320 is the 400 x 300 picture plus a 20-unit strip for the check box below it.
    EXPECT_EQ(splash.frameGeometry().size(), QSize(400, 320));
    const QRect check = splash.findChild<QCheckBox*>("Check1")->geometry();
    // The box lies within rows 300 to 318, inside the strip, clear of both the picture and the
    // bottom line.
    EXPECT_GE(check.top(), 300);
    EXPECT_LE(check.bottom(), 318);
    EXPECT_EQ(splash.findChild<QCheckBox*>("Check1")->text(), "Hide this at next startup");

    const QPoint centre = splash.screen()->availableGeometry().center();
    // Centres may differ by one unit because halving an odd size rounds.
    EXPECT_LE(std::abs(splash.frameGeometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(splash.frameGeometry().center().y() - centre.y()), 1);

    ASSERT_EQ(shot.size(), QSize(400, 320));
    const QColor line = splash.palette().color(QPalette::WindowText);
    // Each point lies on an outermost pixel row or column, which must be drawn in the window text
    // colour.
    for (const QPoint edge : { QPoint(0, 150), QPoint(399, 150), QPoint(200, 0), QPoint(200, 319) }) {
        EXPECT_EQ(shot.pixelColor(edge), line) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(shot.pixelColor(200, 150), kPictureColour);
    // Row 299 is still picture, while (380, 310) falls in the strip below it.
    EXPECT_EQ(shot.pixelColor(200, 299), kPictureColour);
    EXPECT_NE(shot.pixelColor(380, 310), kPictureColour) << "the strip below the picture";
}

TEST_F(SplashTest, TheCheckBoxWritesShowAgainWhileTheWindowIsUp)
{
    addPicture("splash.png", { 200, 100 });
    Splash first(settings, program.path(), 50ms);
    during([&] {
        auto* check = first.findChild<QCheckBox*>("Check1");
        // Each click writes at once, "1" for checked and "0" for unchecked; the third click leaves
        // it checked, so "1" is still stored after the window closes.
        check->click();
        EXPECT_EQ(settings.read("ShowAgain", ""), "1");
        check->click();
        EXPECT_EQ(settings.read("ShowAgain", ""), "0");
        check->click();
    });
    EXPECT_TRUE(first.SplashShow());
    EXPECT_EQ(settings.read("ShowAgain", ""), "1");
}

// Which file is the picture is the splash rules' table; here, that a first file that is no
// picture shows nothing, although a later one would.
TEST_F(SplashTest, ShowsNothingWhenTheFirstFileIsNoPicture)
{
    // Both names end in .png; "a-notes.png" sorts first and holds no image, so nothing shows even
    // though b.png would load.
    std::ofstream(program / "Splash" / "a-notes.png") << "not a picture";
    addPicture("b.png", { 50, 50 });
    Splash splash(settings, program.path(), 50ms);
    EXPECT_FALSE(splash.SplashShow());
    // Showing nothing also writes nothing: the store stays empty.
    EXPECT_TRUE(settings.entries().empty());
}

TEST_F(SplashTest, IsShownOnceAndWaitsWithoutSpinning)
{
    addPicture("splash.png", { 100, 60 });
    Splash splash(settings, program.path(), 300ms);
    // std::clock measures the process's processor time, set against the wall time from
    // QElapsedTimer.
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(splash.SplashShow());
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    // The window stays up for at least the 300 ms it was given.
    EXPECT_GE(elapsed.elapsed(), 300);
    // An idle wait costs next to no processor time; a polling loop would use all of it.
    EXPECT_LT(cpuSeconds, 0.15);

    // A second call returns false.
    EXPECT_FALSE(splash.SplashShow()) << "the hidden window is not shown again";
}

// The wait the splash chose, read from the timer that ends it while the window is up; the
// wait then ends at once, so telling four seconds from four tenths takes no time at all.
int observedWaitMilliseconds(Splash& splash)
{
    // Starts at -1 so any pending timer replaces it, and -1 comes back if none was found.
    int interval = -1;
    QTimer::singleShot(50ms, [&] {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        // Single-shot timers belong to the event dispatcher; the longest one pending is the wait.
        QObject* wait = nullptr;
        int waitId = 0;
        const QObjectList timers = dispatcher->children();
        for (QObject* timer : timers) {
            // Each child's timers are scanned, and the largest interval is kept together with its
            // owner and id.
            for (const QAbstractEventDispatcher::TimerInfo& info : dispatcher->registeredTimers(timer)) {
                if (info.interval > interval) {
                    interval = info.interval;
                    wait = timer;
                    waitId = info.timerId;
                }
            }
        }
        if (wait) {
            QTimerEvent elapsed(waitId);
            // sendEvent delivers the timer event synchronously, so the owner acts as though the
            // wait had elapsed.
            QCoreApplication::sendEvent(wait, &elapsed);
        }
    });
    EXPECT_TRUE(splash.SplashShow());
    return interval;
}

TEST_F(SplashTest, WaitsFourSecondsInstalledAndFourTenthsInDevelopment)
{
    addPicture("splash.png", { 100, 60 });
    const QByteArray saved = qgetenv("PENMOOR_IN_IDE");
    // Cleared so the first splash runs as installed; the old value is put back at the end if there
    // was one.
    qunsetenv("PENMOOR_IN_IDE");
    {
        // No wait is passed, so the splash chooses its own: 4000 ms here.
        Splash installed(settings, program.path());
        EXPECT_EQ(observedWaitMilliseconds(installed), 4000);
    }
    // The build tree marker in the program folder makes the second splash a development run, with
    // a tenth of the wait.
    std::ofstream(program / std::string(kBuildTreeMarker)) << "";
    Splash development(settings, program.path());
    EXPECT_EQ(observedWaitMilliseconds(development), 400);
    // A variable that was unset before stays unset.
    if (!saved.isNull()) {
        qputenv("PENMOOR_IN_IDE", saved);
    }
}

} // namespace
} // namespace penmoor
