#include "base/text.h"
#include "spreadsheet/numberformat/formatcode.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace penmoor::numberformat {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    return text.size() - at >= prefix.size() && equalsIgnoringCase(text.substr(at, prefix.size()), prefix);
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<FormatColor> namedColor(std::string_view name)
{
    struct Named {
        std::string_view name;
        std::uint32_t rgb;
    };
    static constexpr std::array<Named, 8> kColors { {
        { "black", 0x000000 },
        { "blue", 0x0000FF },
        { "cyan", 0x00FFFF },
        { "green", 0x00FF00 },
        { "magenta", 0xFF00FF },
        { "red", 0xFF0000 },
        { "white", 0xFFFFFF },
        { "yellow", 0xFFFF00 },
    } };
    for (const Named& color : kColors) {
        if (equalsIgnoringCase(name, color.name)) {
            return FormatColor { FormatColor::Kind::Rgb, color.rgb };
        }
    }
    if (startsWithIgnoringCase(name, 0, "color")) {
        int index = 0;
        const std::string_view digits = name.substr(5);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (ec == std::errc() && end == digits.data() + digits.size() && index >= 1 && index <= 56) {
            return FormatColor { FormatColor::Kind::Palette, static_cast<std::uint32_t>(index) };
        }
    }
    return std::nullopt;
}

std::optional<Condition> parseCondition(std::string_view text)
{
    struct Operator {
        std::string_view symbol;
        Comparison comparison;
    };
    static constexpr std::array<Operator, 6> kOperators { {
        { "<=", Comparison::LessEqual },
        { ">=", Comparison::GreaterEqual },
        { "<>", Comparison::NotEqual },
        { "<", Comparison::Less },
        { ">", Comparison::Greater },
        { "=", Comparison::Equal },
    } };
    for (const Operator& op : kOperators) {
        if (text.starts_with(op.symbol)) {
            if (auto operand = parseNumber(text.substr(op.symbol.size()))) {
                return Condition { op.comparison, *operand };
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// [h], [mm], [sss]: one letter, repeated.
std::optional<TokenKind> elapsedKind(std::string_view inside)
{
    if (inside.empty()) {
        return std::nullopt;
    }
    const char letter = toAsciiUpper(inside.front());
    if (!std::all_of(inside.begin(), inside.end(), [letter](char c) { return toAsciiUpper(c) == letter; })) {
        return std::nullopt;
    }
    switch (letter) {
    case 'H':
        return TokenKind::ElapsedHours;
    case 'M':
        return TokenKind::ElapsedMinutes;
    case 'S':
        return TokenKind::ElapsedSeconds;
    default:
        return std::nullopt;
    }
}

// The kind of a run of `length` date or time letters (upper case): yy or yyyy, m to mmmmm, d to
// dddd, h, s. An m stays a month until the section is resolved.
TokenKind dateTimeKind(char letter, int length)
{
    switch (letter) {
    case 'Y':
        return length <= 2 ? TokenKind::Year2 : TokenKind::Year4;
    case 'M':
        return length <= 2 ? TokenKind::Month
            : length == 3  ? TokenKind::MonthAbbreviation
            : length == 5  ? TokenKind::MonthLetter
                           : TokenKind::MonthName;
    case 'D':
        return length <= 2 ? TokenKind::Day : length == 3 ? TokenKind::DayAbbreviation : TokenKind::DayName;
    case 'H':
        return TokenKind::Hour;
    default:
        return TokenKind::Second;
    }
}

// Reads one section into tokens. Each read function takes the code at the current position if
// it starts what that function reads, and says whether it did; what none of them takes is a
// literal character. Parsing never fails.
class SectionParser {
public:
    explicit SectionParser(std::string_view code)
        : m_code(code)
    {
    }

    FormatSection parse()
    {
        while (m_at < m_code.size()) {
            const bool taken = readQuoted() || readCharacterCode() || readBracketed() || readSymbol()
                || readDecimalPoint() || readExponent() || readWord() || readDateTimeRun();
            if (!taken) {
                readLiteralCharacter();
            }
        }
        return std::move(m_section);
    }

private:
    char current() const { return m_code[m_at]; }
    bool hasNext() const { return m_at + 1 < m_code.size(); }

    void add(TokenKind kind, std::string text = {}, int width = 1)
    {
        m_section.tokens.push_back(Token { kind, std::move(text), width, {}, {} });
    }

    void addLiteral(std::string_view text)
    {
        if (!m_section.tokens.empty() && m_section.tokens.back().kind == TokenKind::Literal) {
            m_section.tokens.back().text += text;
        } else {
            add(TokenKind::Literal, std::string(text));
        }
    }

    // How many times the letter at `at` repeats there, in either case.
    int runLength(std::size_t at) const
    {
        std::size_t end = at;
        while (end < m_code.size() && toAsciiUpper(m_code[end]) == toAsciiUpper(m_code[at])) {
            ++end;
        }
        return static_cast<int>(end - at);
    }

    // "text" shows as it is; an unclosed quote runs to the end.
    bool readQuoted()
    {
        if (current() != '"') {
            return false;
        }
        const std::size_t end = std::min(m_code.find('"', m_at + 1), m_code.size());
        addLiteral(m_code.substr(m_at + 1, end - m_at - 1));
        m_at = std::min(end + 1, m_code.size());
        return true;
    }

    // \x shows x; _x leaves room as wide as x (a space here); *x repeats x to fill the cell.
    bool readCharacterCode()
    {
        const char code = current();
        if ((code != '\\' && code != '_' && code != '*') || !hasNext()) {
            return false;
        }
        const std::string_view next = m_code.substr(m_at + 1, characterLength(m_code, m_at + 1));
        if (code == '\\') {
            addLiteral(next);
        } else if (code == '_') {
            addLiteral(" ");
        } else {
            add(TokenKind::Fill, std::string(next));
        }
        m_at += 1 + next.size();
        return true;
    }

    // [h], [mm], [ss] elapsed time, [Red] or [Color10] a colour, [>100] a condition, [$€-407] a
    // currency text; anything else in brackets is left out. An unclosed bracket shows as it is.
    bool readBracketed()
    {
        if (current() != '[') {
            return false;
        }
        const std::size_t close = m_code.find(']', m_at + 1);
        if (close == std::string_view::npos) {
            addLiteral(m_code.substr(m_at));
            m_at = m_code.size();
            return true;
        }
        const std::string_view inside = m_code.substr(m_at + 1, close - m_at - 1);
        m_at = close + 1;
        if (const std::optional<TokenKind> elapsed = elapsedKind(inside)) {
            add(*elapsed, {}, static_cast<int>(inside.size()));
        } else if (const std::optional<FormatColor> color = namedColor(inside)) {
            m_section.color = *color;
        } else if (const std::optional<Condition> condition = parseCondition(inside)) {
            m_section.condition = condition;
        } else if (inside.starts_with('$')) {
            // Currency and locale tag [$text-locale]: only the text shows.
            const std::size_t dash = inside.find('-');
            addLiteral(inside.substr(1, dash == std::string_view::npos ? std::string_view::npos : dash - 1));
        }
        return true;
    }

    // Digit placeholders 0 # ?, the comma, the percent sign and the text placeholder @.
    bool readSymbol()
    {
        const char symbol = current();
        switch (symbol) {
        case '0':
        case '#':
        case '?':
            add(TokenKind::Digit, std::string(1, symbol));
            break;
        case ',':
            add(TokenKind::Comma, ",");
            break;
        case '%':
            add(TokenKind::Percent, "%");
            break;
        case '@':
            add(TokenKind::TextValue);
            break;
        default:
            return false;
        }
        ++m_at;
        return true;
    }

    // The decimal point; after seconds, .0 to .000 are fractions of a second. A second point
    // shows as a literal.
    bool readDecimalPoint()
    {
        if (current() != '.') {
            return false;
        }
        const std::vector<Token>& tokens = m_section.tokens;
        const bool afterSeconds = !tokens.empty()
            && (tokens.back().kind == TokenKind::Second || tokens.back().kind == TokenKind::ElapsedSeconds);
        if (afterSeconds && hasNext() && m_code[m_at + 1] == '0') {
            const int digits = runLength(m_at + 1);
            add(TokenKind::Subsecond, {}, std::min(digits, 3));
            m_at += 1 + static_cast<std::size_t>(digits);
            return true;
        }
        const bool seen = std::any_of(
            tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::DecimalPoint; });
        if (seen) {
            addLiteral(".");
        } else {
            add(TokenKind::DecimalPoint, ".");
        }
        ++m_at;
        return true;
    }

    // E+ or E- (either case) starts the exponent of the scientific form.
    bool readExponent()
    {
        if (toAsciiUpper(current()) != 'E' || !hasNext() || (m_code[m_at + 1] != '+' && m_code[m_at + 1] != '-')) {
            return false;
        }
        add(TokenKind::Exponent, std::string(m_code.substr(m_at, 2)));
        m_at += 2;
        return true;
    }

    // General, AM/PM and A/P, in either case; A/P shows its letters as written.
    bool readWord()
    {
        std::size_t length = 0;
        if (startsWithIgnoringCase(m_code, m_at, "general")) {
            add(TokenKind::General);
            length = 7;
        } else if (startsWithIgnoringCase(m_code, m_at, "am/pm")) {
            addAmPm("AM", "PM");
            length = 5;
        } else if (startsWithIgnoringCase(m_code, m_at, "a/p")) {
            addAmPm(std::string(1, m_code[m_at]), std::string(1, m_code[m_at + 2]));
            length = 3;
        }
        m_at += length;
        return length > 0;
    }

    void addAmPm(std::string am, std::string pm)
    {
        add(TokenKind::AmPm);
        m_section.tokens.back().am = std::move(am);
        m_section.tokens.back().pm = std::move(pm);
    }

    // A run of one of the date and time letters y, m, d, h, s.
    bool readDateTimeRun()
    {
        const char letter = toAsciiUpper(current());
        if (std::string_view("YMDHS").find(letter) == std::string_view::npos) {
            return false;
        }
        const int length = runLength(m_at);
        add(dateTimeKind(letter, length), {}, std::min(length, 2));
        m_at += static_cast<std::size_t>(length);
        return true;
    }

    void readLiteralCharacter()
    {
        const std::size_t length = characterLength(m_code, m_at);
        addLiteral(m_code.substr(m_at, length));
        m_at += length;
    }

    std::string_view m_code;
    std::size_t m_at = 0;
    FormatSection m_section;
};

// The kind of the nearest token before (step -1) or after (step +1) tokens[k] that is not a
// literal.
std::optional<TokenKind> nearestCode(const std::vector<Token>& tokens, std::size_t k, int step)
{
    for (std::size_t j = k + static_cast<std::size_t>(step); j < tokens.size(); j += static_cast<std::size_t>(step)) {
        if (tokens[j].kind != TokenKind::Literal) {
            return tokens[j].kind;
        }
    }
    return std::nullopt;
}

// m and mm are minutes right after an hour or right before a second, months elsewhere.
void resolveMinutes(std::vector<Token>& tokens)
{
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Month) {
            continue;
        }
        const std::optional<TokenKind> before = nearestCode(tokens, k, -1);
        const std::optional<TokenKind> after = nearestCode(tokens, k, +1);
        if (before == TokenKind::Hour || before == TokenKind::ElapsedHours || after == TokenKind::Second
            || after == TokenKind::ElapsedSeconds) {
            tokens[k].kind = TokenKind::Minute;
        }
    }
}

// Where the number's digit placeholders end, up to any exponent: the last one of the integer
// part and the last one of all.
struct DigitEnds {
    std::optional<std::size_t> lastInteger;
    std::optional<std::size_t> last;
};

DigitEnds digitEnds(const std::vector<Token>& tokens)
{
    DigitEnds ends;
    bool inInteger = true;
    for (std::size_t k = 0; k < tokens.size() && tokens[k].kind != TokenKind::Exponent; ++k) {
        inInteger = inInteger && tokens[k].kind != TokenKind::DecimalPoint;
        if (tokens[k].kind == TokenKind::Digit) {
            ends.last = k;
            if (inInteger) {
                ends.lastInteger = k;
            }
        }
    }
    return ends;
}

// Commas: between digit placeholders of the integer part they group thousands; right after the
// number's last placeholder each one divides by 1000; anywhere else they are literal.
void resolveCommas(FormatSection& section)
{
    const DigitEnds ends = digitEnds(section.tokens);
    bool seenDigit = false;
    bool onlyCommasSinceLast = true; // every token after the last placeholder so far is a comma
    for (std::size_t k = 0; k < section.tokens.size(); ++k) {
        Token& token = section.tokens[k];
        const bool afterLast = ends.last && k > *ends.last;
        seenDigit = seenDigit || token.kind == TokenKind::Digit;
        if (token.kind != TokenKind::Comma) {
            onlyCommasSinceLast = onlyCommasSinceLast && !afterLast;
            continue;
        }
        token.kind = TokenKind::Literal;
        if (seenDigit && ends.lastInteger && k < *ends.lastInteger) {
            section.groupThousands = true;
            token.text.clear();
        } else if (afterLast && onlyCommasSinceLast) {
            ++section.scaleCommas;
            token.text.clear();
        }
    }
}

// What kind of value the section shows, and the counts that showing a number needs.
void summarize(FormatSection& section)
{
    for (const Token& token : section.tokens) {
        switch (token.kind) {
        case TokenKind::Digit:
            section.hasDigits = true;
            break;
        case TokenKind::Percent:
            ++section.percentCount;
            break;
        case TokenKind::Exponent:
            section.hasExponent = true;
            break;
        case TokenKind::TextValue:
            section.hasText = true;
            break;
        case TokenKind::General:
            section.hasGeneral = true;
            break;
        case TokenKind::Literal:
        case TokenKind::DecimalPoint:
        case TokenKind::Comma:
        case TokenKind::Fill:
            break;
        case TokenKind::AmPm:
            section.hasAmPm = true;
            section.isDateTime = true;
            break;
        case TokenKind::Subsecond:
            section.subsecondDigits = std::max(section.subsecondDigits, token.width);
            section.isDateTime = true;
            break;
        case TokenKind::ElapsedHours:
        case TokenKind::ElapsedMinutes:
        case TokenKind::ElapsedSeconds:
            section.isElapsed = true;
            section.isDateTime = true;
            break;
        default: // every other date and time part
            section.isDateTime = true;
            break;
        }
    }
}

FormatSection parseSection(std::string_view code)
{
    FormatSection section = SectionParser(code).parse();
    resolveMinutes(section.tokens);
    resolveCommas(section);
    summarize(section);
    return section;
}

} // namespace

bool Condition::matches(double value) const
{
    switch (comparison) {
    case Comparison::Less:
        return value < operand;
    case Comparison::LessEqual:
        return value <= operand;
    case Comparison::Greater:
        return value > operand;
    case Comparison::GreaterEqual:
        return value >= operand;
    case Comparison::Equal:
        return value == operand;
    case Comparison::NotEqual:
        return value != operand;
    }
    return false;
}

std::vector<FormatSection> parseFormatCode(std::string_view code)
{
    if (code.empty()) {
        code = "General";
    }
    std::vector<FormatSection> sections;
    std::size_t start = 0;
    bool quoted = false;
    bool bracketed = false;
    for (std::size_t i = 0; i <= code.size(); ++i) {
        if (i == code.size() || (code[i] == ';' && !quoted && !bracketed)) {
            sections.push_back(parseSection(code.substr(start, i - start)));
            start = i + 1;
            continue;
        }
        const char c = code[i];
        if (c == '\\' && !quoted && i + 1 < code.size()) {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '[') {
            bracketed = true;
        } else if (!quoted && c == ']') {
            bracketed = false;
        }
    }
    return sections;
}

} // namespace penmoor::numberformat
