// The built workbook saved as .xlsx beside its .xls: openpyxl reads the package, the cells, the
// look and the page; LibreOffice and Gnumeric recalculate both files to the same values.
#include "tests/report/cashflowstatement.h"
#include "tests/report/sheetbuild.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/xls/files.h"
#include "tests/support/xls/readers.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

namespace penmoor::test {
namespace {

namespace fs = std::filesystem;
namespace reader = xls::test;
using penmoor::testing::TemporaryFolder;
using Facts = std::map<std::string, std::string>;

// A built sheet with numbers typed into every entry cell.
struct BuiltSheet {
    // The sheet under test; `save` writes out its application's active workbook, so the
    // constructor must have built it first.
    SheetBuild sheet;
    // Every file this sheet saves goes here, and the LibreOffice reader is also given this
    // folder's path as its working folder.
    TemporaryFolder folder;

    // `setUp` runs first so that `build` sees the chosen period and edits. The entry numbers are
    // typed last, into the built sheet, for columns up to `lastColumn`.
    BuiltSheet(const std::function<void(SheetBuild&)>& setUp, int lastColumn)
    {
        setUp(sheet);
        sheet.build();
        CashFlowStatement(sheet.options, lastColumn).typeEntries(*sheet.app);
    }

    // Saving the same built sheet under two names lets a test compare two writes of one workbook,
    // or the .xls and .xlsx of it, side by side in one folder.
    fs::path save(const std::string& name, xl::FileFormat format)
    {
        const fs::path file = folder.file(name);
        sheet.app->ActiveWorkbook()->SaveAs(file.string(), format);
        return file;
    }
};

// One year by month, with text edits. The company name has non-ASCII letters and an ampersand. One
// item has leading blanks and another looks like a formula; they are inserted at positions 4 and
// 5, and the openpyxl test expects both as plain strings in B10 and B11.
void editedMonths(SheetBuild& sheet)
{
    sheet.byMonth("2031", "2031");
    sheet.company("Bäckerei Penrose & Söhne");
    sheet.options.InsertItem("  Grants (leading blanks)", 4);
    sheet.options.InsertItem("=1+1", 5);
}

// Gives "(none)" for a missing key, so a failed comparison prints the missing fact instead of
// throwing as `at()` would.
std::string fact(const Facts& facts, const std::string& key)
{
    const auto found = facts.find(key);
    return found == facts.end() ? "(none)" : found->second;
}

// Each blank-separated word of `expected` must appear as a whole word in the fact, in any order.
// Padding both texts with a blank lets the first and last words match and stops a word matching
// inside a longer one. For example, with fact "a b=1 c" the word "b=1" is found as " b=1 " in " a
// b=1 c ".
void expectWords(const Facts& facts, const std::string& key, const std::string& expected)
{
    std::istringstream words(expected);
    for (std::string word; words >> word;) {
        EXPECT_NE((" " + fact(facts, key) + " ").find(" " + word + " "), std::string::npos)
            << key << " lacks " << word << ": " << fact(facts, key);
    }
}

TEST(XlsxInterop, OpenpyxlReadsTheWorkbookAsBuilt)
{
    PENMOOR_NEED_READER(reader::hasPythonModule("openpyxl"), "python3-openpyxl");
    BuiltSheet built(editedMonths, 16);
    xl::Application& app = *built.sheet.app;
    // The formula is in column R, the 18th column, so RC[-17] lands on column A. openpyxl must
    // therefore show the three references as $A$1, R59 and A60.
    app.Range("R60")->setFormulaR1C1("=R1C1+R[-1]C+RC[-17]");
    // IV is the last column, so RC[1] points past the sheet's edge and the formula is expected as
    // #REF!.
    app.Range("IV61")->setFormulaR1C1("=RC[1]");
    app.Range("R62:T63")->Select();
    app.Selection()->Merge();

    ::unsetenv("SOURCE_DATE_EPOCH");
    // Two saves made without SOURCE_DATE_EPOCH are expected to give identical bytes.
    const fs::path first = built.save("first.xlsx", xl::FileFormat::OpenXmlWorkbook);
    EXPECT_EQ(reader::readFile(first), reader::readFile(built.save("second.xlsx", xl::FileFormat::OpenXmlWorkbook)));
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    // This save is made while SOURCE_DATE_EPOCH is set, so the "created" stamp checked below is
    // the one that epoch gives. The variable is unset straight after so that no other save sees
    // it.
    const Facts facts = reader::openpyxlFacts(built.save("plan.xlsx", xl::FileFormat::OpenXmlWorkbook));
    ::unsetenv("SOURCE_DATE_EPOCH");

    EXPECT_EQ(fact(facts, "package"), "ok");
    EXPECT_EQ(fact(facts, "created"), "2023-11-14T22:13:20");
    EXPECT_EQ(fact(facts, "normal"), "Arial/10");
    EXPECT_EQ(fact(facts, "cell 0 B2"), "s 'Cash flow'");
    EXPECT_EQ(fact(facts, "cell 0 B10"), "s '  Grants (leading blanks)'");
    EXPECT_EQ(fact(facts, "cell 0 B11"), "s '=1+1'");
    EXPECT_EQ(fact(facts, "cell 0 R60"), "f '=$A$1+R59+A60'");
    EXPECT_EQ(fact(facts, "cell 0 IV61"), "f '=#REF!'");
    EXPECT_TRUE(facts.count("merged 0 R62:T63"));
    // Formatted columns reach XFD, but the used range is that of the cells.
    EXPECT_EQ(fact(facts, "dimension 0"), "B1:IV63");

    // The thin grey border on all four sides that the entry and total cells share; it is appended
    // to their expected words.
    const std::string grid = "left=thin:808080 right=thin:808080 top=thin:808080 bottom=thin:808080";
    expectWords(facts, "format 0 B2", "font=Arial/19/bold/upright/37525F");
    expectWords(facts, "format 0 C4", "fill=CCFFCC align=center/center/wrap " + grid);
    expectWords(facts, "format 0 B7", "font=Arial/9/bold/upright/auto fill=B1FFD1");
    expectWords(facts, "format 0 P13", "fill=E0FFD7 numfmt=#,##0 align=general/center/nowrap " + grid);
    expectWords(facts, "format 0 E20", "font=Arial/10/regular/upright/auto fill=FFFFFF numfmt=#,##0 " + grid);
    for (const auto& [row, height] : std::map<int, std::string> {
             { 1, "11.25" }, { 2, "27.75" }, { 3, "3.75" }, { 4, "24.75" }, { 6, "8" }, { 10, "18" }, { 13, "24" } }) {
        EXPECT_EQ(fact(facts, "row 0 " + std::to_string(row)), height) << "row " << row;
    }
    // Frozen headings, the red of a negative total, entry cells unlocked and formulas locked.
    EXPECT_EQ(fact(facts, "freeze 0"), "C5");
    EXPECT_EQ(fact(facts, "condition 0 C13:P13"), "cellIs lessThan 0 FF0000");
    expectWords(facts, "format 0 E20", "locked=0");
    expectWords(facts, "format 0 P13", "locked=1");
    // Widths in characters with the file format's padding of five pixels.
    EXPECT_EQ(fact(facts, "column 0 A"), "1.71094");
    EXPECT_EQ(fact(facts, "column 0 B"), "32.7109");
    // The area ends at column P, the 16th column, which is the `lastColumn` this sheet was built
    // with.
    EXPECT_EQ(fact(facts, "name Print_Area"), "0 ['$A$1:$P$55']");
    // The header and footer margins of 0 as the closest value the library writes.
    EXPECT_EQ(fact(facts, "page 0"),
        "orientation=landscape paper=9 fit=NonexNone fitToPage=1 margins=0.7/0.7/0.5/0.5/0.001/0.001");
}

// Every value LibreOffice shows after recalculation, by cell.
Facts recalculatedValues(const fs::path& file, const fs::path& folder)
{
    Facts values;
    for (const auto& [key, value] : reader::libreOfficeFacts(file, folder)) {
        // Only keys starting with "value " are kept, so the comparison covers cell values alone.
        if (key.starts_with("value ")) {
            values[key] = value;
        }
    }
    return values;
}

// The sheet as Gnumeric shows it after recalculating every formula, as text.
std::string gnumericText(const fs::path& file)
{
    // Both files of a case are named "plan", so the .xls and .xlsx runs write the same .csv. Each
    // call reads it back before the next conversion overwrites it.
    const fs::path csv = fs::path(file).replace_extension(".csv");
    // The sheet is recalculated and exported as text separated by "|", with raw values and no
    // quoting, so the two outputs can be compared as strings.
    const auto result = reader::runCommand({ "ssconvert", "--recalc", "--export-type=Gnumeric_stf:stf_assistant", "-O",
        "separator=| format=raw quoting-mode=never", file.string(), csv.string() });
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::ostringstream text;
    text << std::ifstream(csv).rdbuf();
    return text.str();
}

TEST(XlsxInterop, RecalculatedValuesEqualThoseOfTheXls)
{
    PENMOOR_NEED_READER(reader::hasProgram("soffice"), "LibreOffice (libreoffice-calc-nogui)");
    PENMOOR_NEED_READER(reader::hasProgram("ssconvert"), "ssconvert (gnumeric)");
    // Each case pairs a setUp with the last column given to the entries: a year by month, the same
    // year with text edits, eleven years, and weeks.
    const std::vector<std::pair<std::function<void(SheetBuild&)>, int>> cases {
        { [](SheetBuild& sheet) { sheet.byMonth("2031", "2031"); }, 16 },
        { editedMonths, 16 },
        { [](SheetBuild& sheet) { sheet.byYear("1990", "2000"); }, 15 },
        { [](SheetBuild& sheet) { sheet.byWeek("5"); }, 9 },
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        BuiltSheet built(cases[index].first, cases[index].second);
        const fs::path xls = built.save("plan.xls", xl::FileFormat::Excel8);
        const fs::path xlsx = built.save("plan.xlsx", xl::FileFormat::OpenXmlWorkbook);
        // The .xls values are the reference. Requiring more than 100 of them keeps two empty maps
        // from passing the comparison.
        const Facts expected = recalculatedValues(xls, built.folder.path());
        EXPECT_GT(expected.size(), 100u) << "case " << index;
        EXPECT_EQ(recalculatedValues(xlsx, built.folder.path()), expected) << "case " << index;
        EXPECT_EQ(gnumericText(xlsx), gnumericText(xls)) << "case " << index;
    }
}

} // namespace
} // namespace penmoor::test
