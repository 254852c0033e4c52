/*
 * Builds the cash-flow sheet from its own copy of the plan, with an optional item list to update.
 * WriteCashFlowSheet computes the total column once and passes it to every helper. It numbers the
 * items' sheet rows before the item list, the rows and the working aids read them.
 */
#include "report/twelvemonthcashflow.h"

#include "model/options.h"
#include "model/palette.h"
#include "report/itemrows.h"
#include "report/periodcolumns.h"
#include "report/sheetheader.h"
#include "report/sheetstyling.h"
#include "report/sheetwriter.h"
#include "report/workingaids.h"

#include <utility>

namespace penmoor {

TwelveMonthCashFlow::TwelveMonthCashFlow(xl::Application& application, CashFlowPlan plan)
    : m_application(application)
    , m_plan(std::move(plan))
{
}

TwelveMonthCashFlow::TwelveMonthCashFlow(xl::Application& application, CashFlowPlan plan, Options& itemList)
    : TwelveMonthCashFlow(application, std::move(plan))
{
    m_itemList = &itemList;
}

void TwelveMonthCashFlow::WriteCashFlowSheet()
{
    SheetWriter sheet(m_application);

    markItemListIncluded();
    copyPalette(m_application, kPaletteColours);
    resetSheet(sheet);
    const int lastColumn = lastColumnOf(m_plan.periods);
    setSheetSizes(sheet, lastColumn);

    writeTitleBlock(sheet, lastColumn, m_plan.company);
    writePeriodHeader(sheet, m_plan.periods, lastColumn);

    // Must come before the calls that follow it and before addWorkingAids, since until it runs
    // each item's sheetRow is whatever the plan carried in.
    const int rowCount = numberItemRows(m_plan.items);
    passSheetRowsToItemList();
    // The frame returns the print area that SetupPage uses below.
    const std::string printArea = drawTableFrame(sheet, lastColumn, rowCount);
    writeItemRows(sheet, m_plan.items, lastColumn);

    sheet.SetupPage(printArea);
    sheet.Select("C5");
    addWorkingAids(sheet, m_plan.items, lastColumn);
}

void TwelveMonthCashFlow::markItemListIncluded()
{
    if (m_itemList == nullptr) {
        return;
    }
    for (int position = 1; position <= m_itemList->count(); ++position) {
        m_itemList->setIncluded(position, true);
    }
}

void TwelveMonthCashFlow::passSheetRowsToItemList()
{
    if (m_itemList == nullptr) {
        return;
    }
    // Position index + 1 in the list receives the row of the item at index, so the list and the
    // plan must share one order.
    for (std::size_t index = 0; index < m_plan.items.size(); ++index) {
        m_itemList->setSheetRow(static_cast<int>(index + 1), m_plan.items[index].sheetRow);
    }
}

} // namespace penmoor
