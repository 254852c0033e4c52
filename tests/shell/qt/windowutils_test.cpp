/*
 * Tests the window helpers: SetStandardColors, which gives a window and some of its controls a
 * palette of their own; centredWithin, which places a window size within a screen area; and
 * ApplySkin, which loads a style sheet from the program folder. The fixture installs an
 * application palette with a distinctive Button colour and restores the old palette afterwards.
 * That lets hasStandardColour tell a widget given its own filled palette from one that merely
 * inherits.
 */
#include "shell/qt/skin.h"
#include "shell/qt/windowutils.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// A window with one control of each kind, and a dialog it owns.
struct TestWindow {
    TestWindow()
    {
        // The label and option sit inside the group box, so the test shows the colours reach
        // controls nested in frames; the dialog's label shows they stop at an owned dialog.
        auto* frame = new QGroupBox("Company Name", &window);
        label = new QLabel("to", frame);
        option = new QRadioButton("By Month", frame);
        check = new QCheckBox("Hide", &window);
        edit = new QLineEdit(&window);
        button = new QPushButton("Start", &window);
        dialog = new QDialog(&window);
        dialogLabel = new QLabel("inside a dialog", dialog);
        groupBox = frame;
    }

    QWidget window;
    QGroupBox* groupBox;
    QLabel* label;
    QRadioButton* option;
    QCheckBox* check;
    QLineEdit* edit;
    QPushButton* button;
    QDialog* dialog;
    QLabel* dialogLabel;
};

class WindowUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QPalette distinct = saved;
        // Only the Button colour changes; hasStandardColour expects it to appear as the widget's
        // Window colour.
        distinct.setColor(QPalette::Button, buttonFace);
        QApplication::setPalette(distinct);
    }
    void TearDown() override { QApplication::setPalette(saved); }

    static bool hasStandardColour(const QWidget* widget)
    {
        // All three must hold: the widget's palette was set explicitly, its background is filled,
        // and its Window colour is the application's button face.
        return widget->testAttribute(Qt::WA_SetPalette) && widget->autoFillBackground()
            && widget->palette().color(QPalette::Window) == buttonFace;
    }

    static inline const QColor buttonFace { 0x12, 0x34, 0x56 };
    QPalette saved;
};

TEST_F(WindowUtilsTest, StandardColoursReachOnlyTheWindowAndItsLabelsOptionsChecksAndFrames)
{
    TestWindow w;
    SetStandardColors(w.window);
    for (const QWidget* widget :
        std::initializer_list<const QWidget*> { &w.window, w.groupBox, w.label, w.option, w.check }) {
        EXPECT_TRUE(hasStandardColour(widget)) << widget->metaObject()->className();
    }
    // Line edits, buttons and anything inside a child dialog keep the inherited palette.
    for (const QWidget* widget : std::initializer_list<const QWidget*> { w.edit, w.button, w.dialogLabel }) {
        EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette)) << widget->metaObject()->className();
    }
}

TEST(CenterFormTest, AWindowTooLargeForTheScreenShrinksAndKeepsItsTitleBarOnIt)
{
    // 1280 x 800 at 150 %, below a panel of 30 units.
    const QRect area(0, 30, 853, 503);
    // It fits, so it is centred: x = (853 - 656) / 2 = 98, rounded down, and y = 30 + (503 - 400)
    // / 2 = 81. The third argument is the least size the window may take.
    EXPECT_EQ(centredWithin(area, { 656, 400 }, { 200, 200 }), QRect(98, 81, 656, 400));
    // Too large for the area, it shrinks to exactly the area, which its least size of 440 x 300
    // allows.
    EXPECT_EQ(centredWithin(area, { 984, 939 }, { 440, 300 }), QRect(0, 30, 853, 503));
    // Here the least size, 900 x 600, exceeds the area, so the window keeps that size and its top
    // left corner goes to the area's.
    EXPECT_EQ(centredWithin(area, { 984, 939 }, { 900, 600 }), QRect(0, 30, 900, 600))
        << "a window that cannot shrink enough still starts at the area's top left corner";
}

TEST_F(WindowUtilsTest, ApplySkinNeedsTheSkinFile)
{
    testing::TemporaryFolder program;
    {
        TestWindow w;
        // Without x/o.cjs it returns false and sets neither a style sheet nor a palette.
        EXPECT_FALSE(ApplySkin(w.window, program.path()));
        EXPECT_TRUE(w.window.styleSheet().isEmpty());
        EXPECT_FALSE(w.window.testAttribute(Qt::WA_SetPalette));
    }
    // A directory at the skin's path; create_directories makes x as well.
    std::filesystem::create_directories(program / "x" / "o.cjs");
    {
        TestWindow w;
        EXPECT_FALSE(ApplySkin(w.window, program.path())) << "a folder of that name is no skin";
        EXPECT_FALSE(w.window.testAttribute(Qt::WA_SetPalette));
    }
    // Removes the now-empty directory so the same path can hold a file.
    std::filesystem::remove(program / "x" / "o.cjs");
    const std::string sheet = "QPushButton { color: #a01010; } /* Grün */";
    std::ofstream(program / "x" / "o.cjs") << sheet;
    TestWindow w;
    EXPECT_TRUE(ApplySkin(w.window, program.path()));
    // toStdString gives UTF-8, so equality shows the file, including its non-ASCII comment, is
    // read unchanged.
    EXPECT_EQ(w.window.styleSheet().toStdString(), sheet);
    // A skin that loads also gives the window and its label the standard colours.
    EXPECT_TRUE(hasStandardColour(&w.window));
    EXPECT_TRUE(hasStandardColour(w.label));
}

} // namespace
} // namespace penmoor
