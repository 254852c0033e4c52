#pragma once

#include "automation/contract/value.h"

#include <optional>
#include <string_view>

namespace penmoor::numberformat {

// "#DIV/0!", "#N/A", ...: how a cell shows an error value, and how a formula or an entry writes
// it.
std::string_view errorText(xl::ErrorValue error);
// The error a literal such as "#n/a" names, in either letter case.
std::optional<xl::ErrorValue> parseErrorText(std::string_view text);

} // namespace penmoor::numberformat
