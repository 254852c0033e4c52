/*
 * Checks the cash-flow sheet that SheetBuild writes into the built-in spreadsheet application by
 * reading cells back: entries as R1C1 formulas or constants, values, formats, locks, widths, the
 * palette and the print area. Each test sets the period and item list on a fresh harness, calls
 * build once and then inspects cells. valueKey flattens a cell value to short text, so tables of
 * expected cells can be written as strings. The failure tests rely on the build ending at its
 * first error and leaving what it already wrote in place.
 */
#include "automation/contract/error.h"
#include "model/palette.h"
#include "report/columnletters.h"
#include "tests/report/sheetbuild.h"
#include "tests/support/errortext.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace penmoor::test {
namespace {

// The serial number of the first day of a month in the 1900 date system, worked out with the
// standard calendar rather than with the engine's own date code.
double firstOfMonthSerial(int year, int month)
{
    using namespace std::chrono;
    // Day 1 of the month as sys_days; serials count days from 30 December 1899, so 1 January 2020
    // gives 43831.
    const sys_days day = std::chrono::year { year } / std::chrono::month { static_cast<unsigned>(month) } / 1;
    return (day - sys_days { 1899y / December / 30 }).count();
}

// Numbers become their integer part, so a year 2021.0 reads "2021"; text is quoted so the text
// "2020" differs from the number 2020; an empty cell reads "empty" and any other alternative
// "other".
std::string valueKey(const xl::Value& value)
{
    if (const auto* number = std::get_if<double>(&value)) {
        return std::to_string(static_cast<long>(*number));
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return "\"" + *text + "\"";
    }
    return std::holds_alternative<std::monostate>(value) ? "empty" : "other";
}

// One expected cell: its address, what FormulaR1C1 reads back, and the valueKey of its value.
struct Expected {
    std::string cell;
    std::string entry;
    std::string value;
};

// A named period setup and the cells it must produce; what is printed with each failed
// expectation.
struct HeaderCase {
    const char* what;
    std::function<void(SheetBuild&)> setUp;
    std::vector<Expected> cells;
};

TEST(PeriodHeader, EachModeAtItsEdges)
{
    // In the year case D4 links to the start year in H2 (R[-2]C[4] from D4 is row 2, column H) and
    // each later year adds one to its left neighbour; in both cases the total column follows
    // straight after the last period.
    const std::vector<HeaderCase> cases = {
        { "four years put the first year over the company name",
            [](SheetBuild& s) {
                s.byYear("2020", "2023");
                s.company("Penrose Bakery");
            },
            { { "G2", "Fiscal Period Begins:", "\"Fiscal Period Begins:\"" }, { "H2", "2020", "2020" },
                { "D4", "=R[-2]C[4]", "2020" }, { "E4", "=RC[-1]+1", "2021" }, { "G4", "=RC[-1]+1", "2023" },
                { "H4", "Total Item EST", "\"Total Item EST\"" } } },
        { "a hundred weeks", [](SheetBuild& s) { s.byWeek("100"); },
            { { "CY2", "Fiscal Period Begins:", "\"Fiscal Period Begins:\"" }, { "CZ2", "Week 1", "\"Week 1\"" },
                { "D4", "Week 1", "\"Week 1\"" }, { "CY4", "Week 100", "\"Week 100\"" },
                { "CZ4", "Total Item EST", "\"Total Item EST\"" } } },
    };
    // A fresh harness per case keeps one case's settings out of the next.
    for (const HeaderCase& c : cases) {
        SheetBuild sheet;
        c.setUp(sheet);
        sheet.build();
        for (const Expected& cell : c.cells) {
            EXPECT_EQ(sheet.entry(cell.cell), cell.entry) << c.what << ", " << cell.cell;
            EXPECT_EQ(valueKey(sheet.value(cell.cell)), cell.value) << c.what << ", " << cell.cell;
        }
    }
}

TEST(PeriodHeader, MonthsOverTenYearsFollowEachOtherUpToColumnEF)
{
    SheetBuild sheet;
    sheet.byMonth("2020", "2030");
    sheet.build();

    ASSERT_EQ(sheet.entry("EF4"), "Total Item EST");
    EXPECT_EQ(sheet.entry("EE2"), "Fiscal Year Begins:");
    // From D4, two rows up and 132 columns right is EF2, the cell after the "Fiscal Year Begins:"
    // label in EE2.
    EXPECT_EQ(sheet.entry("D4"), "=R[-2]C[132]");
    // Columns 4 to 135 are D to EE, 132 months; column 4 + k holds month k counted from January
    // 2020, so EE (k = 131) is 2020 + 10 years, month 12, December 2030.
    for (int column = 4; column <= 135; ++column) {
        const int month = column - 4;
        const std::string cell = ColumnLetters(column) + "4";
        EXPECT_EQ(sheet.value(cell), xl::Value(firstOfMonthSerial(2020 + month / 12, month % 12 + 1))) << cell;
        EXPECT_EQ(sheet.app->Range(cell)->NumberFormat(), "mmm-yy") << cell;
        EXPECT_EQ(sheet.app->Range(cell)->ColumnWidth(), 8.33) << cell;
    }
    EXPECT_EQ(sheet.app->Range("EF1")->ColumnWidth(), 9.17);
    // The print area ends at the total column EF.
    EXPECT_EQ(sheet.app->ActiveSheet()->PageSetup()->PrintArea(), "$A$1:$EF$53");
}

TEST(TotalRows, TheOpeningCashIsCarriedOverWhereverItsItemStands)
{
    SheetBuild sheet;
    sheet.byYear("2031", "2031");
    // Position 0 puts Notes first, in row 5, and moves the opening cash item down to row 6.
    sheet.options.InsertItem("Notes", 0); // nothing was selected in the editor
    sheet.build();

    EXPECT_EQ(sheet.entry("B5"), "Notes");
    EXPECT_EQ(sheet.entry("D5"), "");
    EXPECT_EQ(sheet.app->Range("B5")->Font()->FontStyle(), "Regular");
    EXPECT_EQ(sheet.entry("B6"), "Cash on Hand (beginning of month)");
    EXPECT_EQ(sheet.entry("C6"), "");
    // The opening cash formula follows its item: from row 6, R[38]C[-1] is row 44, the
    // end-of-month cash position, one column left, so D6 reads C44 and E6 reads D44.
    EXPECT_EQ(sheet.entry("D6"), "=R[38]C[-1]");
    EXPECT_EQ(sheet.entry("E6"), "=R[38]C[-1]");
    EXPECT_EQ(sheet.entry("B44"), "Cash Position (end of month)");
}

// Default list by month over a year: the opening cash in row 5, totals in rows 11, 12, 36, 42
// and 43, section headings in rows 7, 14 and 45, every other item row an entry row.
TEST(WorkingAids, FreezeTheHeadingsMarkNegativeTotalsAndUnlockTheEntryCells)
{
    SheetBuild sheet;
    sheet.byMonth("2031", "2031");
    sheet.build();
    xl::Application& app = *sheet.app;

    EXPECT_TRUE(app.ActiveWindow()->FreezePanes());
    EXPECT_EQ(app.Selection()->Address(), "$C$5");
    // Entry cells in the first and last period columns, C and P, are unlocked in each section.
    for (const char* cell : { "C5", "C8", "P10", "C15", "P41", "C46", "P51" }) {
        EXPECT_FALSE(app.Range(cell)->Locked()) << cell;
    }
    // The opening cash, totals, headings, labels in B, the column Q after the periods and row 52
    // stay locked.
    for (const char* cell : { "D5", "P5", "C11", "P12", "C36", "C42", "P43", "C7", "B8", "Q8", "C52" }) {
        EXPECT_TRUE(app.Range(cell)->Locked()) << cell;
    }
    // Each of these rows has exactly one conditional format; entry row 8 has none.
    for (const int row : { 5, 11, 12, 36, 42, 43 }) {
        const std::string total = "C" + std::to_string(row) + ":P" + std::to_string(row);
        EXPECT_EQ(app.Range(total)->FormatConditions()->count(), 1) << total;
    }
    EXPECT_EQ(app.Range("C8:P8")->FormatConditions()->count(), 0);
}

TEST(Palette, IsTheWorkbooksWhateverItWasBefore)
{
    SheetBuild sheet;
    const std::unique_ptr<xl::Workbook> workbook = sheet.app->ActiveWorkbook();
    // Two palette entries are changed before the build, so the check shows the build overwrites
    // them.
    workbook->setColors(2, 0x000000);
    workbook->setColors(55, 0x0000FF);
    sheet.build();
    // Colour indexes run from 1 to 56 while kPaletteColours is zero-based, hence k - 1.
    for (int k = 1; k <= 56; ++k) {
        EXPECT_EQ(workbook->Colors(k), kPaletteColours[static_cast<std::size_t>(k - 1)].value()) << k;
    }
}

// Labels that look like formulas, numbers or dates stay text; a leading underscore is dropped.
TEST(Build, MarksEveryItemIncludedAndWritesItsLabelAsText)
{
    SheetBuild sheet;
    // A company name that looks like a percentage must come back in H2 as the text "10%", not as a
    // number.
    sheet.company("10%");
    for (const char* label : { "=1+1", "1-2", "2013", "1/1/2013", "_X" }) {
        sheet.options.InsertItem(label, 9);
    }
    sheet.options.TakeListMarks(); // only the selected entry's item is included now
    sheet.build();
    // Positions are one-based, from 1 to count() inclusive.
    for (int position = 1; position <= sheet.options.count(); ++position) {
        const TemplateItem& item = sheet.options.item(position);
        EXPECT_TRUE(item.included) << position;
        // Only one leading underscore is dropped, so "_X" is expected as "X".
        const std::string label = item.name.front() == '_' ? item.name.substr(1) : item.name;
        EXPECT_EQ(sheet.value("B" + std::to_string(item.sheetRow)), xl::Value(label)) << position;
    }
    EXPECT_EQ(sheet.value("H2"), xl::Value(std::string("10%")));
}

// The first failure ends the build and reaches the caller; what was written stays.
TEST(Build, StopsAtAColumnBeyondTheSheetWithWhatWasWrittenLeft)
{
    SheetBuild sheet;
    sheet.byMonth("2000", "2030"); // 376 columns, the sheet has 256
    // IW is column 257, the first past the sheet's last column IV, and the failure text names it.
    EXPECT_THAT(failure([&] { sheet.build(); }), ::testing::HasSubstr("IW"));
    // Column widths up to IV and the fill of A1 were set before the failure and remain.
    EXPECT_EQ(sheet.app->Range("IV1")->ColumnWidth(), 8.33);
    EXPECT_EQ(sheet.app->Range("A1")->Interior()->ColorIndex(), 2);
    EXPECT_EQ(sheet.entry("B2"), ""); // the title block comes after the widths
    // Items are marked included before any writing, but none was given a sheet row, so sheetRow is
    // still 0.
    EXPECT_TRUE(sheet.options.item(1).included);
    EXPECT_EQ(sheet.options.item(1).sheetRow, 0);
}

TEST(Build, StopsAtALabelTheApplicationRefuses)
{
    SheetBuild sheet;
    sheet.byYear("2031", "2031");
    // A 40000-character label that the application refuses ends the build with xl::Error.
    sheet.options.InsertItem(std::string(40000, 'x'), 9);
    EXPECT_THROW(sheet.build(), xl::Error);
    // B15 was written before the failure and B16 and B17 were not, although row 17 already has its
    // height.
    EXPECT_EQ(sheet.entry("B15"), "Purchases (merchandise)");
    EXPECT_EQ(sheet.entry("B16"), "");
    EXPECT_EQ(sheet.entry("B17"), "");
    EXPECT_EQ(sheet.app->Range("A17")->RowHeight(), 12.75);
    // The frame was drawn, the page was never set up.
    EXPECT_EQ(sheet.app->Range("C17")->NumberFormat(), "#,##0");
    EXPECT_EQ(sheet.app->ActiveSheet()->PageSetup()->PrintArea(), "");
}

} // namespace
} // namespace penmoor::test
