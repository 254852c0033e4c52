/*
 * Drives the main window with QTest key and mouse events. It checks that boxes are checked as they
 * are left and that commands run from buttons, Enter and the list's keys. It also checks captions,
 * mnemonics and accessible texts. The scripted dialogs must be told of each message before the
 * event that raises it, and dialogs.pending() of 0 shows every expected message came.
 * setStartCommand replaces the build with a counter, so a test sees whether Start ran.
 */
#include "tests/ui/main/form1fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>

namespace penmoor::testing {
namespace {

const std::string kYearTooEarly = "Year can't be less then 1970.\r\nPlease change year to necessary value.";
const std::string kTooFewWeeks = "Week number can't be less then 1.\r\nPlease change week's number to necessary value.";
const std::string kTooManyWeeks
    = "Week number can't be greater then 100.\r\nPlease change week's number to necessary value.";

class Form1EventsTest : public Form1Test {
protected:
    void SetUp() override
    {
        start();
        showActive();
    }

    // Types text into the box as a user would: focus in, whole text replaced.
    void typeInto(const char* name, const QString& text)
    {
        auto* box = control<QLineEdit>(name);
        box->setFocus(Qt::TabFocusReason);
        // Ctrl+A then Delete empties the box, so the typed text replaces all of it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Moves the focus on with the Tab key and lets the focus settle.
    void tabOn()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Processing events lets the leave handling, and any dialog it raises, finish before the
        // test looks.
        QApplication::processEvents();
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(Form1EventsTest, LeavingAYearOrWeeksBoxChecksIt)
{
    struct Case {
        const char* box;
        QString typed;
        QString corrected;
        std::optional<std::string> problem;
    };
    // The corrections themselves are the period checks' tests; here, that each box is checked
    // as it is left, and what the window does with the result.
    const std::vector<Case> cases = {
        { "Text2", "13", "2013", std::nullopt },
        { "Text3", "1969", "2031", kYearTooEarly },
        { "Text4", "250", "100", kTooManyWeeks },
        { "Text4", "5.5", "6", std::nullopt },
        // The By Month years have no check of their own.
        { "Text6", "1969", "1969", std::nullopt },
    };
    // Each case's message is expected after typing and before tabbing on, since the check runs
    // only when the box loses focus.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed.toStdString() + "\"");
        typeInto(c.box, c.typed);
        if (c.problem) {
            dialogs.expect(MessageRequest::inputProblem(*c.problem));
        }
        tabOn();
        EXPECT_EQ(dialogs.pending(), 0U);
        auto* box = control<QLineEdit>(c.box);
        EXPECT_EQ(box->text(), c.corrected);
        EXPECT_EQ(stored(c.box), c.corrected.toStdString()) << "the corrected text is stored";
        // A reported problem keeps the focus in the box, whole text selected for retyping.
        EXPECT_EQ(focused() == box, c.problem.has_value());
        if (c.problem) {
            EXPECT_EQ(box->selectedText(), c.corrected);
        }
    }
}

TEST_F(Form1EventsTest, ACommandClickedOffABoxWithAProblemDoesNotRun)
{
    int builds = 0;
    window->setStartCommand([&] { ++builds; });
    // A weeks value of 0 fails its check when the click takes the focus away. The command does not
    // run, and the box is corrected to 1.
    typeInto("Text4", "0");
    dialogs.expect(MessageRequest::inputProblem(kTooFewWeeks));
    click(control<QPushButton>("PushButton22"));
    QApplication::processEvents();
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(control<QLineEdit>("Text4")->text(), "1");
    EXPECT_EQ(focused(), control("Text4"));

    // Corrected, the next click runs the command.
    click(control<QPushButton>("PushButton22"));
    QApplication::processEvents();
    EXPECT_EQ(builds, 1);
}

TEST_F(Form1EventsTest, EnteringABoxSelectsItsWholeText)
{
    auto* company = control<QLineEdit>("Text1");
    company->setText("Harlenby Ltd");
    control("List1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), company);
    EXPECT_EQ(company->selectedText(), "Harlenby Ltd");

    auto* weeks = control<QLineEdit>("Text4");
    weeks->setText("12");
    // A click from another control selects the whole text, as Tab entry does above.
    QTest::mouseClick(weeks, Qt::LeftButton, {}, weeks->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(focused(), weeks);
    EXPECT_EQ(weeks->selectedText(), "12");
    // A second click, with the focus already there, places the cursor as usual.
    QTest::mouseClick(weeks, Qt::LeftButton, {}, weeks->rect().center());
    EXPECT_EQ(weeks->selectedText(), "");
}

TEST_F(Form1EventsTest, EveryButtonRunsItsCommand)
{
    int builds = 0;
    window->setStartCommand([&] { ++builds; });
    // List indexes are one less than FindItemRow's row, so Rent's row minus 1 selects Rent.
    window->setSelectedListIndex(window->options().FindItemRow("Rent") - 1);

    dialogs.expect(InputRequest { "Enter new row: ", "Input New Row", "" }, "Grants");
    click(editButton(ItemEditor::InsertNewBelowSelected));
    // The inserted row takes the list from 44 entries to 45.
    EXPECT_EQ(window->listEntryCount(), 45);
    EXPECT_EQ(selectedEntry(), "Grants");

    dialogs.expect(InputRequest { "Rename selected row to: ", "Rename Selected Row", "" }, "Grants received");
    click(editButton(ItemEditor::RenameSelected));
    EXPECT_EQ(selectedEntry(), "Grants received");
    auto* list = control<QListView>("List1");
    // Index 20 holds the renamed row, inserted just below Rent.
    EXPECT_EQ(list->model()->data(list->model()->index(20, 0)).toString(), "Grants received");

    dialogs.expect(
        MessageRequest::question("Do you really want delete this row ?\r\n(Grants received)"), DialogAnswer::Yes);
    click(editButton(ItemEditor::DeleteSelected));
    EXPECT_EQ(window->listEntryCount(), 44);

    const MessageRequest restore = MessageRequest::question("Do you really want restore default settings ?");
    dialogs.expect(restore, DialogAnswer::No);
    click(control<QPushButton>("PushButton3"));

    // Load Sample fills the boxes, and Text7's year is also stored.
    click(control<QPushButton>("PushButton6"));
    EXPECT_EQ(window->text(TextBox::Text1), "Harlenby");
    EXPECT_EQ(window->text(TextBox::Text6), "2013");
    EXPECT_EQ(stored("Text7"), "2013");

    dialogs.expect(restore, DialogAnswer::No);
    click(control<QPushButton>("PushButton5"));
    // Clear/Reset empties every box even after No, so only the restoring of items depends on the
    // answer.
    for (const char* box : { "Text1", "Text2", "Text3", "Text4", "Text6", "Text7" }) {
        EXPECT_EQ(control<QLineEdit>(box)->text(), "") << box;
    }
    EXPECT_EQ(stored("Text3"), "");

    click(control<QPushButton>("PushButton22"));
    EXPECT_EQ(builds, 1);
}

TEST_F(Form1EventsTest, TheListAlwaysKeepsOneEntrySelected)
{
    auto* list = control<QListView>("List1");
    // Clicks the centre of the row's rectangle in the viewport, where the list takes mouse events.
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, modifiers, list->visualRect(list->model()->index(row, 0)).center());
    };
    clickRow(2);
    EXPECT_EQ(window->selectedListIndex(), 2);
    clickRow(2, Qt::ControlModifier);
    EXPECT_EQ(window->selectedListIndex(), 2) << "Ctrl+click does not clear the selection";
    clickRow(4, Qt::ControlModifier);
    EXPECT_EQ(window->selectedListIndex(), 4);
    // Down moves the single selection on to the next row.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window->selectedListIndex(), 5);
}

TEST_F(Form1EventsTest, EveryCaptionFitsAndTheWindowFitsAScaledScreen)
{
    const std::vector<std::pair<const char*, QString>> captions = {
        { "Frame6", "Company Name" },
        { "Frame4", "Template Items" },
        { "Frame1", "How often?" },
        { "Option3", "By Month" },
        { "Option1", "By Year" },
        { "Option2", "By Week" },
        { "Label2", "to" },
        { "Label3", "to" },
        { "PushButton3", "Restore Default Template Items" },
        { "PushButton5", "Clear/Reset Data" },
        { "PushButton6", "Load Sample/Example Data" },
        { "PushButton22", "Start Creating Template" },
    };
    for (const auto& [name, caption] : captions) {
        QWidget* widget = control(name);
        // A group box shows its title and a label its text; any other control is taken as a
        // button.
        const QString shown = qobject_cast<QGroupBox*>(widget) ? static_cast<QGroupBox*>(widget)->title()
            : qobject_cast<QLabel*>(widget)                    ? static_cast<QLabel*>(widget)->text()
                                                               : static_cast<QAbstractButton*>(widget)->text();
        // Mnemonic ampersands are removed before comparing with the plain caption.
        EXPECT_EQ(QString(shown).remove(QLatin1Char('&')), caption) << name;
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name;
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << name;
    }
    const std::vector<std::pair<int, QString>> editCaptions
        = { { 0, "Insert New Below Selected" }, { 1, "Rename Selected" }, { 2, "Delete Selected" } };
    for (const auto& [index, caption] : editCaptions) {
        EXPECT_EQ(editButton(index)->text().remove(QLatin1Char('&')), caption);
        EXPECT_GE(editButton(index)->width(), editButton(index)->sizeHint().width()) << caption.toStdString();
    }
    // A screen of 1280 x 1024 pixels at 150 % offers 853 x 682 of the window's units.
    EXPECT_LE(window->frameGeometry().width(), 853);
    EXPECT_LE(window->frameGeometry().height(), 682);
}

TEST_F(Form1EventsTest, EveryButtonHasAMnemonicOfItsOwnAndEveryControlADescription)
{
    QSet<QChar> mnemonics;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        // Only the first ampersand counts. The letter after it is lowered, so A and a are the same
        // mnemonic.
        const qsizetype marker = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(marker, 0) << caption.toStdString();
        EXPECT_FALSE(mnemonics.contains(caption.at(marker + 1).toLower())) << caption.toStdString();
        mnemonics.insert(caption.at(marker + 1).toLower());
    }
    for (QWidget* widget : window->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^[A-Z]")))) {
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << widget->objectName().toStdString();
    }
}

TEST_F(Form1EventsTest, EnterStartsABuildUnlessAFocusedButtonTakesIt)
{
    int builds = 0;
    window->setStartCommand([&] { ++builds; });
    typeInto("Text1", "Acme");
    // Return in a text box starts the build.
    QTest::keyClick(control("Text1"), Qt::Key_Return);
    EXPECT_EQ(builds, 1);

    editButton(ItemEditor::DeleteSelected)->setFocus();
    dialogs.expect(MessageRequest::information("You can't delete this row.\r\nIt is reserved for system use."));
    // Return on a focused button presses that button instead. Delete Selected refuses the reserved
    // row, so the build count stays 1.
    QTest::keyClick(editButton(ItemEditor::DeleteSelected), Qt::Key_Return);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(dialogs.pending(), 0U);
}

TEST_F(Form1EventsTest, TheListsKeysRunTheEditorMoveItemsAndUndoEveryEdit)
{
    auto* list = control<QListView>("List1");
    list->setFocus();
    window->setSelectedListIndex(window->options().FindItemRow("Rent") - 1);

    dialogs.expect(InputRequest { "Enter new row: ", "Input New Row", "" }, "Grants");
    QTest::keyClick(list, Qt::Key_Insert);
    dialogs.expect(InputRequest { "Rename selected row to: ", "Rename Selected Row", "" }, "Subsidies");
    QTest::keyClick(list, Qt::Key_F2);
    ASSERT_EQ(selectedEntry(), "Subsidies");
    const int renamed = window->selectedListIndex();
    // Alt+Up moves the renamed item up one place. Rent then sits at list index renamed, which is
    // options row renamed + 1.
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(window->selectedListIndex(), renamed - 1);
    EXPECT_EQ(window->options().item(renamed + 1).name, "Rent");

    // A system row stays where it is.
    window->setSelectedListIndex(window->options().FindItemRow("SUBTOTAL") - 1);
    dialogs.expect(MessageRequest::information("You can't move this row.\r\nIt is reserved for system use."));
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);

    // Undo walks back the move, the rename and the insertion; redo walks forward again.
    for (const char* expected : { "Subsidies", "Grants", "Rent" }) {
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(selectedEntry(), expected);
    }
    // FindItemRow gives 0 for a name that is not present.
    EXPECT_EQ(window->options().FindItemRow("Grants"), 0);
    // Ctrl+Shift+Z redoes only the insertion.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selectedEntry(), "Grants");

    dialogs.expect(MessageRequest::question("Do you really want delete this row ?\r\n(Grants)"), DialogAnswer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(window->options().FindItemRow("Grants"), 0);
    EXPECT_EQ(list->actions().size(), 11) << "the context menu holds the editor's commands";
    EXPECT_EQ(dialogs.pending(), 0U);
}

TEST_F(Form1EventsTest, StartChecksTheBoxesOfTheModeAndTheCloseStoresOnlyCheckedValues)
{
    int builds = 0;
    // As the build driver starts: the check first.
    window->setStartCommand([&] { builds += window->CheckPeriodOptions() ? 0 : 1; });
    // Option3 is By Month, whose year box Text6 the Start check covers.
    click(control<QRadioButton>("Option3"));
    typeInto("Text6", "");
    dialogs.expect(MessageRequest::inputProblem(kYearTooEarly));
    click(control<QPushButton>("PushButton22"));
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(control<QLineEdit>("Text6")->text(), "2031");
    EXPECT_EQ(focused(), control("Text6"));

    // A box never left is checked, quietly, when the window closes.
    typeInto("Text4", "250");
    // Closing checks Text4 without a dialog, and the corrected 100 is read under Weeks after
    // openStore.
    window->close();
    openStore();
    EXPECT_EQ(stored("Weeks"), "100");
    EXPECT_EQ(dialogs.pending(), 0U);
}

} // namespace
} // namespace penmoor::testing
