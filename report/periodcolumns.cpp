#include "report/periodcolumns.h"

#include "model/numbertext.h"
#include "report/columnletters.h"
#include "report/sheetlayout.h"

#include <algorithm>

namespace penmoor {

namespace {

constexpr int kMonthsPerYear = 12;
// One year of months fills D to O, so its total column is P.
constexpr int kMonthTotalColumn = 16;

int bounded(double column)
{
    return static_cast<int>(std::clamp(column, 0.0, kLastLetteredColumn + 1.0));
}

} // namespace

int lastColumnOf(const PlanPeriods& periods)
{
    // One column per period from D on, then the total column. Months are counted in floating
    // point, as the years they come from may have fractions.
    switch (periods.mode) {
    case PeriodMode::ByYear:
        return bounded(static_cast<double>(periods.lastYear) - periods.firstYear + 1 + kFirstPeriodColumn);
    case PeriodMode::ByWeek:
        return bounded(static_cast<double>(periods.weeks) + kFirstPeriodColumn);
    case PeriodMode::ByMonth:
        break;
    }
    return bounded(
        roundHalfToEven((periods.lastMonthYear - periods.firstMonthYear) * kMonthsPerYear + kMonthTotalColumn));
}

} // namespace penmoor
