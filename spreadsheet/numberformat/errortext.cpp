/*
 * Maps the seven error values to the texts a cell shows through one table, searched in order in
 * both directions. errorText falls back to "#VALUE!" for a value not in the table. parseErrorText
 * compares without regard to letter case and gives no value when no text matches.
 */
#include "spreadsheet/numberformat/errortext.h"

#include "base/text.h"

#include <array>
#include <utility>

namespace penmoor::numberformat {

namespace {

constexpr std::array<std::pair<xl::ErrorValue, std::string_view>, 7> kErrorTexts { {
    { xl::ErrorValue::Null, "#NULL!" },
    { xl::ErrorValue::Div0, "#DIV/0!" },
    { xl::ErrorValue::Value, "#VALUE!" },
    { xl::ErrorValue::Ref, "#REF!" },
    { xl::ErrorValue::Name, "#NAME?" },
    { xl::ErrorValue::Num, "#NUM!" },
    { xl::ErrorValue::NA, "#N/A" },
} };

} // namespace

std::string_view errorText(xl::ErrorValue error)
{
    for (const auto& [value, text] : kErrorTexts) {
        if (value == error) {
            return text;
        }
    }
    return "#VALUE!";
}

std::optional<xl::ErrorValue> parseErrorText(std::string_view text)
{
    for (const auto& [value, name] : kErrorTexts) {
        if (equalsIgnoringCase(name, text)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace penmoor::numberformat
