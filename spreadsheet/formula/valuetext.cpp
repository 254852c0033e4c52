/*
 * Converts between numbers and the text a user types or sees. parseNumberText trims spaces, tries
 * a month/day/year date through dateSerial and calendarDate, and otherwise reads a signed,
 * grouped, decimal, exponent or percent number. It reports which of these forms it saw, so the
 * caller can pick a cell format. numberText writes a double with up to 15 significant digits
 * through to_chars, with an upper-case exponent. The helpers consume a string_view from its front,
 * so each step sees only what the steps before it left.
 */
#include "spreadsheet/formula/valuetext.h"

#include "spreadsheet/formula/dates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace penmoor::engine {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
// Strips only space characters; a tab or line feed at either end is kept and makes both parsers
// refuse the text.
std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Reads up to maxDigits digits from the front of text; nothing when there are none.
std::optional<int> takeNumber(std::string_view& text, std::size_t maxDigits)
{
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length])) {
        ++length;
    }
    // A run longer than maxDigits is refused outright rather than read in part: "123" with
    // maxDigits 2 gives nothing. On failure text is left untouched. At most four digits are ever
    // asked for, so the int cannot overflow.
    if (length == 0 || length > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

std::optional<ParsedNumber> parseDate(std::string_view text)
{
    // whole is kept so the year's digit count can be measured from how much of the view has been
    // consumed.
    const std::string_view whole = text;
    const std::optional<int> month = takeNumber(text, 2);
    if (!month || text.empty() || (text.front() != '/' && text.front() != '-')) {
        return std::nullopt;
    }
    // The second separator must repeat the first, so 1/2-13 is refused.
    const char separator = text.front();
    text.remove_prefix(1);
    const std::optional<int> day = takeNumber(text, 2);
    if (!day || text.empty() || text.front() != separator) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t yearStart = whole.size() - text.size();
    std::optional<int> year = takeNumber(text, 4);
    // Example: in 1/2/13 the year starts at offset 4, and 6 - 0 - 4 = 2 digits were read. A
    // three-digit year is refused, and a fifth digit already fails takeNumber.
    const std::size_t yearDigits = whole.size() - text.size() - yearStart;
    if (!year || !text.empty() || (yearDigits != 2 && yearDigits != 4 && yearDigits != 1)) {
        return std::nullopt;
    }
    // Short years: 7 and 29 become 2007 and 2029, while 30 and 99 become 1930 and 1999. Four-digit
    // years before 1900 are refused.
    if (yearDigits <= 2) {
        *year += *year < 30 ? 2000 : 1900;
    } else if (*year < 1900) {
        return std::nullopt;
    }
    if (*month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    // The day must exist in that month (29 February 1900 does, in this date system).
    const std::optional<int> serial = dateSerial(*year, *month, *day);
    // Converting the serial back and comparing months rejects a day the month does not have, such
    // as 4/31.
    if (!serial || calendarDate(*serial)->month != *month) {
        return std::nullopt;
    }
    return ParsedNumber { static_cast<double>(*serial), NumberForm::Date, false };
}

// Digits with optional thousands separators (groups of three after the first comma).
bool takeIntegerPart(std::string_view& text, std::string& digits, bool& grouped)
{
    // grouped is shared with the caller and stays set after the first comma. Example: 1,234,567
    // gives digits 1234567, while 1234,567 fails on a first group over three, 1,23 fails on its
    // last group, and ,5 fails on a comma with no digit before it. Text with no digits at all
    // returns true with digits empty, and the caller checks for that.
    std::size_t groupLength = 0;
    bool any = false;
    while (!text.empty()) {
        const char c = text.front();
        if (isDigit(c)) {
            digits += c;
            ++groupLength;
            any = true;
        } else if (c == ',') {
            if (!any || (grouped && groupLength != 3) || (!grouped && groupLength > 3)) {
                return false;
            }
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    return !grouped || groupLength == 3;
}

std::optional<ParsedNumber> parsePlainNumber(std::string_view text)
{
    bool negative = false;
    bool parenthesised = false;
    // A sign and parentheses exclude each other: (-7) is refused, because the inner text starts
    // with a sign that takeIntegerPart does not read.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '(') {
        if (text.size() < 2 || text.back() != ')') {
            return std::nullopt;
        }
        parenthesised = negative = true;
        // Only the inside is read, so () leaves nothing and fails for want of digits.
        text = text.substr(1, text.size() - 2);
    }

    ParsedNumber parsed;
    std::string cleaned; // the number without signs and separators, for from_chars
    bool grouped = false;
    if (!takeIntegerPart(text, cleaned, grouped)) {
        return std::nullopt;
    }
    // Digits may come only after the point, so .5 is accepted. 5. is accepted too, without
    // hasFraction.
    bool anyDigits = !cleaned.empty();
    if (!text.empty() && text.front() == '.') {
        cleaned += '.';
        text.remove_prefix(1);
        while (!text.empty() && isDigit(text.front())) {
            cleaned += text.front();
            parsed.hasFraction = true;
            anyDigits = true;
            text.remove_prefix(1);
        }
    }
    if (!anyDigits) {
        return std::nullopt;
    }
    bool scientific = false;
    // The exponent needs at least one digit after its optional sign, so 1E and 1E+ are refused.
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        cleaned += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            cleaned += text.front();
            text.remove_prefix(1);
        }
        if (text.empty() || !isDigit(text.front())) {
            return std::nullopt;
        }
        while (!text.empty() && isDigit(text.front())) {
            cleaned += text.front();
            text.remove_prefix(1);
        }
        scientific = true;
    }
    bool percent = false;
    if (!text.empty() && text.front() == '%') {
        percent = true;
        text.remove_prefix(1);
    }
    // Anything left over refuses the whole text, as does an exponent together with thousands
    // separators or a percent sign.
    if (!text.empty() || (scientific && (grouped || percent))) {
        return std::nullopt;
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // cleaned holds only digits, a point and an exponent, so from_chars must read it whole. An
    // exponent out of range, such as 1E400, gives an error or a non-finite value and is refused.
    if (error != std::errc() || end != cleaned.data() + cleaned.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    if (percent) {
        value /= 100.0;
    }
    // Example: (1,234.5) gives -1234.5, Grouped, with a fraction. 12.5% gives 0.125, Percent.
    parsed.value = negative ? -value : value;
    // A percent sign outranks grouping, so 1,000% is Percent with the value 10.
    parsed.form = percent ? NumberForm::Percent
        : scientific      ? NumberForm::Scientific
        : grouped         ? NumberForm::Grouped
                          : NumberForm::Plain;
    // Parentheses are kept only on plain or grouped numbers, so (10%) and (1E3) are refused.
    if (parenthesised && parsed.form != NumberForm::Plain && parsed.form != NumberForm::Grouped) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace

std::string numberText(double value)
{
    // Negative zero compares equal to zero here too, so -0 is never shown.
    if (value == 0.0) {
        return "0";
    }
    // Forty characters hold any 15-digit general form: a sign, the digits, a point and a signed
    // three-digit exponent come to about 22.
    std::array<char, 40> buffer {};
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    // to_chars writes e+20 and e-07; only the letter changes, giving 1E+20 and 1E-07.
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return text;
}

std::optional<ParsedNumber> parseNumberText(std::string_view text)
{
    text = trimBlanks(text);
    // Text made only of spaces is refused before either parser runs.
    if (text.empty()) {
        return std::nullopt;
    }
    if (std::optional<ParsedNumber> date = parseDate(text)) {
        return date;
    }
    return parsePlainNumber(text);
}

} // namespace penmoor::engine
