#pragma once

#include <ctime>

namespace penmoor::xlsx {

// The creation time an .xlsx file records. It never comes from the clock, so the same workbook
// always gives the same bytes: SOURCE_DATE_EPOCH (seconds since 1970) when it is set, as for
// reproducible builds, else the time at which this program was built.
std::time_t documentCreationTime();

} // namespace penmoor::xlsx
