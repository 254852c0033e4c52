// The built workbook saved as .xls and opened by independent readers: xlrd reads the cells and
// formats the sheet shows, LibreOffice recalculates every formula from the file and must arrive
// at the cash-flow statement's totals.
#include "report/columnletters.h"
#include "tests/report/cashflowstatement.h"
#include "tests/report/sheetbuild.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/readers.h"

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor::test {
namespace {

using penmoor::testing::TemporaryFolder;

// A built sheet with numbers typed into every entry cell, saved as .xls, with the totals the
// statement expects.
struct SavedSheet {
    SheetBuild sheet;
    TemporaryFolder folder;
    std::filesystem::path file = folder.file("cashflow.xls");
    std::vector<ExpectedTotal> totals;

    SavedSheet(const std::function<void(SheetBuild&)>& setUp, int lastColumn)
    {
        setUp(sheet);
        sheet.build();
        CashFlowStatement statement(sheet.options, lastColumn);
        statement.typeEntries(*sheet.app);
        totals = statement.expectedTotals();
        sheet.app->ActiveWorkbook()->SaveAs(file.string());
    }
};

void defaultMonths(SheetBuild& sheet)
{
    sheet.byMonth("2031", "2031");
    sheet.company("Bäckerei Penrose & Söhne");
    sheet.options.InsertItem("=1+1", 4); // labels that must stay text in the file
    sheet.options.InsertItem("10%", 5);
}

std::string cellKey(const char* kind, int row, int column)
{
    return std::string(kind) + " 0 " + std::to_string(row - 1) + " " + std::to_string(column - 1);
}

// The cells themselves are read by xlrd at the file level and in penmoor-build's own workbooks;
// here, the look the builder gives them.
TEST(BuiltWorkbookInterop, XlrdReadsTheLook)
{
    PENMOOR_NEED_READER(xls::test::hasPythonModule("xlrd"), "python3-xlrd");
    SavedSheet saved(defaultMonths, 16);
    const auto facts = xls::test::xlrdFacts(saved.file);

    const std::string grid = "left=1:808080 right=1:808080 top=1:808080 bottom=1:808080";
    const std::vector<std::pair<std::string, std::string>> formats = {
        { cellKey("format", 2, 2), "font=417269616c/380/bold/upright/37525F fill=FFFFFF" }, // title
        { cellKey("format", 4, 3), "fill=CCFFCC " + grid + " align=center/center/wrap" }, // column heading
        { cellKey("format", 7, 2), "font=417269616c/180/bold/upright/auto fill=B1FFD1" }, // section heading
        { cellKey("format", 13, 2),
            "font=417269616c/180/bold/upright/auto fill=CCFFCC " + grid + " align=general/center/wrap" }, // total label
        { cellKey("format", 13, 16), "fill=E0FFD7 " + grid + " align=general/center/nowrap numfmt=232c232330" },
        { cellKey("format", 20, 5), "fill=FFFFFF " + grid + " align=general/center/nowrap numfmt=232c232330" },
    };
    for (const auto& [key, expected] : formats) {
        ASSERT_TRUE(facts.count(key)) << key;
        std::istringstream words(expected);
        for (std::string word; words >> word;) {
            EXPECT_NE((" " + facts.at(key) + " ").find(" " + word + " "), std::string::npos)
                << key << " lacks " << word << ": " << facts.at(key);
        }
    }

    // Heights in twips: header rows, a spacer, an item row, a total row.
    const std::vector<std::pair<int, int>> heights
        = { { 1, 225 }, { 2, 555 }, { 3, 75 }, { 4, 495 }, { 6, 160 }, { 10, 360 }, { 13, 480 } };
    for (const auto& [row, twips] : heights) {
        const std::string fact
            = facts.count("row 0 " + std::to_string(row - 1)) ? facts.at("row 0 " + std::to_string(row - 1)) : "";
        EXPECT_EQ(fact.substr(0, fact.find(' ')), std::to_string(twips)) << "row " << row;
    }
    // The print area: rows 1 to 55 (two below the last item row), columns A to P.
    ASSERT_TRUE(facts.count("name Print_Area"));
    EXPECT_TRUE(facts.at("name Print_Area").ends_with(" 0 0 54 0 15")) << facts.at("name Print_Area");
    for (const auto& [key, fact] : facts) {
        EXPECT_NE(key.rfind("merged", 0), 0u) << "no cell of the sheet is merged: " << key << " " << fact;
    }
}

// The headings frozen at C5, the entry cells unlocked, formulas, labels and headings locked.
TEST(BuiltWorkbookInterop, XlrdReadsTheFrozenHeadingsAndTheLocks)
{
    PENMOOR_NEED_READER(xls::test::hasPythonModule("xlrd"), "python3-xlrd");
    SavedSheet saved(defaultMonths, 16);
    const auto facts = xls::test::xlrdFacts(saved.file);
    EXPECT_EQ(facts.count("pane 0") ? facts.at("pane 0") : "(none)", "1 4 2 4 2 0");
    const std::pair<std::pair<int, int>, const char*> locks[] = { { { 5, 3 }, "locked=0" }, { { 10, 16 }, "locked=0" },
        { { 5, 4 }, "locked=1" }, { { 13, 3 }, "locked=1" }, { { 10, 2 }, "locked=1" }, { { 4, 3 }, "locked=1" } };
    for (const auto& [cell, lock] : locks) {
        const std::string key = cellKey("format", cell.first, cell.second);
        ASSERT_TRUE(facts.count(key)) << key;
        EXPECT_NE((facts.at(key) + " ").find(std::string(" ") + lock + " "), std::string::npos) << key;
    }
}

// LibreOffice's own results for the totals of the statement.
void expectRecalculatedTotals(const SavedSheet& saved, const std::map<std::string, std::string>& shown)
{
    for (const ExpectedTotal& total : saved.totals) {
        const auto found = shown.find(cellKey("value", total.row, total.column));
        ASSERT_NE(found, shown.end()) << "LibreOffice shows nothing in " << total.address;
        std::istringstream fact(found->second);
        std::string type;
        double value = 0;
        fact >> type >> value;
        EXPECT_EQ(value, total.value) << total.item << " in " << total.address << ": " << found->second;
    }
}

// With a thousand more expense lines, whose subtotal folds into a range.
TEST(BuiltWorkbookInterop, LibreOfficeRecalculatesTheStatementAndKeepsThePage)
{
    PENMOOR_NEED_READER(xls::test::hasProgram("soffice"), "LibreOffice (libreoffice-calc-nogui)");
    const auto thousandLines = [](SheetBuild& sheet) {
        defaultMonths(sheet);
        for (int line = 1; line <= 1000; ++line) {
            sheet.options.InsertItem("Expense " + std::to_string(line), 31);
        }
    };
    SavedSheet saved(thousandLines, 16);
    const auto shown = xls::test::libreOfficeFacts(saved.file, saved.folder.path());
    expectRecalculatedTotals(saved, shown);
    // Landscape A4 with the margins in inches, fitted to one page wide and one tall.
    EXPECT_EQ(shown.count("page 0") ? shown.at("page 0") : "(none)",
        "margin-bottom=0.5in margin-left=0.7in margin-right=0.7in margin-top=0.5in "
        "page-height=8.2681in page-width=11.6929in print-orientation=landscape scale-to-X=1 "
        "scale-to-Y=1");
}

// The plan over one year and over ten, in both formats, as LibreOffice shows it: the headings
// frozen; with expenses typed in, a negative cash position red and the positive totals not; and
// once the sheet is protected, the entry cells still take numbers while formulas and labels
// refuse them.
TEST(BuiltWorkbookInterop, LibreOfficeFreezesMarksAndProtectsThePlan)
{
    PENMOOR_NEED_READER(
        xls::test::hasProgram("soffice") && xls::test::hasPythonModule("uno"), "LibreOffice with python3-uno");
    const std::pair<const char*, xl::FileFormat> formats[]
        = { { "plan.xls", xl::FileFormat::Excel8 }, { "plan.xlsx", xl::FileFormat::OpenXmlWorkbook } };
    for (const auto& [lastYear, lastColumn] : { std::pair { "2031", 16 }, std::pair { "2040", 124 } }) {
        for (const auto& [name, format] : formats) {
            SheetBuild sheet;
            sheet.byMonth("2031", lastYear);
            sheet.build();
            TemporaryFolder folder;
            const std::filesystem::path file = folder.file(name);
            sheet.app->ActiveWorkbook()->SaveAs(file.string(), format);
            const std::string lastMonth = ColumnLetters(lastColumn - 1);
            const auto facts = xls::test::libreOfficeViewAids(file, folder.path(),
                { "--type", "C15=1000", "D8=50", "--show", "C43", lastMonth + "43", "D12", "C36", "D11", "--edit",
                    "C15", "C5", lastMonth + "51", "D5", "C43", "B8" });
            const auto fact
                = [&](const std::string& key) { return facts.count(key) ? facts.at(key) : std::string("(none)"); };
            const std::string at = std::string(name) + " to " + lastYear + ": ";
            EXPECT_EQ(fact("frozen"), "C5") << at;
            for (const std::string& cell : { std::string("C43"), lastMonth + "43", std::string("D12") }) {
                EXPECT_EQ(fact("shown " + cell), "FF0000") << at << cell;
            }
            for (const char* cell : { "C36", "D11" }) {
                EXPECT_THAT(fact(std::string("shown ") + cell), ::testing::AnyOf("auto", "000000")) << at << cell;
            }
            for (const std::string& cell : { std::string("C15"), std::string("C5"), lastMonth + "51" }) {
                EXPECT_EQ(fact("edit " + cell), "taken") << at << cell;
            }
            for (const char* cell : { "D5", "C43", "B8" }) {
                EXPECT_EQ(fact(std::string("edit ") + cell), "refused") << at << cell;
            }
        }
    }
}

} // namespace
} // namespace penmoor::test
