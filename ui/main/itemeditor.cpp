/*
 * Carries out the item list commands of the main window: insert, rename, delete, move and
 * restoring the default items. Every command runs its statements through one ReportingProcedure,
 * each under its own statement number, and stops at the first step that did not complete. Answers
 * are checked here (blank, too short, already present, system row) before the Options is asked for
 * any change. Each change runs inside lockedStep, so the window's drawing stays locked while the
 * list changes.
 */
#include "ui/main/itemeditor.h"

#include "base/text.h"
#include "model/itemrules.h"
#include "model/numbertext.h"
#include "shell/errorreport.h"

#include <algorithm>
#include <string>

namespace penmoor {

namespace {

const InputRequest kInsertPrompt { "Enter new row: ", "Input New Row", "" };
const InputRequest kRenamePrompt { "Rename selected row to: ", "Rename Selected Row", "" };
constexpr char kExistsAlready[] = "Such row exist already.";

} // namespace

bool isBlankAnswer(std::string_view answer)
{
    // An empty answer counts as blank too, since all_of holds on an empty range.
    return std::all_of(answer.begin(), answer.end(), isBlank);
}

bool isTooShortName(std::string_view answer)
{
    // Letters, not bytes: too short when its first kShortestItemName - 1 characters are all of it.
    return leadingCharacters(answer, kShortestItemName - 1).size() == answer.size();
}

ItemEditor::ItemEditor(Options& options, MainWindowView& list, MainWindow& window, Dialogs& dialogs)
    : m_options(options)
    , m_list(list)
    , m_window(window)
    , m_dialogs(dialogs)
{
}

template <typename Change> bool ItemEditor::lockedStep(ReportingProcedure& procedure, int line, Change&& change)
{
    // Each of the three steps is reported on its own, so the unlock at line + 4 still runs when
    // the change at line + 2 failed.
    procedure.step(line, [&] { m_window.lockDrawing(); });
    const bool changed = procedure.step(line + 2, std::forward<Change>(change));
    procedure.step(line + 4, [&] { m_window.unlockDrawing(); });
    return changed;
}

void ItemEditor::PushButton2_Click(int index)
{
    ReportingProcedure procedure(m_dialogs, errorlocation::Form1PushButton2Click);
    switch (index) {
    case InsertNewBelowSelected:
        insertNewBelowSelected(procedure);
        break;
    case RenameSelected:
        renameSelected(procedure);
        break;
    case DeleteSelected:
        deleteSelected(procedure);
        break;
    // An index outside the control array lands here and runs no step.
    default:
        break;
    }
}

void ItemEditor::insertNewBelowSelected(ReportingProcedure& procedure)
{
    std::string answer;
    procedure.step(100, [&] { answer = m_dialogs.askText(kInsertPrompt); });
    // Cancel or an empty entry ends the command without a message.
    if (isBlankAnswer(answer)) {
        return;
    }
    if (isTooShortName(answer)) {
        procedure.step(102, [&] { m_dialogs.showMessage(MessageRequest::plain("Length of new row is too small.")); });
        return;
    }
    // A name already in the list is not added a second time; the existing item is selected
    // instead.
    if (stopsAtExisting(procedure, 104, answer)) {
        return;
    }
    int selectedPosition = 0;
    // The list counts entries from 0 and the Options counts items from 1, so entry 0 is item 1.
    if (!procedure.step(114, [&] { selectedPosition = m_list.selectedListIndex() + 1; })) {
        return;
    }
    lockedStep(procedure, 116, [&] { m_options.InsertItem(answer, selectedPosition); });
}

void ItemEditor::renameSelected(ReportingProcedure& procedure)
{
    std::string answer;
    procedure.step(130, [&] { answer = m_dialogs.askText(kRenamePrompt); });
    // Checked before the selection, so cancelling never brings up the system row message.
    if (isBlankAnswer(answer)) {
        return;
    }
    const std::optional<int> selected = selectedOwnItem(procedure, 132, "rename");
    if (!selected) {
        return;
    }
    const int selectedPosition = *selected;
    // Rename checks for a system row before the length; insert has no system row check at all.
    if (isTooShortName(answer)) {
        procedure.step(138, [&] {
            m_dialogs.showMessage(
                MessageRequest::information("Length of new row too small.\r\nPlease, enter more then few simbols."));
        });
        return;
    }
    if (stopsAtExisting(procedure, 140, answer)) {
        return;
    }
    lockedStep(procedure, 150, [&] { m_options.RenameItem(answer, selectedPosition); });
}

void ItemEditor::deleteSelected(ReportingProcedure& procedure)
{
    int selectedPosition = 0;
    std::string name;
    // Starts as true, so only a check that completed can clear it.
    bool systemItem = true;
    // The || chain runs each step only when the one before it completed, so the name is never read
    // from a position that was not obtained.
    if (!procedure.step(160, [&] { selectedPosition = m_list.selectedListIndex() + 1; })
        || !procedure.step(162, [&] { name = m_options.item(selectedPosition).name; })
        || !procedure.step(164, [&] { systemItem = IsSystemItem(name); })) {
        return;
    }
    if (systemItem) {
        procedure.step(166, [&] {
            m_dialogs.showMessage(
                MessageRequest::information("You can't delete this row.\r\nIt is reserved for system use."));
        });
        return;
    }
    // Starts as No, so a question that failed and was reported deletes nothing.
    DialogAnswer answer = DialogAnswer::No;
    procedure.step(168, [&] {
        answer
            = m_dialogs.showMessage(MessageRequest::question("Do you really want delete this row ?\r\n(" + name + ")"));
    });
    if (answer != DialogAnswer::Yes) {
        return;
    }
    lockedStep(procedure, 170, [&] { m_options.DeleteItem(selectedPosition); });
}

void ItemEditor::moveSelected(int by)
{
    ReportingProcedure procedure(m_dialogs, errorlocation::Form1PushButton2Click);
    const std::optional<int> selected = selectedOwnItem(procedure, 180, "move");
    if (!selected) {
        return;
    }
    const int selectedPosition = *selected;
    // Positions run from 1 to count(). A move past either end is dropped without a message; for
    // example, the first item moved by -1 gives 0.
    if (selectedPosition + by < 1 || selectedPosition + by > m_options.count()) {
        return;
    }
    lockedStep(procedure, 186, [&] { m_options.moveItem(selectedPosition, by); });
}

std::optional<int> ItemEditor::selectedOwnItem(ReportingProcedure& procedure, int line, std::string_view verb)
{
    int selectedPosition = 0;
    bool systemItem = true;
    if (!procedure.step(line, [&] { selectedPosition = m_list.selectedListIndex() + 1; })
        || !procedure.step(line + 2, [&] { systemItem = IsSystemItem(m_options.item(selectedPosition).name); })) {
        return std::nullopt;
    }
    if (systemItem) {
        procedure.step(line + 4, [&] {
            m_dialogs.showMessage(MessageRequest::information(
                "You can't " + std::string(verb) + " this row.\r\nIt is reserved for system use."));
        });
        return std::nullopt;
    }
    return selectedPosition;
}

bool ItemEditor::stopsAtExisting(ReportingProcedure& procedure, int line, const std::string& answer)
{
    int existing = 0;
    // The lookup failed and was reported, so the command stops instead of adding a name it could
    // not check.
    if (!procedure.step(line, [&] { existing = m_options.FindItemRow(answer); })) {
        return true;
    }
    // FindItemRow gives 0 when no item has this name; otherwise it gives the matching item's
    // position, counted from 1.
    if (existing == 0) {
        return false;
    }
    procedure.step(line + 2, [&] { m_dialogs.showMessage(MessageRequest::information(kExistsAlready)); });
    // Converts the position back to a list index: item 3 is entry 2.
    lockedStep(procedure, line + 4, [&] { m_list.setSelectedListIndex(existing - 1); });
    return true;
}

void ItemEditor::PushButton3_Click()
{
    ReportingProcedure procedure(m_dialogs, errorlocation::Form1PushButton3Click);
    // Starts as No, so a question that failed restores nothing.
    DialogAnswer answer = DialogAnswer::No;
    procedure.step(100, [&] {
        answer = m_dialogs.showMessage(MessageRequest::question("Do you really want restore default settings ?"));
    });
    if (answer != DialogAnswer::Yes) {
        return;
    }
    // A restore that failed has been reported; confirming it as well would tell the user the
    // opposite of what happened.
    if (lockedStep(procedure, 102, [&] { m_options.LoadOptions(LoadMode::RestoreDefaults); })) {
        procedure.step(108, [&] { m_dialogs.showMessage(MessageRequest::information("Default settings restored.")); });
    }
}

} // namespace penmoor
