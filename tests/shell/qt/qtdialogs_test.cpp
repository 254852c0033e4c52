/*
 * Tests the Qt side of the dialog interface by letting each real dialog open and inspecting it
 * from the callback that whenModalAppears installs. The callback then closes the dialog with a
 * button, a key, accept or reject. Each test registers its callback before the QtDialogs call that
 * blocks on the modal, so the callback runs while that call is waiting. openEachKind registers it
 * again before each of its three calls. The message test compares every visible property of a box
 * with a table; the other tests check screen placement, the cursor during a busy period, keyboard
 * answers, the input box and the save dialog.
 */
#include "shell/errorreport.h"
#include "shell/qt/busycursor.h"
#include "shell/qt/qtdialogs.h"
#include "tests/shell/qt/modalhelper.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/temporaryfolder.h"

#include <fstream>
#include <functional>
#include <vector>

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

using testing::whenModalAppears;

// What a message box actually displayed, captured while it was open so it can be compared field by
// field after showMessage has returned; the defaults are those of a box with no icon and no
// default button.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Shows the request, records what the box showed and closes it with the given button.
std::pair<ShownBox, DialogAnswer> showAndPress(const MessageRequest& request, QMessageBox::StandardButton press)
{
    // Captured by reference because the callback fills it from inside showMessage, before the pair
    // is built.
    ShownBox shown;
    whenModalAppears([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        shown = { box->windowTitle(), box->text(), box->textFormat(), box->icon(), box->standardButtons(),
            box->standardButton(box->defaultButton()) };
        // Clicking closes the box, and showMessage returns the answer that belongs to that button.
        box->button(press)->click();
    });
    QtDialogs dialogs;
    const DialogAnswer answer = dialogs.showMessage(request);
    return { shown, answer };
}

TEST(QtDialogs, MessageBoxesShowExactlyWhatTheRequestSays)
{
    struct Case {
        MessageRequest request;
        QMessageBox::StandardButton press;
        ShownBox expected;
        DialogAnswer answer;
    };
    // Built by hand with only text set, so the fifth case shows what the defaults give: the
    // program name as title, no icon and an Ok button.
    MessageRequest untitled;
    untitled.text = "Done.";
    // The cases fix several rules. "\r\n" in the request comes out as "\n". The format is always
    // plain, so the "<b>" of the error report shows literally. A question defaults to No, while
    // plain Yes/No defaults to Yes. inputProblem is titled "Error" yet uses the Information icon.
    // An error report appends its location and line, then a blank line and the screenshot request.
    const std::vector<Case> cases = {
        { MessageRequest::question("Do you really want delete this row ?\r\n(Rent)"), QMessageBox::Yes,
            { "Question", "Do you really want delete this row ?\n(Rent)", Qt::PlainText, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No },
            DialogAnswer::Yes },
        { MessageRequest::information("Such row exist already."), QMessageBox::Ok,
            { "Information", "Such row exist already.", Qt::PlainText, QMessageBox::Information, QMessageBox::Ok,
                QMessageBox::Ok },
            DialogAnswer::Ok },
        { MessageRequest::inputProblem("Year can't be less then 1970.\r\nPlease change year to necessary value."),
            QMessageBox::Ok,
            { "Error", "Year can't be less then 1970.\nPlease change year to necessary value.", Qt::PlainText,
                QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok },
            DialogAnswer::Ok },
        { MessageRequest::plain("Excel may be open.\r\n\r\nProceed?", MessageButtons::YesNo), QMessageBox::No,
            { "Penmoor", "Excel may be open.\n\nProceed?", Qt::PlainText, QMessageBox::NoIcon,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes },
            DialogAnswer::No },
        { untitled, QMessageBox::Ok,
            { "Penmoor", "Done.", Qt::PlainText, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok },
            DialogAnswer::Ok },
        { errorReportRequest("Bad <b>name</b>", errorlocation::Form2PushButton6Click, 104), QMessageBox::Ok,
            { "Application Error",
                QString::fromStdString("Bad <b>name</b>\nin Quarrytab11/7/2013.Form2.PushButton6_Click at line 104\n\n"
                    + testing::screenshotRequest()),
                Qt::PlainText, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok },
            DialogAnswer::Ok },
    };
    for (const Case& c : cases) {
        // All cases run in one test, so each failure is labelled with the request text.
        SCOPED_TRACE(c.request.text);
        const auto [shown, answer] = showAndPress(c.request, c.press);
        EXPECT_EQ(shown.title, c.expected.title);
        EXPECT_EQ(shown.text, c.expected.text);
        EXPECT_EQ(shown.format, c.expected.format);
        EXPECT_EQ(shown.icon, c.expected.icon);
        EXPECT_EQ(shown.buttons, c.expected.buttons);
        EXPECT_EQ(shown.defaultButton, c.expected.defaultButton);
        EXPECT_EQ(answer, c.answer);
    }
}

// Opens a dialog of each kind over owner: an error report, an input box and the save dialog;
// inspect sees each one as it shows, and then it is cancelled.
void openEachKind(QWidget& owner, const std::function<void(QWidget*)>& inspect)
{
    // Built over owner, so the placement and cursor tests see the dialogs opened for that window.
    QtDialogs dialogs(&owner);
    // Inspects first and then rejects, so each blocking call returns and the next dialog can open;
    // the cast relies on each of the three being a QDialog.
    const auto cancelAfter = [&inspect](QWidget* modal) {
        inspect(modal);
        qobject_cast<QDialog*>(modal)->reject();
    };
    whenModalAppears(cancelAfter);
    dialogs.showMessage(errorReportRequest(
        "Could not create the temporary workbook: No space left on device.", errorlocation::GenerateReport0, 140));
    whenModalAppears(cancelAfter);
    dialogs.askText({ "Enter new row: ", "Input New Row", "" });
    whenModalAppears(cancelAfter);
    // The filter is pipe-separated description|pattern pairs, the same form the save test checks
    // in detail.
    dialogs.askSavePath({ "Save File", "Excel Files (*.xls)|*.xls|", "" });
}

TEST(QtDialogs, EveryDialogOpensWhollyOnTheScreenOfItsWindow)
{
    // 1280 x 800 pixels at scale 2 leave a window 640 x 400 of its units.
    QScreen* small = QGuiApplication::screens().back();
    // The containment check only means something on a screen of this size, so the test stops if
    // the last screen differs.
    ASSERT_EQ(small->availableGeometry().size(), QSize(640, 400));
    QWidget owner;
    owner.setScreen(small);
    // The owner sits 100 units in from the area's top left corner and covers 300 x 200 of its 640
    // x 400 units.
    owner.setGeometry({ small->availableGeometry().topLeft() + QPoint(100, 100), QSize(300, 200) });
    owner.show();
    QStringList off;
    openEachKind(owner, [&](QWidget* modal) {
        // frameGeometry includes the window frame, so the title bar must fit as well; each dialog
        // that does not fit is recorded by class name.
        if (!small->availableGeometry().contains(modal->frameGeometry())) {
            off.append(QLatin1String(modal->metaObject()->className()));
        }
    });
    // Collecting names lets one failure list every dialog that left the screen.
    EXPECT_TRUE(off.isEmpty()) << off.join(u' ').toStdString();
}

TEST(QtDialogs, DuringABuildEveryDialogShowsTheNormalPointerAndTheBusyOneComesBack)
{
    QWidget owner;
    owner.show();
    // Held for the whole test; the last checks show that it installs an application override
    // cursor with the wait shape.
    const BusyCursor busy;
    QStringList busyOver;
    openEachKind(owner, [&](QWidget* modal) {
        // A dialog counts as busy if any override cursor is still in force while it shows, or if
        // its own cursor is not the arrow.
        if (QApplication::overrideCursor() || modal->cursor().shape() != Qt::ArrowCursor) {
            busyOver.append(QLatin1String(modal->metaObject()->className()));
        }
    });
    EXPECT_TRUE(busyOver.isEmpty()) << busyOver.join(u' ').toStdString();
    // After all three dialogs have closed, the override is back and is the wait cursor again.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(QtDialogs, EscapeAnswersNoAndEnterTakesTheDefault)
{
    QtDialogs dialogs;
    whenModalAppears([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.showMessage(MessageRequest::question("Sure?")), DialogAnswer::No);

    MessageRequest yesFirst = MessageRequest::question("Sure?");
    // With Yes made the default, Return picks Yes.
    yesFirst.defaultButton = DialogAnswer::Yes;
    whenModalAppears([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(dialogs.showMessage(yesFirst), DialogAnswer::Yes);

    // With the question's own default, Return answers No, the same default the table test expects.
    whenModalAppears([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(dialogs.showMessage(MessageRequest::question("Sure?")), DialogAnswer::No);
}

TEST(QtDialogs, InputBoxReturnsTheTypedTextOrNothingOnCancel)
{
    QtDialogs dialogs;
    QString title, label, initial;
    whenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        label = dialog->labelText();
        initial = dialog->textValue();
        // Leading and trailing spaces and a non-ASCII letter show that the text comes back
        // untrimmed and with its letters intact.
        dialog->setTextValue(QStringLiteral("  Büro  "));
        dialog->accept();
    });
    EXPECT_EQ(dialogs.askText({ "Enter new row: ", "Input New Row", "" }), "  Büro  ");
    EXPECT_EQ(title, "Input New Row");
    EXPECT_EQ(label, "Enter new row: ");
    EXPECT_EQ(initial, "");

    whenModalAppears([&](QWidget* modal) {
        title = modal->windowTitle();
        qobject_cast<QInputDialog*>(modal)->reject();
    });
    // An empty title falls back to "Penmoor", as for message boxes; cancelling gives an empty
    // string even though the initial text was "old".
    EXPECT_EQ(dialogs.askText({ "Rename selected row to: ", "", "old" }), "");
    EXPECT_EQ(title, "Penmoor");
}

TEST(QtDialogs, SaveDialogIsQtsOwnAndReturnsThePathAsGivenWithoutAskingAboutOverwriting)
{
    testing::TemporaryFolder folder;
    // An existing file lets the second round show that choosing it is accepted with no question
    // about overwriting.
    std::ofstream(folder / "existing.xls") << "old";
    QtDialogs dialogs;
    // Two filter pairs, with a trailing pipe; the third field is the folder the dialog opens in.
    const SaveFileRequest request { "Save File", "Excel Files (*.xls)|*.xls|Excel Workbook (*.xlsx)|*.xlsx|",
        folder.path().string() };

    for (const std::string name : { "plan", "existing.xls" }) {
        const QString chosen = QString::fromStdString((folder / name).string());
        // "plan" is chosen under the second filter (index 1) and "existing.xls" under the first
        // (index 0); the answer carries the selected filter's index.
        const std::size_t filterIndex = name == "plan" ? 1 : 0;
        QStringList filters;
        QString opensIn;
        bool confirms = true;
        bool native = true;
        whenModalAppears([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), "Save File");
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            // An empty default suffix means nothing is appended, so "plan" comes back without
            // ".xls".
            EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
            filters = dialog->nameFilters();
            opensIn = dialog->directory().absolutePath();
            dialog->selectNameFilter(filters.value(static_cast<qsizetype>(filterIndex)));
            // Read from the dialog's options; both must end false, meaning overwrite confirmation
            // is off and the dialog is Qt's rather than the platform's.
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->selectFile(chosen);
            // QFileDialog::accept is protected, so it is called through QDialog; the virtual call
            // still reaches the file dialog's own accept.
            static_cast<QDialog*>(dialog)->accept();
        });
        // A name without a suffix stays without one; separators are the platform's.
        EXPECT_EQ(dialogs.askSavePath(request),
            (SaveFileAnswer { QDir::toNativeSeparators(chosen).toStdString(), filterIndex }));
        // The pipe-separated request becomes Qt's "description (pattern)" filters, and the
        // trailing pipe adds no empty filter.
        EXPECT_EQ(filters, (QStringList { "Excel Files (*.xls)", "Excel Workbook (*.xlsx)" }));
        EXPECT_EQ(opensIn.toStdString(), folder.path().string());
        EXPECT_FALSE(confirms);
        EXPECT_FALSE(native);
    }

    whenModalAppears([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling yields a default-constructed answer.
    EXPECT_EQ(dialogs.askSavePath(request), SaveFileAnswer {});
}

} // namespace
} // namespace penmoor
