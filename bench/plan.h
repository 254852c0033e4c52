#pragma once

#include "app/buildtool/buildrequest.h"
#include "model/templateitem.h"
#include "spreadsheet/workbook/workbook.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor::bench {

// The plans every stage and every peer is measured at: a number of items By Month over a span
// of years. Items beyond the default list are entry lines in the expenses section.
struct PlanSize {
    std::string_view name;
    int items = 0;
    int firstYear = 0;
    int lastYear = 0;
};

inline constexpr std::array<PlanSize, 3> kPlanSizes { {
    { "S", 44, 2013, 2013 }, // the default list over the twelve months of one year
    { "M", 1000, 2021, 2030 }, // 120 months
    { "L", kMaximumItemCount, 2020, 2030 }, // 132 months: the widest By Month sheet
} };

// The default list with count - 44 entry lines inserted before SUBTOTAL, so the system rows
// keep their order and SUBTOTAL combines almost every item.
std::vector<std::string> planItemNames(int count);

// What penmoor-build is asked for the plan, but where its workbook goes.
BuildRequest planRequest(const PlanSize& size);

// The workbook penmoor-build writes for the plan, read back into the model.
engine::Workbook planWorkbook(const PlanSize& size);

} // namespace penmoor::bench
