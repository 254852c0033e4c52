#pragma once

#include "model/templateitem.h"

#include <string>
#include <vector>

namespace penmoor {

enum class PeriodMode { ByYear, ByMonth, ByWeek };

// The periods of the sheet's columns. Only the numbers of the mode count; the others stay 0.
struct PlanPeriods {
    PeriodMode mode = PeriodMode::ByMonth;
    int firstYear = 0; // By Year
    int lastYear = 0; // By Year
    int weeks = 0; // By Week
    // By Month: the years may carry fractions, which count as months and show in the start date.
    double firstMonthYear = 0;
    double lastMonthYear = 0;
};

// Everything a cash-flow sheet is built from, as a plain value: the main window's plan is made
// from its boxes and the program's item list (planFromWindow), penmoor-build's from its request.
struct CashFlowPlan {
    // Written as typed, never read as a number or a formula.
    std::string company;
    PlanPeriods periods;
    // In list order, with their derived fields. The builder gives each its sheet row; the
    // included flags are not read.
    std::vector<TemplateItem> items;
};

// The items of a list of names, each with its derived fields, as the program holds them once
// the list is loaded.
std::vector<TemplateItem> planItems(std::vector<std::string> names);

} // namespace penmoor
