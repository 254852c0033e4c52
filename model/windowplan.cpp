/*
 * Builds the plan of a build from the window: the option group picks the period mode, then only
 * that mode's boxes are read, and the other PlanPeriods fields keep their starting values.
 */
#include "model/windowplan.h"

#include "model/numbertext.h"

namespace penmoor {

namespace {

double boxNumber(const MainWindowView& view, TextBox box)
{
    return numericValue(view.text(box));
}

int roundedBoxNumber(const MainWindowView& view, TextBox box)
{
    // Half to even: a box holding "4.5" gives 4, and "5.5" gives 6.
    return roundHalfToEven(boxNumber(view, box));
}

PlanPeriods periodsFromWindow(const MainWindowView& view)
{
    PlanPeriods periods;
    // Only one branch runs, so a box of another mode is never read, whatever its text.
    periods.mode = periodMode(view);
    switch (periods.mode) {
    case PeriodMode::ByYear:
        periods.firstYear = roundedBoxNumber(view, TextBox::Text2);
        periods.lastYear = roundedBoxNumber(view, TextBox::Text3);
        break;
    case PeriodMode::ByWeek:
        periods.weeks = roundedBoxNumber(view, TextBox::Text4);
        break;
    case PeriodMode::ByMonth:
        periods.firstMonthYear = boxNumber(view, TextBox::Text6);
        periods.lastMonthYear = boxNumber(view, TextBox::Text7);
        break;
    }
    return periods;
}

} // namespace

CashFlowPlan planFromWindow(const MainWindowView& view, const Options& options)
{
    return { view.text(TextBox::Text1), periodsFromWindow(view), options.items() };
}

} // namespace penmoor
