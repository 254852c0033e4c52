/*
 * Holds a fixed table of the spreadsheet functions the formula code knows, each with its numeric
 * index, its least and greatest argument counts and a string of parameter-class letters. Functions
 * can be looked up by name, ignoring letter case, or by index. Both lookups scan the table in
 * order and return a pointer into it, or null when nothing matches.
 */
#include "spreadsheet/formula/functiontable.h"

#include "base/text.h"

#include <algorithm>
#include <array>

namespace penmoor::engine {

namespace {

// Numbers, argument limits and parameter classes are those of the .xls function table
// (at most 30 arguments in that format).
constexpr std::array kFunctions {
    FunctionInfo { "COUNT", 0, 1, 30, "R" },
    FunctionInfo { "IF", 1, 2, 3, "VRR" },
    FunctionInfo { "SUM", 4, 1, 30, "R" },
    FunctionInfo { "AVERAGE", 5, 1, 30, "R" },
    FunctionInfo { "MIN", 6, 1, 30, "R" },
    FunctionInfo { "MAX", 7, 1, 30, "R" },
    FunctionInfo { "ABS", 24, 1, 1, "V" },
    FunctionInfo { "INT", 25, 1, 1, "V" },
    FunctionInfo { "TRUE", 34, 0, 0, "V" },
    FunctionInfo { "FALSE", 35, 0, 0, "V" },
    FunctionInfo { "AND", 36, 1, 30, "R" },
    FunctionInfo { "OR", 37, 1, 30, "R" },
    FunctionInfo { "NOT", 38, 1, 1, "V" },
    FunctionInfo { "DATE", 65, 3, 3, "V" },
    FunctionInfo { "DAY", 67, 1, 1, "V" },
    FunctionInfo { "MONTH", 68, 1, 1, "V" },
    FunctionInfo { "YEAR", 69, 1, 1, "V" },
};

} // namespace

// An argument past the end of the class string takes the last letter. For example, IF has "VRR":
// argument 0 gives Value, and argument 5 is clamped to index 2 and gives Reference.
ParameterClass FunctionInfo::parameterClass(int argument) const
{
    // With no letters at all, every argument is a Value.
    if (parameterClasses.empty()) {
        return ParameterClass::Value;
    }
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(argument), parameterClasses.size() - 1);
    // Only 'R' means Reference; any other letter means Value.
    return parameterClasses[at] == 'R' ? ParameterClass::Reference : ParameterClass::Value;
}

std::span<const FunctionInfo> functionTable()
{
    // The span views static constexpr storage, so it and the pointers handed out by findFunction
    // stay valid for the whole run.
    return kFunctions;
}

const FunctionInfo* findFunction(std::string_view name)
{
    // The match ignores case, so "sum" finds the SUM entry, and the caller gets the table's
    // capitalised name through the pointer.
    const auto it = std::find_if(kFunctions.begin(), kFunctions.end(),
        [&](const FunctionInfo& info) { return equalsIgnoringCase(info.name, name); });
    return it == kFunctions.end() ? nullptr : &*it;
}

const FunctionInfo* findFunction(std::uint16_t index)
{
    const auto it = std::find_if(
        kFunctions.begin(), kFunctions.end(), [&](const FunctionInfo& info) { return info.index == index; });
    return it == kFunctions.end() ? nullptr : &*it;
}

} // namespace penmoor::engine
