/*
 * Tests ItemEditor's insert, rename, delete and restore handlers against an Options list loaded
 * from an in-memory store. The list is shown in a RecordingWindow, which logs each list event as a
 * string such as "lock", "unlock" or one ending in "while locked". Scripted dialogs answer prompts
 * and messages in the order they were expected. Each test selects an item by name, queues the
 * prompts and answers, calls PushButton2_Click with an action or PushButton3_Click, and then
 * checks the item count, the selection and the event log. The editor takes the recording window in
 * two of its parameters.
 */
#include "model/memorysettingsstore.h"
#include "model/options.h"
#include "shell/errorreport.h"
#include "tests/support/scripteddialogs.h"
#include "tests/ui/main/recordingwindow.h"
#include "ui/main/itemeditor.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

// Prompt and message texts must match the editor's requests exactly, including their spelling and
// their "\r\n" line breaks.
const InputRequest kInsertPrompt { "Enter new row: ", "Input New Row", "" };
const InputRequest kRenamePrompt { "Rename selected row to: ", "Rename Selected Row", "" };
const MessageRequest kExists = MessageRequest::information("Such row exist already.");
const MessageRequest kRestoreQuestion = MessageRequest::question("Do you really want restore default settings ?");

MessageRequest deleteQuestion(const std::string& name)
{
    // The question names the item on a second line, inside parentheses.
    return MessageRequest::question("Do you really want delete this row ?\r\n(" + name + ")");
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // On the empty store the load gives the 44 items that the tests count on; clearing the log
        // keeps the load's own events out of the checks.
        options.LoadOptions(LoadMode::FromStore);
        window.events.clear();
    }

    void select(std::string_view name)
    {
        // FindItemRow counts from 1 and returns 0 when the name is missing; the list index counts
        // from 0. For example, "Rent" is row 20 and index 19.
        const int position = options.FindItemRow(name);
        ASSERT_NE(position, 0) << name;
        window.setSelectedListIndex(position - 1);
        window.events.clear();
    }

    std::string selectedName() const
    {
        // Reads the name from the window's entries, so it checks what the list shows rather than
        // what the model holds.
        return window.entries().at(static_cast<std::size_t>(window.selectedListIndex()));
    }

    // The list changed exactly once, and only while the drawing was locked.
    void expectOneLockedChange() const
    {
        // At least a lock, one change and an unlock.
        ASSERT_GE(window.events.size(), 3U);
        EXPECT_EQ(window.events.front(), "lock");
        EXPECT_EQ(window.events.back(), "unlock");
        // Every event between the first and the last one must have happened under the lock.
        for (std::size_t i = 1; i + 1 < window.events.size(); ++i) {
            EXPECT_NE(window.events[i].find("while locked"), std::string::npos) << window.events[i];
        }
        EXPECT_FALSE(window.locked());
    }

    void expectUntouched(int count) const
    {
        EXPECT_EQ(options.count(), count);
        // Untouched means no event at all, not even a lock and unlock pair.
        EXPECT_TRUE(window.events.empty());
    }

    MemorySettingsStore store;
    testing::RecordingWindow window;
    Options options { store, window, [] { return 2031; } };
    testing::ScriptedDialogs dialogs;
    // Declared after options and window, because members are built in declaration order and the
    // editor refers to both.
    ItemEditor editor { options, window, window, dialogs };
};

TEST_F(EditorTest, BlankAnswersAndCancelChangeNothingAndSayNothing)
{
    select("Rent");
    // Both an empty answer and a whitespace-only answer count as blank, for insert and for rename
    // alike.
    for (const std::string blank : { "", " \t " }) {
        dialogs.expect(kInsertPrompt, blank);
        editor.PushButton2_Click(ItemEditor::InsertNewBelowSelected);
        dialogs.expect(kRenamePrompt, blank);
        editor.PushButton2_Click(ItemEditor::RenameSelected);
    }
    expectUntouched(44);
    EXPECT_EQ(selectedName(), "Rent");
}

TEST_F(EditorTest, InsertPutsTheNameAsTypedBelowTheSelectedItemAndSelectsIt)
{
    select("Loan or other cash injection");
    // The leading space is kept in the stored name.
    dialogs.expect(kInsertPrompt, " ab");
    editor.PushButton2_Click(ItemEditor::InsertNewBelowSelected);

    ASSERT_EQ(options.count(), 45);
    EXPECT_EQ(options.item(6).name, " ab");
    // The item below the new one now also links the new row 6.
    EXPECT_EQ(options.item(7).linkage, "3,4,5,6") << "the new line is a receipt of the total below it";
    // The new item is at row 6, so it is selected at index 5.
    EXPECT_EQ(window.selectedListIndex(), 5);
    expectOneLockedChange();
}

TEST_F(EditorTest, ShortNamesAreRefusedWithTheirOwnMessages)
{
    select("Rent");
    // Insert refuses this byte string with a plain message, while rename below refuses " x" with a
    // differently worded information message.
    dialogs.expect(kInsertPrompt, "\xC3\xA4\xC3\xB6").expect(MessageRequest::plain("Length of new row is too small."));
    editor.PushButton2_Click(ItemEditor::InsertNewBelowSelected);
    dialogs.expect(kRenamePrompt, " x")
        .expect(MessageRequest::information("Length of new row too small.\r\nPlease, enter more then few simbols."));
    editor.PushButton2_Click(ItemEditor::RenameSelected);
    expectUntouched(44);
}

TEST_F(EditorTest, ANameMatchingAnExistingItemSelectsThatItemInstead)
{
    // The first "&" of each name does not count, letter case does.
    for (const std::string duplicate : { "Rent", "&Rent", "Repairs  maintenance", "Cash Sales" }) {
        SCOPED_TRACE(duplicate);
        select("Depreciation");
        dialogs.expect(kInsertPrompt, duplicate).expect(kExists);
        editor.PushButton2_Click(ItemEditor::InsertNewBelowSelected);
        EXPECT_EQ(options.count(), 44);
        // Instead of inserting, the editor selects the matching row; the change appears as a
        // single select made under the lock.
        EXPECT_EQ(window.selectedListIndex(), options.FindItemRow(duplicate) - 1);
        EXPECT_EQ(window.events, (std::vector<std::string> { "lock", "select while locked", "unlock" }));
    }
    select("Depreciation");
    // "rent" differs from "Rent" only in letter case, so it is inserted.
    dialogs.expect(kInsertPrompt, "rent");
    editor.PushButton2_Click(ItemEditor::InsertNewBelowSelected);
    EXPECT_EQ(options.count(), 45);
}

TEST_F(EditorTest, RenameGivesTheSelectedItemTheNameAsTyped)
{
    select("Rent");
    dialogs.expect(kRenamePrompt, "Office rent ");
    editor.PushButton2_Click(ItemEditor::RenameSelected);
    // The trailing space is kept in the name.
    EXPECT_EQ(options.item(20).name, "Office rent ");
    EXPECT_EQ(window.selectedListIndex(), 19);
    expectOneLockedChange();
}

TEST_F(EditorTest, RenamingToItsOwnNameIsADuplicate)
{
    select("Rent");
    // A name equal to the selected item's own name is still reported as existing.
    dialogs.expect(kRenamePrompt, "Rent").expect(kExists);
    editor.PushButton2_Click(ItemEditor::RenameSelected);
    EXPECT_EQ(selectedName(), "Rent");
    EXPECT_EQ(options.count(), 44);
}

TEST_F(EditorTest, SystemRowsAreNeitherRenamedNorDeleted)
{
    const MessageRequest noRename
        = MessageRequest::information("You can't rename this row.\r\nIt is reserved for system use.");
    const MessageRequest noDelete
        = MessageRequest::information("You can't delete this row.\r\nIt is reserved for system use.");
    for (const std::string system : { "SUBTOTAL", "Cash Sales", "Cash Position (end of month)" }) {
        SCOPED_TRACE(system);
        select(system);
        // The answer comes first; only a real one is refused, even a short one.
        dialogs.expect(kRenamePrompt, "  ");
        editor.PushButton2_Click(ItemEditor::RenameSelected);
        dialogs.expect(kRenamePrompt, "Totals").expect(noRename);
        editor.PushButton2_Click(ItemEditor::RenameSelected);
        // "ab" gets the system-row refusal, not the too-short message, so the system check comes
        // before the length check.
        dialogs.expect(kRenamePrompt, "ab").expect(noRename);
        editor.PushButton2_Click(ItemEditor::RenameSelected);
        // Deleting is refused before any question.
        dialogs.expect(noDelete);
        editor.PushButton2_Click(ItemEditor::DeleteSelected);
        expectUntouched(44);
        EXPECT_EQ(selectedName(), system);
    }
}

TEST_F(EditorTest, DeleteAsksNamingTheItemAndOnlyYesDeletes)
{
    select("Rent");
    dialogs.expect(deleteQuestion("Rent"), DialogAnswer::No);
    editor.PushButton2_Click(ItemEditor::DeleteSelected);
    expectUntouched(44);

    dialogs.expect(deleteQuestion("Rent"), DialogAnswer::Yes);
    editor.PushButton2_Click(ItemEditor::DeleteSelected);
    EXPECT_EQ(options.count(), 43);
    EXPECT_EQ(options.FindItemRow("Rent"), 0);
    // The selection stays at the same index, which now holds the next item.
    EXPECT_EQ(selectedName(), "Telephone") << "the item that took its place";
    expectOneLockedChange();

    select("Depreciation");
    dialogs.expect(deleteQuestion("Depreciation"), DialogAnswer::Yes);
    editor.PushButton2_Click(ItemEditor::DeleteSelected);
    // Deleting "Depreciation" moves the selection up to the item before it.
    EXPECT_EQ(selectedName(), "Accounts Payable (end of month)") << "the new last item";
}

TEST_F(EditorTest, DeletingAnUnderscoredItemKeepsItsNamesake)
{
    select("_Other (specify)");
    dialogs.expect(deleteQuestion("_Other (specify)"), DialogAnswer::Yes);
    editor.PushButton2_Click(ItemEditor::DeleteSelected);
    EXPECT_EQ(options.FindItemRow("_Other (specify)"), 0);
    // The underscored name is a separate item, so its namesake stays in the list.
    EXPECT_NE(options.FindItemRow("Other (specify)"), 0);
}

// Dialogs that fail to ask any question.
class BrokenQuestions : public testing::ScriptedDialogs {
public:
    DialogAnswer showMessage(const MessageRequest& request) override
    {
        // Only question dialogs fail; every other request still goes to the scripted dialogs.
        if (request.icon == MessageIcon::Question) {
            throw std::runtime_error("The question cannot be shown.");
        }
        return ScriptedDialogs::showMessage(request);
    }
};

TEST_F(EditorTest, ARestoreThatFailsIsReportedAndNotConfirmed)
{
    // With one item deleted the list has 43 items, so a restore that ran would show up as a change
    // back to 44.
    options.DeleteItem(20);
    window.events.clear();

    BrokenQuestions brokenDialogs;
    ItemEditor brokenEditor { options, window, window, brokenDialogs };
    // PushButton3_Click catches the failure and turns it into an error report with this location
    // and number.
    brokenDialogs.expectErrorReport("The question cannot be shown.", errorlocation::Form1PushButton3Click, 100);
    brokenEditor.PushButton3_Click();
    expectUntouched(43);

    // Here the question is answered Yes, but relisting fails. The lock is still released, and the
    // window keeps its 43 entries.
    window.relistFailure = "The list cannot be shown.";
    dialogs.expect(kRestoreQuestion, DialogAnswer::Yes)
        .expectErrorReport("The list cannot be shown.", errorlocation::Form1PushButton3Click, 104);
    editor.PushButton3_Click();
    EXPECT_EQ(window.entries().size(), 43U);
    EXPECT_EQ(window.events, (std::vector<std::string> { "lock", "unlock" }));
}

TEST_F(EditorTest, AFailingChangeIsReportedAndTheDrawingIsReleased)
{
    // The longest list the window can show.
    std::vector<std::string> names;
    // Fills the store to kMaximumItemCount names, keeping the usual first name.
    for (int position = 1; position <= kMaximumItemCount; ++position) {
        names.push_back(position == 1 ? "Cash on Hand (beginning of month)" : "Line " + std::to_string(position));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        store.write("Field" + std::to_string(i + 1), names[i]);
    }
    // The row count and the saved flag make LoadOptions read this list from the store.
    store.write("System Value - Rows", std::to_string(names.size()));
    store.write("System Value - Saved", "True");
    options.LoadOptions(LoadMode::FromStore);
    window.events.clear();

    // One more insert is refused with an error report. The count stays the same and the drawing
    // lock is released.
    dialogs.expect(kInsertPrompt, "One line too many")
        .expectErrorReport("The item list is full: it cannot hold more than 32768 items. Delete an item before "
                           "inserting a new one.",
            errorlocation::Form1PushButton2Click, 118);
    editor.PushButton2_Click(ItemEditor::InsertNewBelowSelected);
    EXPECT_EQ(options.count(), kMaximumItemCount);
    EXPECT_EQ(window.events, (std::vector<std::string> { "lock", "unlock" }));
}

} // namespace
} // namespace penmoor
