/*
 * Turns stored texts back into flags and counts: blanks are trimmed from both ends, and a number
 * is accepted only when it fills the whole remaining text.
 */
#include "model/storedvalue.h"

#include "base/text.h"
#include "model/numbertext.h"

#include <cmath>

namespace penmoor {

namespace {

std::string_view trimmedBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The value of a text that is one number and nothing else.
std::optional<double> wholeTextNumber(std::string_view text)
{
    const std::string_view trimmed = trimmedBlanks(text);
    const LeadingNumber number = scanLeadingNumber(trimmed);
    // A scan that takes nothing, or stops early as on "12abc", rejects the text.
    if (number.length == 0 || number.length != trimmed.size()) {
        return std::nullopt;
    }
    return number.value;
}

} // namespace

std::string booleanText(bool value)
{
    return value ? "True" : "False";
}

bool readStoredBoolean(std::string_view text, bool fallback)
{
    const std::string_view trimmed = trimmedBlanks(text);
    if (equalsIgnoringCase(trimmed, "True")) {
        return true;
    }
    if (equalsIgnoringCase(trimmed, "False")) {
        return false;
    }
    // Any other text is read as a number: "0" gives false and "2" gives true, while "yes" or an
    // empty text gives fallback.
    if (const std::optional<double> number = wholeTextNumber(trimmed)) {
        return *number != 0.0;
    }
    return fallback;
}

std::optional<int> readStoredCount(std::string_view text, int maximum)
{
    const std::optional<double> number = wholeTextNumber(text);
    // "44" gives 44; a fraction, a value below 1 or above maximum, or a text that is not one
    // number gives no count.
    if (!number || std::trunc(*number) != *number || *number < 1.0 || *number > maximum) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

} // namespace penmoor
