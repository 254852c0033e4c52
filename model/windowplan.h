#pragma once

#include "model/cashflowplan.h"
#include "model/mainwindowview.h"
#include "model/options.h"

namespace penmoor {

// The plan of a build in the main window: the company as Text1 holds it, the periods of the
// mode whose option is on (see periodMode) and a copy of the program's items. A box is read as
// the program reads every number typed (numericValue: what does not begin with a number is 0);
// By Year's years and By Week's weeks are rounded half to even, By Month's years kept as read.
CashFlowPlan planFromWindow(const MainWindowView& view, const Options& options);

} // namespace penmoor
