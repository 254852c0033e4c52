#pragma once

#include "automation/contract/application.h"
#include "model/cashflowplan.h"

namespace penmoor {

class Options;

// The cash-flow sheet builder. Constructed for one build with the spreadsheet application of
// that build and the plan to write; a build of the program's item list (the one the plan's
// items were copied from) passes that list too. Application and item list must outlive it:
//
//     TwelveMonthCashFlow(application, planFromWindow(view, options), options).WriteCashFlowSheet();
class TwelveMonthCashFlow {
public:
    TwelveMonthCashFlow(xl::Application& application, CashFlowPlan plan);
    TwelveMonthCashFlow(xl::Application& application, CashFlowPlan plan, Options& itemList);

    // Writes the whole cash-flow sheet into the active sheet of the application's active
    // workbook: palette, an emptied Arial sheet, sizes, title block, period header, the table
    // frame, one row per item with the totals' formulas, and a one-page landscape A4 page setup;
    // leaves C5 selected. In the item list, if given, it marks every item included when it
    // starts, and gives each item its sheet row before the rows are written.
    //
    // It has no error handling of its own: the first failure (xl::Error from the application,
    // or an item list whose totals name no item) ends it and reaches the caller, with what was
    // written so far left on the sheet.
    void WriteCashFlowSheet();

private:
    void markItemListIncluded();
    void passSheetRowsToItemList();

    xl::Application& m_application;
    CashFlowPlan m_plan;
    Options* m_itemList = nullptr;
};

} // namespace penmoor
