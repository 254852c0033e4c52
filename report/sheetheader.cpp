/*
 * Writes rows 2 and 4 of the cash-flow sheet: title, company name and column headings, then the
 * period start and one heading per period, shaped by the plan's period mode. Row 2's period label
 * and start value sit just left of and at lastColumn, the total column. Year and month headings
 * chain by formula from D4, which reads that start value, so editing it renumbers the whole row.
 */
#include "report/sheetheader.h"

#include "automation/contract/constants.h"
#include "model/numbertext.h"
#include "report/columnletters.h"
#include "report/sheetlayout.h"
#include "report/sheetlook.h"

namespace penmoor {

namespace {

constexpr char kMonthFormat[] = "mmm-yy";

// A bold heading cell; every cell of rows 2 and 4 but the title and the company name is one.
void putHeading(SheetWriter& sheet, const std::string& cell, const std::string& text)
{
    sheet.PutCell(cell, text, true);
    sheet.SetFont(kBold, kHeadingFontSize, xl::kColorIndexAutomatic);
}

// Aligns whatever the application has selected, not a named cell, so each call follows the
// putHeading whose cell it is meant to align.
void alignRight(SheetWriter& sheet)
{
    sheet.application().Selection()->setHorizontalAlignment(xl::kAlignRight);
}

std::string cellOf(int column, int row)
{
    return ColumnLetters(column) + std::to_string(row);
}

// D4 shows the start value of row 2, which lies lastColumn - 4 columns to its right.
std::string firstPeriodFormula(int lastColumn)
{
    // With lastColumn 16 this gives "=R[-2]C[12]": from D4, two rows up and twelve columns right,
    // which is P2.
    return "=R[-2]C[" + std::to_string(lastColumn - kFirstPeriodColumn) + "]";
}

void writeYearHeader(SheetWriter& sheet, const PlanPeriods& periods, int lastColumn)
{
    putHeading(sheet, cellOf(lastColumn - 1, 2), "Fiscal Period Begins:");
    alignRight(sheet);
    putHeading(sheet, cellOf(lastColumn, 2), std::to_string(periods.firstYear));
    putHeading(sheet, "D4", firstPeriodFormula(lastColumn));
    // Each later column adds 1 to its left neighbour. The loop stops before lastColumn, so the
    // total column keeps the "Total Item EST" heading that writeTitleBlock put there.
    for (int column = kFirstPeriodColumn + 1; column < lastColumn; ++column) {
        putHeading(sheet, cellOf(column, 4), "=RC[-1]+1");
    }
}

void writeMonthHeader(SheetWriter& sheet, const PlanPeriods& periods, int lastColumn)
{
    putHeading(sheet, cellOf(lastColumn - 1, 2), "Fiscal Year Begins:");
    alignRight(sheet);
    // Entered as a date: January 1st of the first year.
    putHeading(sheet, cellOf(lastColumn, 2), "1/1/" + numberText(periods.firstMonthYear));
    sheet.SetNumberFormat({}, kMonthFormat);
    putHeading(sheet, "D4", firstPeriodFormula(lastColumn));
    sheet.SetNumberFormat({}, kMonthFormat);
    for (int column = kFirstPeriodColumn + 1; column < lastColumn; ++column) {
        // The first day of the month after the one on the left.
        putHeading(sheet, cellOf(column, 4), "=DATE(YEAR(RC[-1]),MONTH(RC[-1])+1,1)");
        sheet.SetNumberFormat({}, kMonthFormat);
    }
}

void writeWeekHeader(SheetWriter& sheet, int lastColumn)
{
    putHeading(sheet, cellOf(lastColumn - 1, 2), "Fiscal Period Begins:");
    alignRight(sheet);
    putHeading(sheet, cellOf(lastColumn, 2), "Week 1");
    alignRight(sheet);
    // Week headings are plain text, not formulas, so this loop starts at D itself: column D gives
    // Week 1, E gives Week 2, and so on up to the column before the total.
    for (int column = kFirstPeriodColumn; column < lastColumn; ++column) {
        putHeading(sheet, cellOf(column, 4), "Week " + std::to_string(column - kFirstPeriodColumn + 1));
    }
}

} // namespace

void writeTitleBlock(SheetWriter& sheet, int lastColumn, const std::string& company)
{
    sheet.PutCell("B2", "Cash flow", true);
    sheet.SetFont(kBold, 19, kTitleColor);
    putHeading(sheet, "C4", "Pre-Startup EST");
    putHeading(sheet, cellOf(lastColumn, 4), "Total Item EST");
    sheet.PutCell("H2", company, true, CellEntry::Literal);
    sheet.SetFont(kBold, 12, xl::kColorIndexAutomatic);
}

void writePeriodHeader(SheetWriter& sheet, const PlanPeriods& periods, int lastColumn)
{
    // A mode outside these three cases writes no period start and no period headings, leaving rows
    // 2 and 4 with the title block alone.
    switch (periods.mode) {
    case PeriodMode::ByYear:
        writeYearHeader(sheet, periods, lastColumn);
        break;
    case PeriodMode::ByMonth:
        writeMonthHeader(sheet, periods, lastColumn);
        break;
    case PeriodMode::ByWeek:
        writeWeekHeader(sheet, lastColumn);
        break;
    }
}

} // namespace penmoor
