/*
 * Turns typed cell text into cell content, and content back into text. parseCellEntry tries, in a
 * fixed order, empty, apostrophe-quoted text, formula, boolean, error value, number and plain
 * text. For numbers it may also return a number format that the entry implies and the cell's
 * format does not already give. entryText writes content the way it would be typed again, using
 * the cell's number format only to write dates and percentages.
 */
#include "spreadsheet/formula/cellentry.h"

#include "base/text.h"
#include "spreadsheet/formula/dates.h"
#include "spreadsheet/formula/r1c1parser.h"
#include "spreadsheet/formula/r1c1printer.h"
#include "spreadsheet/formula/valuetext.h"
#include "spreadsheet/numberformat/errortext.h"
#include "spreadsheet/numberformat/numberformat.h"

#include <algorithm>

namespace penmoor::engine {

namespace {

bool isGeneral(std::string_view format)
{
    return equalsIgnoringCase(format, "General");
}

// Calls visit(c) for each character of a number format that is a format code, passing over
// quoted text, escaped characters and [bracketed] parts such as colours.
template <class Visit> void forEachCode(std::string_view format, Visit&& visit)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '"') {
            // An unmatched quote or bracket gives npos, which min turns into the end, ending the
            // scan.
            i = std::min(format.find('"', i + 1), format.size());
        } else if (c == '[') {
            i = std::min(format.find(']', i + 1), format.size());
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // the next character is shown as it is, or sets padding
        } else {
            visit(c);
        }
    }
}

bool showsPercent(std::string_view format)
{
    bool percent = false;
    // Only a '%' outside quotes and brackets counts, so a format whose percent sign is quoted does
    // not show percent.
    forEachCode(format, [&](char c) { percent = percent || c == '%'; });
    return percent;
}

std::optional<std::string> impliedFormat(const ParsedNumber& number, std::string_view currentFormat)
{
    if (number.form == NumberForm::Date) {
        // A date entry replaces any format that is not a date format; the other number forms only
        // fill in a cell whose format is General.
        return numberformat::isDateFormat(currentFormat) ? std::nullopt : std::optional<std::string>("m/d/yyyy");
    }
    if (!isGeneral(currentFormat)) {
        return std::nullopt;
    }
    switch (number.form) {
    case NumberForm::Grouped:
        // Typing "1,234.50" into a General cell gives #,##0.00, and typing "1,234" gives #,##0.
        return number.hasFraction ? "#,##0.00" : "#,##0";
    case NumberForm::Percent:
        return number.hasFraction ? "0.00%" : "0%";
    case NumberForm::Scientific:
        return "0.00E+00";
    default:
        return std::nullopt;
    }
}

std::string dateText(double serial)
{
    const std::optional<CalendarDate> date = calendarDate(serial);
    // Only whole serials that have a calendar date with a nonzero day are written as dates;
    // 45000.5, for example, is written as a number.
    if (!date || serial != static_cast<double>(static_cast<long long>(serial)) || date->day == 0) {
        return numberText(serial);
    }
    return std::to_string(date->month) + "/" + std::to_string(date->day) + "/" + std::to_string(date->year);
}

} // namespace

EnteredContent parseCellEntry(std::string_view text, std::string_view currentFormat)
{
    if (text.empty()) {
        return { std::monostate {}, std::nullopt };
    }
    // The apostrophe forces text and is dropped: "'=1" stores the text =1 and "'TRUE" stores the
    // text TRUE.
    if (text.front() == '\'') {
        return { std::string(text.substr(1)), std::nullopt };
    }
    if (text.front() == '=') {
        // The whole text, '=' included, goes to the R1C1 parser, and the formula's second member
        // starts empty.
        return { Formula { parseFormulaR1C1(text), {} }, std::nullopt };
    }
    // Booleans match regardless of case and are tried before numbers and plain text.
    if (equalsIgnoringCase(text, "TRUE") || equalsIgnoringCase(text, "FALSE")) {
        return { equalsIgnoringCase(text, "TRUE"), std::nullopt };
    }
    if (const std::optional<xl::ErrorValue> error = numberformat::parseErrorText(text)) {
        return { *error, std::nullopt };
    }
    if (const std::optional<ParsedNumber> number = parseNumberText(text)) {
        return { number->value, impliedFormat(*number, currentFormat) };
    }
    return { std::string(text), std::nullopt };
}

std::string entryText(const CellContent& content, std::string_view numberFormat)
{
    if (const Formula* formula = std::get_if<Formula>(&content)) {
        return formatFormulaR1C1(formula->tokens);
    }
    if (const double* number = std::get_if<double>(&content)) {
        if (numberformat::isDateFormat(numberFormat)) {
            return dateText(*number);
        }
        if (showsPercent(numberFormat)) {
            // Percent formats show the stored fraction times 100: 0.25 under 0% reads back as 25%,
            // which parseCellEntry takes as a percent again.
            return numberText(*number * 100.0) + "%";
        }
        return numberText(*number);
    }
    if (const std::string* text = std::get_if<std::string>(&content)) {
        return *text;
    }
    if (const bool* flag = std::get_if<bool>(&content)) {
        return *flag ? "TRUE" : "FALSE";
    }
    if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&content)) {
        return std::string(numberformat::errorText(*error));
    }
    // An empty cell gives an empty string.
    return std::string();
}

} // namespace penmoor::engine
