#include "spreadsheet/builtin/builtinapplication.h"
#include "tests/automation/buildfixture.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/xls/files.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;
using testing::BuildFixture;
using xls::test::folderContents;

// What a build leaves behind, read back from the files and the windows it handed them to.
class GenerateReport0Test : public BuildFixture {
protected:
    // The saved workbook, opened by an application of its own.
    std::unique_ptr<xl::Workbook> openSaved(const fs::path& path)
    {
        reader.Workbooks()->Open(path.string());
        return reader.ActiveWorkbook();
    }
    std::string text(const char* cell) { return reader.Range(cell)->FormulaR1C1(); }

    engine::BuiltinApplication reader;
};

TEST_F(GenerateReport0Test, SavesTheSheetAndHandsItsPictureToThePreview)
{
    driver.GenerateReport0();

    // The workbook: one sheet, the one-year By Month sheet of the default list, saved with the
    // cursor on C5.
    const std::unique_ptr<xl::Workbook> saved = openSaved(temporaryWorkbook());
    ASSERT_EQ(saved->Sheets()->count(), 1);
    EXPECT_EQ(saved->Sheets()->Item(1)->Name(), "CashFlow");
    EXPECT_EQ(text("B2"), "Cash flow");
    EXPECT_EQ(reader.Range("D4")->Value(), xl::Value(41275.0)); // January 2013
    EXPECT_EQ(text("P4"), "Total Item EST");
    EXPECT_EQ(text("B5"), "Cash on Hand (beginning of month)");
    EXPECT_EQ(reader.ActiveCell()->Address(), "$C$5");

    // The files: the workbook stays for the preview; the picture travels in memory.
    EXPECT_EQ(folderContents(temporaryFolder.path()), (std::vector<std::string> { "qarnet55555555.xls" }));

    // The windows: the hourglass while the preview is made, the picture of the used range A1:P53
    // (the test renderer draws 2 x 2 pixels a cell), then the preview instead of the main window.
    EXPECT_EQ(windowLog,
        (std::vector<std::string> { "pointer 11", "pointer 0", "preview picture 32x106",
            "preview path qarnet55555555.xls", "preview show", "hide" }));
    EXPECT_EQ(preview.tempWorkbookPath, temporaryWorkbook());
    EXPECT_TRUE(driver.sharedApplication().isEmpty());
}

TEST_F(GenerateReport0Test, WithoutASpreadsheetApplicationReportsEachLaterStepAndStillOpensThePreview)
{
    factory.recorder().failing.insert("create");
    const auto missing = [](const char* what) {
        return "The " + std::string(what) + " is not available, because the step that was to provide it failed.";
    };
    const std::string application = missing("spreadsheet application");
    const std::vector<std::pair<int, std::string>> reports = {
        { 102, "create failed on purpose." },
        { 104, application },
        { 106, application },
        { 108, application },
        { 110, application },
        { 112, application },
        { 114, application },
        { 116, application },
        { 118, application },
        { 122, application },
        { 124, application },
        { 126, application },
        { 128, application },
        { 130, application },
        { 132, application },
        { 134, application },
        { 136, application },
        { 138, application },
        { 142, missing("build workbook") },
        { 144, application },
        { 146, missing("build workbook") },
        { 148, application },
        { 152, missing("temporary workbook") },
        { 156, missing("second spreadsheet application") },
        { 160, missing("reopened workbook") },
        { 162, missing("second spreadsheet application") },
        { 164, missing("reopened workbook") },
        { 166, missing("second spreadsheet application") },
        { 170, missing("sheet picture") },
    };
    for (const auto& [line, description] : reports) {
        dialogs.expectErrorReport(description, errorlocation::GenerateReport0, line);
    }

    driver.GenerateReport0();

    const auto& first = std::get<MessageRequest>(dialogs.log().at(0));
    EXPECT_EQ(first.text,
        std::string(
            "create failed on purpose.\r\nin Quarrytab11/7/2013.TwelveMonthCashFlow.GenerateReport0 at line 102\r\r")
            + testing::screenshotRequest());
    // The claim that no save filled is gone, and so is its name: the preview gets no path, so
    // neither saving the results nor "< Back" can reach a file that someone else may put
    // under that name later.
    EXPECT_EQ(
        windowLog, (std::vector<std::string> { "pointer 11", "pointer 0", "preview path ", "preview show", "hide" }));
    EXPECT_TRUE(fs::is_empty(temporaryFolder.path()));
    EXPECT_TRUE(driver.sharedApplication().isEmpty());
}

TEST_F(GenerateReport0Test, AFailureInsideTheSheetBuilderIsReportedAtItsCallAndTheBuildGoesOn)
{
    // By Month from an empty first year asks for far more columns than a sheet has: the first
    // width beyond column IV is refused.
    view.setText(TextBox::Text6, "");
    dialogs.expectErrorReport("The address \"IW:IW\" is outside the sheet (columns A to IV, rows 1 to 65536).",
        errorlocation::GenerateReport0, 124);
    // The builder stopped before writing below row 1, so there is no picture to show.
    dialogs.expectErrorReport("The sheet has nothing below its first row, so there is no picture of it.",
        errorlocation::GenerateReport0, 170);

    driver.GenerateReport0();

    // Every later step ran: the workbook was saved with the build's own selection, reopened and
    // handed over.
    const std::unique_ptr<xl::Workbook> saved = openSaved(temporaryWorkbook());
    EXPECT_EQ(saved->Sheets()->Item(1)->Name(), "CashFlow");
    EXPECT_EQ(reader.ActiveCell()->Address(), "$C$5");
    EXPECT_EQ(windowLog,
        (std::vector<std::string> {
            "pointer 11", "pointer 0", "preview path qarnet55555555.xls", "preview show", "hide" }));
}

} // namespace
} // namespace penmoor
