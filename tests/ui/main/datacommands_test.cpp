/*
 * Tests the Clear/Reset and Load Sample commands against a recording window, options kept in an
 * in-memory settings store, and scripted dialogs that expect each message in turn. SetUp loads the
 * options, deletes item 20, fills every box with 1999 and turns on the second option. Each test
 * can then tell which boxes a command changed and whether the items were restored.
 */
#include "model/memorysettingsstore.h"
#include "model/options.h"
#include "shell/errorreport.h"
#include "tests/support/scripteddialogs.h"
#include "tests/ui/main/recordingwindow.h"
#include "ui/main/datacommands.h"
#include "ui/main/itemeditor.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

const MessageRequest kRestoreQuestion = MessageRequest::question("Do you really want restore default settings ?");
const std::vector<TextBox> kAllBoxes
    = { TextBox::Text1, TextBox::Text2, TextBox::Text3, TextBox::Text4, TextBox::Text6, TextBox::Text7 };

class DataCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.LoadOptions(LoadMode::FromStore);
        options.DeleteItem(20);
        for (const TextBox box : kAllBoxes) {
            window.setText(box, "1999");
        }
        window.setOptionOn(OptionButton::Option2, true);
    }

    MemorySettingsStore store;
    testing::RecordingWindow window;
    // The lambda returns 2031, which Text2 and Text3 show after a restore.
    Options options { store, window, [] { return 2031; } };
    testing::ScriptedDialogs dialogs;
    ItemEditor editor { options, window, window, dialogs };
};

TEST_F(DataCommandsTest, ClearAnsweredYesRestoresAllButTheByMonthYears)
{
    dialogs.expect(kRestoreQuestion, DialogAnswer::Yes)
        .expect(MessageRequest::information("Default settings restored."));
    ClearResetData(window, editor, dialogs);
    EXPECT_EQ(window.text(TextBox::Text1), "");
    EXPECT_EQ(window.text(TextBox::Text2), "2031");
    EXPECT_EQ(window.text(TextBox::Text3), "2031");
    EXPECT_EQ(window.text(TextBox::Text4), "5");
    EXPECT_EQ(window.text(TextBox::Text6), "");
    EXPECT_EQ(window.text(TextBox::Text7), "");
    EXPECT_TRUE(window.isOptionOn(OptionButton::Option3));
    // Item 20, deleted in SetUp, is back, taking the count from 43 to 44.
    EXPECT_EQ(options.count(), 44);
}

TEST_F(DataCommandsTest, BoxesThatCannotBeChangedAreReportedAndTheCommandsGoOn)
{
    const std::string failure = "The box cannot be changed.";
    window.textFailure = failure;
    // Every box write fails, and each failure is expected as its own report: 100, 102, 104, 106,
    // 108 and 110, six in all.
    for (int line = 100; line <= 110; line += 2) {
        dialogs.expectErrorReport(failure, errorlocation::Form1PushButton5Click, line);
    }
    dialogs.expect(kRestoreQuestion, DialogAnswer::No);
    ClearResetData(window, editor, dialogs);
    EXPECT_EQ(window.text(TextBox::Text1), "1999");
    // Answering No leaves the items as SetUp left them, with item 20 still gone.
    EXPECT_EQ(options.count(), 43);

    // Loading the sample data writes three boxes, and each failed write is reported in turn.
    for (int line = 100; line <= 104; line += 2) {
        dialogs.expectErrorReport(failure, errorlocation::Form1PushButton6Click, line);
    }
    LoadSampleData(window, dialogs);
    EXPECT_EQ(window.text(TextBox::Text6), "1999");
    EXPECT_TRUE(window.isOptionOn(OptionButton::Option3)) << "the statement after the failures still runs";
}

} // namespace
} // namespace penmoor
