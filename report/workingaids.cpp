#include "report/workingaids.h"

#include "automation/contract/constants.h"
#include "report/columnletters.h"
#include "report/itemrows.h"
#include "report/sheetlayout.h"

#include <string>

namespace penmoor {

namespace {

constexpr int kNegativeColor = 3; // red in the sheet's palette

std::string block(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    return ColumnLetters(firstColumn) + std::to_string(firstRow) + ":" + ColumnLetters(lastColumn)
        + std::to_string(lastRow);
}

// Every total figure, from C to the total column, shows a value below 0 in red.
void markNegativeTotals(xl::Application& application, const std::vector<TemplateItem>& items, int lastColumn)
{
    for (const TemplateItem& item : items) {
        if (firstFormulaColumn(item) == 0) {
            continue;
        }
        const std::unique_ptr<xl::FormatCondition> condition
            = application.Range(block(kPreStartupColumn, item.sheetRow, lastColumn, item.sheetRow))
                  ->FormatConditions()
                  ->Add(xl::kConditionCellValue, xl::kOperatorLess, "=0");
        condition->Font()->setColorIndex(kNegativeColor);
    }
}

// The cells of an item row without a formula, from C up to the first formula (a section
// heading has none), with consecutive rows of the same width unlocked as one block.
void unlockEntryCells(xl::Application& application, const std::vector<TemplateItem>& items, int lastColumn)
{
    int runFirstRow = 0;
    int runLastRow = 0;
    int runLastColumn = 0;
    const auto unlockRun = [&] {
        if (runLastColumn >= kPreStartupColumn) {
            application.Range(block(kPreStartupColumn, runFirstRow, runLastColumn, runLastRow))->setLocked(false);
        }
    };
    for (const TemplateItem& item : items) {
        const int formulasFrom = firstFormulaColumn(item);
        const int lastEntry = item.section ? 0 : formulasFrom == 0 ? lastColumn : formulasFrom - 1;
        if (lastEntry == runLastColumn && item.sheetRow == runLastRow + 1) {
            runLastRow = item.sheetRow;
            continue;
        }
        unlockRun();
        runFirstRow = runLastRow = item.sheetRow;
        runLastColumn = lastEntry;
    }
    unlockRun();
}

} // namespace

void addWorkingAids(SheetWriter& sheet, const std::vector<TemplateItem>& items, int lastColumn)
{
    xl::Application& application = sheet.application();
    markNegativeTotals(application, items, lastColumn);
    unlockEntryCells(application, items, lastColumn);
    // The panes freeze at the active cell: C5, below the headings and right of the labels,
    // which is also where the sheet leaves the cursor.
    sheet.Select(ColumnLetters(kPreStartupColumn) + std::to_string(kHeaderRows + 1));
    application.ActiveWindow()->setFreezePanes(true);
}

} // namespace penmoor
