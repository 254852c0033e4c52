#pragma once

#include "spreadsheet/workbook/address.h"
#include "spreadsheet/workbook/token.h"

#include <string>

namespace penmoor::engine {

// The formula in R1C1 form, starting with "=", as the application shows it: references in
// their shortest form (R[-7]C for R[-7]C[0], RC for R[0]C[0]), function names in capitals,
// numbers in General form, and parentheses where the tokens have them or where the order of
// operations needs them. Raises xl::Error when the tokens do not form a formula.
std::string formatFormulaR1C1(const TokenArray& tokens);

// The same formula in A1 form as written in cell origin, the form .xlsx files store: "=C5+D5"
// for "=RC[1]+RC[2]" in B5, "$" before an absolute row or column. A reference that leaves the
// .xls sheet (the one place it evaluates to #REF!) is written as #REF!, so that a program with
// a larger sheet shows the same result.
std::string formatFormulaA1(const TokenArray& tokens, CellPosition origin);

} // namespace penmoor::engine
