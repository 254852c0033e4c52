// The sheet builder writing the whole cash-flow sheet of each plan into the built-in
// spreadsheet application, in memory.
#include "bench/largeitemlist.h"
#include "bench/persize.h"
#include "model/windowplan.h"
#include "report/twelvemonthcashflow.h"
#include "spreadsheet/builtin/builtinapplication.h"

#include <utility>

namespace penmoor {
namespace {

// Only WriteCashFlowSheet is timed. The application, its new workbook and the plan read from the
// window are made afresh in every iteration with timing paused, because the builder takes the plan
// by move and writes into the workbook it is given.
void buildSheet(benchmark::State& state, const bench::PlanSize& size)
{
    bench::LargeItemList list(size.items);
    // Option3, with Text6 and Text7 holding the first and last year, sets up the window before
    // planFromWindow reads it.
    list.view.setOptionOn(OptionButton::Option3, true);
    list.view.setText(TextBox::Text6, std::to_string(size.firstYear));
    list.view.setText(TextBox::Text7, std::to_string(size.lastYear));
    engine::BuiltinApplicationFactory factory;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<xl::Application> application = factory.create();
        application->Workbooks()->Add();
        CashFlowPlan plan = planFromWindow(list.view, list.options);
        state.ResumeTiming();
        TwelveMonthCashFlow(*application, std::move(plan)).WriteCashFlowSheet();
    }
}

// The call runs during static initialisation; the flag exists only to give it a place to run.
[[maybe_unused]] const bool registered = bench::registerPerSize("BM_BuildSheet", buildSheet);

} // namespace
} // namespace penmoor
