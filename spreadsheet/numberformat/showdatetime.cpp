/*
 * Renders a date or time section. showDateTime splits the serial once at the section's subsecond
 * precision, then dateTimeText turns each token into text from those parts. It uses English month
 * and day names, a 12-hour clock when the section has AM/PM, and counts that include the whole
 * days for the elapsed codes. A serial without a date gives no forms.
 */
#include "spreadsheet/numberformat/decimaldigits.h"
#include "spreadsheet/numberformat/formatcode.h"

#include <array>

namespace penmoor::numberformat {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };
constexpr std::array<std::string_view, 7> kDayNames { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
    "Saturday" };

std::string monthName(const DateTimeParts& parts, std::size_t length = std::string_view::npos)
{
    // month runs 1 to 12 from splitSerial; length 3 gives Jan, length 1 gives J.
    return std::string(kMonthNames[static_cast<std::size_t>(parts.month - 1)].substr(0, length));
}

std::string dayName(const DateTimeParts& parts, std::size_t length = std::string_view::npos)
{
    // weekday runs 0 Sunday to 6 Saturday, in the order of kDayNames.
    return std::string(kDayNames[static_cast<std::size_t>(parts.weekday)].substr(0, length));
}

// Under AM/PM the hours run 12, 1, ..., 11 twice a day.
int clockHour(const DateTimeParts& parts, const FormatSection& section)
{
    if (!section.hasAmPm) {
        return parts.hour;
    }
    const int hour = parts.hour % 12;
    // Hour 0 shows 12 and hour 13 shows 1.
    return hour == 0 ? 12 : hour;
}

// Elapsed time counts the whole days too: [h] shows 36 for a day and a half.
long long elapsedCount(TokenKind kind, const DateTimeParts& parts)
{
    const long long hours = parts.wholeDays * 24 + parts.hour;
    const long long minutes = hours * 60 + parts.minute;
    // For a day and a half: 2160 minutes and 129600 seconds.
    return kind == TokenKind::ElapsedHours  ? hours
        : kind == TokenKind::ElapsedMinutes ? minutes
                                            : minutes * 60 + parts.second;
}

// A fraction of a second: its first digits, of as many as the section's longest one shows.
std::string subsecondText(const Token& token, const DateTimeParts& parts, const FormatSection& section)
{
    // The units are written at the section's precision, then cut to this token's width, so a token
    // of width 1 under a three-digit section shows only tenths.
    return '.' + integerText(parts.subsecond, section.subsecondDigits).substr(0, static_cast<std::size_t>(token.width));
}

} // namespace

std::string dateTimeText(const Token& token, const DateTimeParts& parts, const FormatSection& section)
{
    switch (token.kind) {
    case TokenKind::Year2:
        // Only the last two digits: 1905 shows 05.
        return integerText(parts.year % 100, 2);
    case TokenKind::Year4:
        return integerText(parts.year, 4);
    case TokenKind::Month:
        return integerText(parts.month, token.width);
    case TokenKind::MonthAbbreviation:
        return monthName(parts, 3);
    case TokenKind::MonthName:
        return monthName(parts);
    case TokenKind::MonthLetter:
        return monthName(parts, 1);
    case TokenKind::Day:
        return integerText(parts.day, token.width);
    case TokenKind::DayAbbreviation:
        return dayName(parts, 3);
    case TokenKind::DayName:
        return dayName(parts);
    case TokenKind::Hour:
        return integerText(clockHour(parts, section), token.width);
    case TokenKind::Minute:
        return integerText(parts.minute, token.width);
    case TokenKind::Second:
        return integerText(parts.second, token.width);
    case TokenKind::ElapsedHours:
    case TokenKind::ElapsedMinutes:
    case TokenKind::ElapsedSeconds:
        return integerText(elapsedCount(token.kind, parts), token.width);
    case TokenKind::Subsecond:
        return subsecondText(token, parts, section);
    case TokenKind::AmPm:
        // The token carries its own morning and afternoon texts; hours 0 to 11 take the first one.
        return parts.hour < 12 ? token.am : token.pm;
    case TokenKind::Literal:
    case TokenKind::Percent:
    case TokenKind::DecimalPoint:
    case TokenKind::Digit:
        // Number tokens in a date section show literally, so a 0 placeholder prints 0.
        return token.text;
    default: // the number's own codes (General, @, an exponent) show nothing in a date
        return {};
    }
}

std::vector<ShownForm> FormatSection::showDateTime(double serial) const
{
    const std::optional<DateTimeParts> parts = splitSerial(serial, subsecondDigits);
    if (!parts) {
        // Negative or out-of-range serials give no forms, which the cell shows as "#" signs.
        return {};
    }
    ShownForm form;
    for (const Token& token : tokens) {
        // Each fill token overwrites the position, so the last one counts.
        if (token.kind == TokenKind::Fill) {
            form.fillOffset = form.text.size();
            form.fillCharacter = token.text;
        } else {
            form.text += dateTimeText(token, *parts, *this);
        }
    }
    return { form };
}

} // namespace penmoor::numberformat
