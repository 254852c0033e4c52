#pragma once

#include "model/cashflowplan.h"

namespace penmoor {

// The number of the total column, which follows the last period column. Unchecked: a span
// wider than the sheet gives a column that the application rejects. Below 1 and beyond the
// last column with letters every column is rejected alike, so the result is kept within
// 0 to kLastLetteredColumn + 1, which keeps all arithmetic on columns from overflowing.
int lastColumnOf(const PlanPeriods& periods);

} // namespace penmoor
