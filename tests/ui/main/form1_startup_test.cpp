/*
 * Tests how the main window starts, restarts, shows itself and closes, mostly through the
 * fixture's start(), which builds a Form1 on the fixture's INI store and calls load(). The setup
 * also carries scripted dialogs, a spreadsheet factory, the fixed test year 2031, a draw value and
 * a recorder of opened pages. The tests check the defaults that the control handlers write to the
 * store, what a close leaves for the next start, the splash switch, a missing spreadsheet
 * application, the maker's page draw and the help key. They also cover layout on a small screen,
 * the skin file, the mouse pointers and saves that fail on close. Tests that need another store,
 * factory or screen replace `window` themselves and call load() in order.
 */
#include "automation/contract/error.h"
#include "model/memorysettingsstore.h"
#include "shell/makerpage.h"
#include "tests/ui/main/form1fixture.h"

#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>

#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

namespace penmoor::testing {
namespace {

// Texts expected in the boxes after a start on an empty store: the year boxes take the test year
// 2031, Text4 takes 5 and Text1 stays empty.
const std::vector<std::pair<TextBox, std::string>> kFirstStartBoxes = {
    { TextBox::Text1, "" },
    { TextBox::Text2, "2031" },
    { TextBox::Text3, "2031" },
    { TextBox::Text4, "5" },
    { TextBox::Text6, "2031" },
    { TextBox::Text7, "2031" },
};

TEST_F(Form1Test, FirstStartShowsTheDefaultsAndKeepsTheControlKeysInStep)
{
    Form1& form = start();
    EXPECT_EQ(form.windowTitle(), "Penmoor");
    EXPECT_FALSE(form.windowIcon().isNull());
    // The load locks drawing while it fills the window, so it must leave updates enabled again.
    EXPECT_TRUE(form.updatesEnabled()) << "the drawing lock of the load step is released";
    // load() never shows the window; callers show it afterwards.
    EXPECT_FALSE(form.isVisible()) << "the program shows the window once it is loaded";

    // ASSERT rather than EXPECT, because the selection and box checks below mean nothing on a list
    // of the wrong length.
    ASSERT_EQ(form.listEntryCount(), 44);
    EXPECT_EQ(selectedEntry(), "Cash on Hand (beginning of month)");
    for (const auto& [box, text] : kFirstStartBoxes) {
        EXPECT_EQ(form.text(box), text) << controlName(box);
    }
    EXPECT_TRUE(form.isOptionOn(OptionButton::Option3));

    // What the boxes and options showed was written by their own handlers.
    EXPECT_EQ(stored("Text2"), "2031");
    // stored() falls back to "<absent>", so a key that was never written can be told apart from
    // one holding an empty text.
    EXPECT_EQ(stored("Text4"), "5");
    EXPECT_EQ(stored("Text7"), "2031");
    EXPECT_EQ(stored("Option3"), "True");
    EXPECT_EQ(stored("Option1"), "False");
    EXPECT_EQ(stored("Option2"), "False");
    EXPECT_EQ(stored("Text1"), "<absent>");
    EXPECT_EQ(stored("System Value - Saved"), "<absent>") << "the list is stored at the close only";
    // The fixture's default draw of 0.5 does not open the maker's page.
    EXPECT_TRUE(opened.empty());
}

TEST_F(Form1Test, ARestartBringsBackWhatTheLastRunLeft)
{
    Form1& first = start();
    // The window must be active so that the typing and the click below go through the controls'
    // own handlers, as a user's would.
    showActive();
    QTest::keyClicks(control<QLineEdit>("Text1"), "Acme & Sons");
    click(control<QRadioButton>("Option2"));
    control<QLineEdit>("Text4")->setText("12");
    control<QLineEdit>("Text2")->clear();
    // FindItemRow counts from 1 and the list index counts from 0, hence the minus one.
    first.setSelectedListIndex(first.options().FindItemRow("Advertising") - 1);
    // The close writes the list and the control values to the INI file, as the checks of
    // "Advertising" and "Option2" below show.
    first.close();

    // A fresh store on the same file sees only what the close actually saved.
    openStore();
    Form1& next = start();
    EXPECT_EQ(selectedEntry(), "Cash on Hand (beginning of month)") << "every start selects the first entry";
    EXPECT_TRUE(next.isOptionOn(OptionButton::Option2));
    EXPECT_FALSE(next.isOptionOn(OptionButton::Option3));
    EXPECT_EQ(next.text(TextBox::Text1), "Acme & Sons");
    EXPECT_EQ(next.text(TextBox::Text4), "12");
    // Text2 was emptied before the close, yet it comes back as 2031.
    EXPECT_EQ(next.text(TextBox::Text2), "2031")
        << "the close stores checked years only, so an emptied one as this year";
    EXPECT_EQ(next.text(TextBox::Text3), "2031");
    EXPECT_EQ(stored("Advertising"), "True");
    EXPECT_EQ(stored("Option2"), "True");
    EXPECT_EQ(stored("Text2"), "2031");
}

TEST_F(Form1Test, SplashShowsBeforeTheWindowUnlessSwitchedOff)
{
    // A picture in the program's Splash folder gives the load something to show.
    std::filesystem::create_directory(program / "Splash");
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(toQString(program / "Splash" / "splash.png")));

    // "0" is expected to show the splash and "1" to suppress it; see the check after start().
    for (const std::string showAgain : { "0", "1" }) {
        SCOPED_TRACE("ShowAgain " + showAgain);
        store->write("ShowAgain", showAgain);
        bool splashSeen = false;
        bool windowSeen = false;
        // Runs while the load step waits with the splash window up, or after it when none showed.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                splashSeen |= top->objectName() == "Splash" && top->isVisible();
                windowSeen |= top->objectName() == "Form1" && top->isVisible();
            }
        });
        start();
        QApplication::processEvents();
        EXPECT_EQ(splashSeen, showAgain == "0");
        // The window is never visible here, because load() does not show it.
        EXPECT_FALSE(windowSeen);
    }
}

class NoSpreadsheets : public xl::ApplicationFactory {
public:
    // Both the create and the attach path throw, so the load finds no spreadsheet application
    // either way.
    std::unique_ptr<xl::Application> create() override { throw xl::Error("no spreadsheet application"); }
    std::unique_ptr<xl::Application> attachRunning() override { throw xl::Error("none running"); }
};

TEST_F(Form1Test, WithoutASpreadsheetApplicationTheLoadSaysSoAndGoesOn)
{
    NoSpreadsheets none;
    // Built directly instead of through start(), so that the failing factory can be passed in.
    window = std::make_unique<Form1>(setup(*store, none));
    // The message must be scripted before load(), because the scripted dialogs answer requests in
    // the order they were expected.
    dialogs.expect(MessageRequest::plain(
        "Excel is not installed on this computer. You need to have it installed to use this software."));
    window->load();
    // After the message the load goes on and still fills all 44 entries.
    EXPECT_EQ(window->listEntryCount(), 44);
}

TEST_F(Form1Test, OneStartInAHundredOpensTheMakersPage)
{
    // The setup reads draw through a lambda, so it must be set before start(). At 0.0654 the start
    // opens the user guide page exactly once.
    draw = 0.0654;
    start();
    EXPECT_EQ(opened, std::vector<std::filesystem::path> { program.path() / "userguide.html" });
}

TEST_F(Form1Test, TheHelpKeyOpensTheUserGuide)
{
    start().show();
    window->activateWindow();
    // F1 reaches the window only once it is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(opened, std::vector<std::filesystem::path> { program.path() / "userguide.html" });
}

TEST_F(Form1Test, TheWindowOpensWhollyOnItsScreenAndTabBringsEveryControlIntoView)
{
    // Where the screen has room, the window is laid out as designed, with nothing to scroll.
    start();
    showActive();
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // On the default screen neither scroll bar is needed.
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());

    // 1280 x 800 pixels at scale 2 have room for less than the window's laid-out size.
    QScreen* small = QGuiApplication::screens().back();
    ASSERT_EQ(small->availableGeometry().size(), QSize(640, 400));
    window = std::make_unique<Form1>(setup(*store));
    // The screen must be set before load(), so that the layout is made for it.
    window->setScreen(small);
    window->load();
    showActive();
    EXPECT_TRUE(small->availableGeometry().contains(window->frameGeometry())) << "the window leaves the screen";
    area = window->findChild<QScrollArea*>();
    std::set<QString> reached;
    // Twenty Tab presses are enough to pass the controls listed below. Each control that gets the
    // focus must lie wholly inside the viewport, which means the scroll area has scrolled it into
    // view.
    for (int step = 0; step < 20; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QRect shown(focused->mapTo(area->viewport(), QPoint()), focused->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << focused->objectName().toStdString();
        reached.insert(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // These controls must all have received the focus on the way.
    for (const char* last : { "Text4", "PushButton5", "PushButton6", "PushButton22" }) {
        EXPECT_TRUE(reached.count(QLatin1String(last))) << last;
    }
}

TEST_F(Form1Test, TheSkinFileStylesTheWindow)
{
    std::filesystem::create_directory(program / "x");
    // The text of x/o.cjs in the program folder is expected to end up in the window's style sheet.
    std::ofstream(program / "x" / "o.cjs") << "QGroupBox { font-weight: bold; }";
    EXPECT_TRUE(start().styleSheet().contains("font-weight"));
}

TEST_F(Form1Test, ButtonsShowTheHandPointerAndTheHourglassCoversEverything)
{
    // Without a pointer file beside the program the hand is the system's; how a pointer file
    // is read is the hand pointer's own test.
    Form1& form = start();
    auto* build = control<QPushButton>("PushButton22");
    EXPECT_EQ(build->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(control("List1")->cursor().shape(), Qt::ArrowCursor);

    // Setting the hourglass twice and then Default once brings the pointers back, so repeated
    // hourglass calls do not nest.
    form.setMousePointer(MousePointer::Hourglass);
    form.setMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(form.mousePointer(), MousePointer::Hourglass);
    EXPECT_EQ(build->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(control("Text2")->cursor().shape(), Qt::WaitCursor);
    form.setMousePointer(MousePointer::Default);
    EXPECT_EQ(build->cursor().shape(), Qt::PointingHandCursor);
    // Every control gets its own pointer back: the hand on buttons and the I-beam on text boxes.
    EXPECT_EQ(control("Text2")->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

// A store whose save fails as told.
class UnsavableSettings : public MemorySettingsStore {
public:
    // The failure is called from sync(), so the values written before sync() stay in the in-memory
    // store and can still be read.
    explicit UnsavableSettings(std::function<void()> failure)
        : m_failure(std::move(failure))
    {
    }
    void sync() override { m_failure(); }

private:
    std::function<void()> m_failure;
};

TEST_F(Form1Test, SettingsThatCannotBeSavedAreToldAndTheWindowClosesAnyway)
{
    // A store that cannot keep the settings, and a failure of any other kind.
    const std::vector<std::pair<std::function<void()>, std::string>> failures = {
        { [] { throw SettingsError("The settings could not be saved to /nowhere."); },
            "The settings could not be saved to /nowhere." },
        { [] { throw std::length_error("The settings are too long."); }, "The settings are too long." },
    };
    // Each failure is reported with its own text as the message, whatever its exception type.
    for (const auto& [failure, told] : failures) {
        SCOPED_TRACE(told);
        UnsavableSettings settings(failure);
        // The window is built on the local settings object, not on the fixture's store.
        window = std::make_unique<Form1>(setup(settings));
        window->load();
        // The spy is created before the close, so that it counts the single unloaded signal.
        QSignalSpy unloaded(window.get(), &Form1::unloaded);
        window->show();
        dialogs.expect({ told, MessageButtons::Ok, MessageIcon::Exclamation, "Penmoor", DialogAnswer::Ok });
        // close() still returns true and hides the window after the failed save.
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(unloaded.count(), 1);
        EXPECT_EQ(settings.read("System Value - Saved", ""), "True") << "what could be written was";
        // The window refers to `settings`, which dies at the end of this loop pass, so the window
        // must be destroyed first.
        window.reset();
    }
}

} // namespace
} // namespace penmoor::testing
