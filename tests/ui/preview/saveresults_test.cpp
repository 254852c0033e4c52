/*
 * Tests saveResults, which copies the last build's workbook to a path picked in a save dialog.
 * Each test queues on ScriptedDialogs, in order, the requests it expects and the answers to give:
 * the save dialog, an overwrite question when the target exists, any error report, then the
 * closing "Done." message. SetUp writes the byte string built to the workbook path, and each test
 * then checks the target's bytes and the folder's listing. The fixture passes its SaveFolderMemory
 * both to saveDialogRequest and to saveResults, so the folder that the next dialog opens in
 * follows the saves already made.
 */
#include "shell/errorreport.h"
#include "spreadsheet/builtin/builtinapplication.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/temporaryfolder.h"
#include "ui/preview/saveresults.h"

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;

// Every run in this file expects this message last, whether the save was cancelled, refused,
// failed or done.
const MessageRequest kDone = MessageRequest::plain("Done.");

// The question carries the target's full path between "overwrite " and " ?" and offers Yes and No.
MessageRequest overwriteQuestion(const fs::path& target)
{
    return MessageRequest::plain("Are you sure you wish to overwrite " + target.string() + " ?", MessageButtons::YesNo);
}

using testing::readText;
using testing::writeText;
using Names = std::set<std::string>;

class SaveResultsTest : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with the workbook present and holding built.
    void SetUp() override { writeText(workbook, built); }

    Names filesInFolder() const
    {
        const std::vector<std::string> names = testing::namesIn(folder.path());
        // A set, so the comparison does not depend on the order in which the folder lists its
        // entries.
        return { names.begin(), names.end() };
    }

    // The dialog as the next click shows it.
    SaveFileRequest saveDialog() const { return saveDialogRequest(folders); }
    // The same folders object that saveDialog() reads, so a successful save changes the folder
    // that the next dialog opens in.
    void save() { saveResults(dialogs, workbook, folders); }

    testing::TemporaryFolder folder;
    SaveFolderMemory folders;
    // Initialised from folder, which is declared before it and so is constructed first.
    const fs::path workbook = folder / "qarnet12345678.xls";
    // Bytes that a text conversion would change: the copy must be exact.
    const std::string built = std::string("\xD0\xCF\x11\xE0 workbook\r\n\0\x1A end", 20);
    ScriptedDialogs dialogs;
};

TEST_F(SaveResultsTest, CancellingCopiesNothingAndStillSaysDone)
{
    // An empty answer is the cancelled dialog: no overwrite question follows, only kDone.
    dialogs.expect(saveDialog(), "").expect(kDone);

    save();

    EXPECT_EQ(filesInFolder(), (Names { "qarnet12345678.xls" }));
}

TEST_F(SaveResultsTest, ANewNameGetsAnExactCopyUnderExactlyThatName)
{
    // One name with no extension and one with spaces, parentheses and a non-ASCII letter; each
    // must appear exactly as typed, with no extension added.
    for (const std::string name : { "plan", "Plan 2013 (März).xls" }) {
        const fs::path target = folder / name;
        dialogs.expect(saveDialog(), target.string()).expect(kDone);

        save();

        EXPECT_EQ(readText(target), built) << name;
        EXPECT_EQ(filesInFolder(), (Names { "qarnet12345678.xls", name })) << name;
        // Removed so that the next round's listing holds only the workbook and that round's name.
        fs::remove(target);
    }
}

TEST_F(SaveResultsTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    const fs::path target = folder / "plan.xls";
    writeText(target, "last year's plan");

    // No keeps the old text; the same target is then saved again and answered Yes.
    dialogs.expect(saveDialog(), target.string()).expect(overwriteQuestion(target), DialogAnswer::No).expect(kDone);
    save();
    EXPECT_EQ(readText(target), "last year's plan");

    dialogs.expect(saveDialog(), target.string()).expect(overwriteQuestion(target), DialogAnswer::Yes).expect(kDone);
    save();
    EXPECT_EQ(readText(target), built);
    EXPECT_EQ(filesInFolder(), (Names { "qarnet12345678.xls", "plan.xls" }));
}

TEST_F(SaveResultsTest, SavingOverTheWorkbookItselfKeepsIt)
{
    // The target is the workbook itself: after Yes its bytes must still equal built, and no second
    // file may appear.
    dialogs.expect(saveDialog(), workbook.string())
        .expect(overwriteQuestion(workbook), DialogAnswer::Yes)
        .expect(kDone);

    save();

    EXPECT_EQ(readText(workbook), built);
    EXPECT_EQ(filesInFolder(), (Names { "qarnet12345678.xls" }));
}

TEST_F(SaveResultsTest, AMissingWorkbookIsReportedAndLeavesAnExistingFileAlone)
{
    // With the workbook gone, the overwrite question still comes first, and the read failure is
    // reported only after the Yes.
    fs::remove(workbook);
    const fs::path target = folder / "plan.xls";
    writeText(target, "last year's plan");
    const std::string reason = std::make_error_code(std::errc::no_such_file_or_directory).message();

    dialogs.expect(saveDialog(), target.string()).expect(overwriteQuestion(target), DialogAnswer::Yes);
    dialogs.expectErrorReport(
        "The workbook of the last build cannot be read from \"" + workbook.string() + "\": " + reason + ".",
        errorlocation::Form2PushButton6Click, 104);
    dialogs.expect(kDone);
    save();

    EXPECT_EQ(readText(target), "last year's plan");
    EXPECT_EQ(filesInFolder(), (Names { "plan.xls" }));
}

TEST_F(SaveResultsTest, ATargetThatCannotBeWrittenIsReported)
{
    // Two ways for the write to fail: a parent folder that does not exist, and a target that is
    // itself a folder. The existing folder gets no overwrite question.
    const fs::path inMissingFolder = folder / "no such folder" / "plan.xls";
    const fs::path onAFolder = folder / "plans";
    fs::create_directory(onAFolder);
    const struct {
        fs::path target;
        std::errc reason;
    } cases[] = {
        { inMissingFolder, std::errc::no_such_file_or_directory },
        { onAFolder, std::errc::is_a_directory },
    };
    for (const auto& c : cases) {
        dialogs.expect(saveDialog(), c.target.string());
        dialogs.expectErrorReport("The workbook cannot be saved as \"" + c.target.string()
                + "\": " + std::make_error_code(c.reason).message() + ".",
            errorlocation::Form2PushButton6Click, 104);
        dialogs.expect(kDone);

        save();
    }
    EXPECT_TRUE(fs::is_empty(onAFolder));
    EXPECT_EQ(filesInFolder(), (Names { "qarnet12345678.xls", "plans" }));
}

TEST_F(SaveResultsTest, TheDialogOffersBothFormatsAndOpensInTheLastFolderThatStillExists)
{
    // A home of the test's own, without a documents folder at first.
    const fs::path home = folder / "home";
    fs::create_directory(home);
    // HOME is kept so it can be put back at the end, then pointed at the test's own home so that
    // the dialog's fallback folder lies inside the temporary folder.
    const std::string userHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    // With no Documents folder yet, the dialog opens in home. The filter lists the xls filter
    // first and the xlsx filter second.
    EXPECT_EQ(saveDialog(),
        (SaveFileRequest { "Save File", "Excel Files (*.xls)|*.xls|Excel Workbook (*.xlsx)|*.xlsx|", home.string() }));
    fs::create_directory(home / "Documents");
    EXPECT_EQ(saveDialog().folder, (home / "Documents").string());

    fs::create_directory(folder / "plans");
    dialogs.expect(saveDialog(), (folder / "plans" / "plan.xls").string()).expect(kDone);
    save();
    // After a save into plans the dialog opens there; once plans is removed it falls back to
    // home's Documents.
    EXPECT_EQ(saveDialog().folder, (folder / "plans").string());
    fs::remove_all(folder / "plans");
    EXPECT_EQ(saveDialog().folder, (home / "Documents").string());
    ::setenv("HOME", userHome.c_str(), 1);
}

TEST_F(SaveResultsTest, TheXlsxFilterWritesTheWorkbookAsXlsx)
{
    // A real workbook is built and saved as xls at the workbook path, and its bytes are kept to
    // prove that the source is left untouched.
    engine::BuiltinApplication application;
    const std::unique_ptr<xl::Workbook> book = application.Workbooks()->Add();
    application.Range("B2")->setFormulaR1C1("Cash flow");
    book->SaveAs(workbook.string());
    const std::string xls = readText(workbook);
    const fs::path target = folder / "plan.xlsx";
    writeText(target, "last year's plan");

    // Filter index 1 picks the second filter, the xlsx one.
    dialogs.expect(saveDialog(), SaveFileAnswer { target.string(), 1 });
    dialogs.expect(overwriteQuestion(target), DialogAnswer::Yes).expect(kDone);
    save();

    EXPECT_EQ(readText(target).substr(0, 4), std::string("PK\x03\x04"));
    EXPECT_EQ(readText(workbook), xls);
    EXPECT_EQ(filesInFolder(), (Names { "qarnet12345678.xls", "plan.xlsx" }));
}

// Dialogs whose save dialog cannot be shown.
class BrokenSaveDialog : public ScriptedDialogs {
public:
    // Throws instead of answering, so saveResults must catch the failure itself.
    SaveFileAnswer askSavePath(const SaveFileRequest&) override
    {
        throw std::runtime_error("The save dialog cannot be shown.");
    }
};

TEST(SaveResultsDialogTest, AFailingDialogIsReportedAndDoneFollows)
{
    testing::TemporaryFolder folder;
    BrokenSaveDialog dialogs;
    dialogs.expectErrorReport("The save dialog cannot be shown.", errorlocation::Form2PushButton6Click, 100);
    dialogs.expect(kDone);

    // The overload without folder memory; the workbook was never written, so the folder must stay
    // empty.
    saveResults(dialogs, folder / "qarnet12345678.xls");

    EXPECT_TRUE(fs::is_empty(folder.path()));
}

} // namespace
} // namespace penmoor
