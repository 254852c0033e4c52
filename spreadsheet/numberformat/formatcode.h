#pragma once

#include "spreadsheet/numberformat/numberformat.h"
#include "spreadsheet/numberformat/serialdate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A format code as the interpreter keeps it once parsed: sections of tokens. Shared by the parse
// and the showing of this folder; nothing outside the folder uses it.

namespace penmoor::numberformat {

enum class TokenKind {
    Literal,
    Digit, // 0 # ?
    DecimalPoint,
    Comma, // thousands separator or scaling until the section is resolved, then a literal
    Percent,
    Exponent, // E+ E- e+ e-
    TextValue, // @
    General,
    Fill, // *x
    Year2,
    Year4,
    Month, // m or mm until the section is resolved, then Month or Minute
    MonthAbbreviation,
    MonthName,
    MonthLetter,
    Day,
    DayAbbreviation,
    DayName,
    Hour,
    Minute,
    Second,
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds,
    Subsecond,
    AmPm,
};

struct Token {
    TokenKind kind = TokenKind::Literal;
    std::string text; // literal text, placeholder character, fill character, exponent "E+"
    int width = 1; // digits of m/mm, d/dd, h/hh, s/ss, [hh], subsecond digits
    std::string am; // AM/PM forms
    std::string pm;
};

enum class Comparison { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

// A section's condition, such as [>100] or [<=0].
struct Condition {
    Comparison comparison;
    double operand;

    bool matches(double value) const;
};

// One section of a code (sections are separated by semicolons): its tokens, its colour and
// condition, and what the tokens show together.
struct FormatSection {
    std::vector<Token> tokens;
    FormatColor color;
    std::optional<Condition> condition;
    bool isDateTime = false; // any date, time or elapsed-time token
    bool isElapsed = false; // any [h], [m] or [s] token
    bool hasAmPm = false;
    bool hasText = false;
    bool hasGeneral = false;
    bool hasDigits = false;
    bool hasExponent = false;
    bool groupThousands = false;
    int percentCount = 0;
    int scaleCommas = 0;
    int subsecondDigits = 0;

    // A number in this section; withSign puts a minus sign before it.
    std::vector<ShownForm> showNumber(double value, bool withSign) const;
    ShownForm showText(const std::string& text) const;

private:
    std::vector<ShownForm> showDateTime(double serial) const;
    ShownForm showDigits(double value, bool withSign) const;
    // One form per replacement, put where the tokens of kind `replaced` stand among the literals.
    std::vector<ShownForm> assemble(const std::vector<std::string>& replacements, TokenKind replaced) const;
};

// The sections of a code, split at semicolons outside quotes, brackets and escapes. An empty code
// is General.
std::vector<FormatSection> parseFormatCode(std::string_view code);

// The digits of a number put into the placeholders of a section, with its literals. fillOffset
// receives where the first fill character goes.
std::string placeDigits(const FormatSection& section, double value, bool withSign, std::size_t& fillOffset);

// What a date or time token shows for a serial split into its parts; literals show as they are.
std::string dateTimeText(const Token& token, const DateTimeParts& parts, const FormatSection& section);

} // namespace penmoor::numberformat
