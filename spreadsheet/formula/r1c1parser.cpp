/*
 * Turns an R1C1 formula string into a token array in postfix order by recursive descent. Each
 * operand is emitted before the operator, parenthesis or function token that consumes it, so the
 * tokens can be replayed on a stack. Parser keeps the text, a cursor, a nesting depth and the
 * output, and raises an internal ParseFailure with a reason at the first error. parseFormulaR1C1
 * checks the leading "=" and the length, runs the parser, and turns any ParseFailure into one
 * xl::Error that quotes the formula.
 */
#include "spreadsheet/formula/r1c1parser.h"

#include "automation/contract/error.h"
#include "base/text.h"
#include "spreadsheet/formula/functiontable.h"
#include "spreadsheet/numberformat/errortext.h"
#include "spreadsheet/workbook/address.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>

namespace penmoor::engine {

namespace {

// Counts parentheses and function calls open inside one another; the 101st level fails, which also
// bounds how deep parseExpression recurses.
constexpr int kMaxNesting = 100;
// Argument limit used only for functions not found in the table.
constexpr int kMaxArguments = 30;
// Digit runs stop growing at this value, so a very long row or column number cannot overflow long
// long and is still reported as outside the sheet.
constexpr long long kSaturated = 10'000'000'000; // beyond any row or column

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isNameCharacter(char c)
{
    // Bytes at or above 0x80 count as name characters, so multi-byte UTF-8 text can be part of a
    // name.
    return isLetter(c) || isDigit(c) || c == '_' || c == '.' || c == '\\' || static_cast<unsigned char>(c) >= 0x80;
}
// Thrown only inside this file; parseFormulaR1C1 catches every one and rethrows it as xl::Error.
struct ParseFailure {
    std::string reason;
};

class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text)
    {
    }

    // Starting at index 1 relies on parseFormulaR1C1 having already checked that index 0 holds
    // "=". Leftover text is an error: a stray ")" gets its own message, so "=1)" reports ")" at
    // position 3, counted from 1.
    TokenArray parse()
    {
        m_position = 1; // after "="
        skipBlanks();
        if (atEnd()) {
            fail("it has nothing after \"=\"");
        }
        parseExpression();
        skipBlanks();
        if (!atEnd()) {
            if (peek() == ')') {
                fail("\")\" at position " + std::to_string(m_position + 1) + " has no matching \"(\"");
            }
            unexpected();
        }
        // The tokens are moved out, so each Parser is meant to run parse once.
        return std::move(m_tokens);
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    char peek(std::size_t ahead = 0) const
    {
        // Past the end this gives '\0', which no test here accepts, so lookahead needs no separate
        // bounds check.
        return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : '\0';
    }
    void skipBlanks()
    {
        // Only space, LF and CR count as blanks; a tab reaches parsePrimary and is reported as
        // unexpected.
        while (!atEnd() && (peek() == ' ' || peek() == '\n' || peek() == '\r')) {
            ++m_position;
        }
    }
    // Consumes `symbol` (after blanks) when it comes next.
    bool accept(std::string_view symbol)
    {
        skipBlanks();
        // substr stops at the end of the text, so a symbol longer than what is left simply fails
        // to match.
        if (m_text.substr(m_position, symbol.size()) != symbol) {
            return false;
        }
        m_position += symbol.size();
        return true;
    }

    [[noreturn]] void fail(std::string reason) const { throw ParseFailure { std::move(reason) }; }
    [[noreturn]] void unexpected() const
    {
        if (atEnd()) {
            fail("it ends too early");
        }
        // Positions in messages are counted from 1.
        fail("\"" + std::string(1, peek()) + "\" at position " + std::to_string(m_position + 1) + " is unexpected");
    }

    template <class T> void emit(T token) { m_tokens.emplace_back(std::in_place_type<T>, std::move(token)); }
    void emitOperator(Operator op) { emit(OperatorToken { op }); }

    // Called on entering a parenthesis or a call, paired with leave. If a ParseFailure is thrown
    // in between, the depth is left raised, but the whole parse is abandoned anyway.
    void enter()
    {
        if (++m_depth > kMaxNesting) {
            fail("it is nested too deeply");
        }
    }
    void leave() { --m_depth; }

    // Binary operators by precedence, loosest first; at each level the longer symbols come first.
    struct BinaryOperator {
        std::string_view symbol;
        Operator op;
    };
    // Index 0 is the loosest level; parseLevel(i) reads its operands through level i + 1.
    static constexpr std::array<std::span<const BinaryOperator>, 5> levels()
    {
        return { kComparisons, kConcatenation, kAdditive, kMultiplicative, kPower };
    }
    // "<=", ">=" and "<>" are tried before "<", ">" and "=", so "<=" is not read as "<" followed
    // by a stray "=".
    static constexpr BinaryOperator kComparisons[] = { { "<=", Operator::LessEqual }, { ">=", Operator::GreaterEqual },
        { "<>", Operator::NotEqual }, { "<", Operator::Less }, { ">", Operator::Greater }, { "=", Operator::Equal } };
    static constexpr BinaryOperator kConcatenation[] = { { "&", Operator::Concatenate } };
    static constexpr BinaryOperator kAdditive[] = { { "+", Operator::Add }, { "-", Operator::Subtract } };
    static constexpr BinaryOperator kMultiplicative[] = { { "*", Operator::Multiply }, { "/", Operator::Divide } };
    static constexpr BinaryOperator kPower[] = { { "^", Operator::Power } };

    void parseExpression() { parseLevel(0); }

    // Operands of one precedence level joined by its operators, left to right.
    void parseLevel(std::size_t level)
    {
        // Past the tightest binary level, operands are signed primaries with optional %.
        if (level == levels().size()) {
            parsePercent();
            return;
        }
        // Every level, power included, groups from the left: "2^3^2" gives the tokens 2 3 ^ 2 ^,
        // that is (2^3)^2, and "1-2-3" gives 1 2 - 3 -.
        parseLevel(level + 1);
        while (true) {
            const std::span<const BinaryOperator> operators = levels()[level];
            const auto found = std::find_if(operators.begin(), operators.end(),
                [&](const BinaryOperator& candidate) { return accept(candidate.symbol); });
            if (found == operators.end()) {
                return;
            }
            parseLevel(level + 1);
            emitOperator(found->op);
        }
    }

    // Negation binds tighter than %, which binds tighter than ^: -2^2 is 4.
    void parsePercent()
    {
        std::string signs;
        while (true) {
            // Signs may pile up, and a sign can follow a binary operator, so "1--2" parses as 1
            // minus negated 2.
            if (accept("-")) {
                signs += '-';
            } else if (accept("+")) {
                signs += '+';
            } else {
                break;
            }
        }
        parsePrimary();
        // The sign nearest the operand applies first.
        std::reverse(signs.begin(), signs.end());
        for (const char sign : signs) {
            emitOperator(sign == '-' ? Operator::UnaryMinus : Operator::UnaryPlus);
        }
        // Each % emits its own token, so "50%%" divides twice; it applies after the signs, so
        // "-5%" is 5, UnaryMinus, Percent.
        while (accept("%")) {
            emitOperator(Operator::Percent);
        }
    }

    void parsePrimary()
    {
        skipBlanks();
        if (atEnd()) {
            unexpected();
        }
        const char c = peek();
        if (c == '(') {
            ++m_position;
            enter();
            parseExpression();
            if (!accept(")")) {
                // The message differs when the text simply ends from when some other character
                // stands where ")" should be.
                atEnd() ? fail("a \"(\" is never closed") : unexpected();
            }
            leave();
            // The written parentheses are kept as a token, so the printer reproduces them.
            emit(ParenthesisToken {});
        } else if (isDigit(c) || (c == '.' && isDigit(peek(1)))) {
            parseNumber();
        } else if (c == '"') {
            parseString();
        } else if (c == '#') {
            parseError();
        } else if (isNameCharacter(c) && !isDigit(c) && c != '.') {
            parseNameOrReference();
        } else {
            unexpected();
        }
    }

    void parseNumber()
    {
        const std::size_t start = m_position;
        while (isDigit(peek())) {
            ++m_position;
        }
        if (peek() == '.') {
            ++m_position;
            while (isDigit(peek())) {
                ++m_position;
            }
        }
        // An E counts as an exponent only when a digit, or a sign and then a digit, follows.
        // Otherwise "1E" stops before the E, which is then reported as unexpected.
        if ((peek() == 'e' || peek() == 'E')
            && (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
            // Skips the E and either the sign or the first exponent digit.
            m_position += 2;
            while (isDigit(peek())) {
                ++m_position;
            }
        }
        const std::string_view text = m_text.substr(start, m_position - start);
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // An exponent too large for a double, such as 1E400, is rejected here with the "too large"
        // message.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            fail("the number " + std::string(text) + " is too large");
        }
        emit(NumberToken { value });
    }

    void parseString()
    {
        ++m_position; // the opening quote
        std::string value;
        while (true) {
            if (atEnd()) {
                fail("a text constant has no closing quote");
            }
            const char c = m_text[m_position++];
            // Two quotes in a row stand for one quote in the text: "a""b" yields a"b. A single
            // quote ends the constant.
            if (c == '"') {
                if (peek() != '"') {
                    break;
                }
                ++m_position;
            }
            value += c;
        }
        // The limit counts the text after unescaping, in UTF-16 units.
        if (utf16Length(value) > kMaxFormulaStringLength) {
            fail("a text constant is longer than 255 characters");
        }
        emit(StringToken { std::move(value) });
    }

    void parseError()
    {
        // Candidates are tried from longest to shortest, so a longer error text wins over a
        // shorter one that starts the same way. Candidates that would run past the end of the text
        // are skipped.
        for (std::size_t length = 7; length >= 4; --length) {
            const std::string_view candidate = m_text.substr(m_position, length);
            if (candidate.size() != length) {
                continue;
            }
            if (const std::optional<xl::ErrorValue> error = numberformat::parseErrorText(candidate)) {
                m_position += length;
                emit(ErrorToken { *error });
                return;
            }
        }
        unexpected();
    }

    // One coordinate of a reference after its R or C: [n], [-n], n, or nothing (offset 0).
    // Nothing when the text there is not one.
    std::optional<ReferencePart> parseReferencePart(std::size_t& at, int maxIndex) const
    {
        // Each step is capped at kSaturated, so value * 10 stays far below the long long limit.
        const auto digitsAt = [&](std::size_t from, long long& value) {
            std::size_t end = from;
            value = 0;
            while (end < m_text.size() && isDigit(m_text[end])) {
                value = std::min(value * 10 + (m_text[end++] - '0'), kSaturated);
            }
            return end;
        };
        long long value = 0;
        if (at < m_text.size() && m_text[at] == '[') {
            std::size_t from = at + 1;
            const bool negative = from < m_text.size() && m_text[from] == '-';
            if (from < m_text.size() && (m_text[from] == '-' || m_text[from] == '+')) {
                ++from;
            }
            const std::size_t end = digitsAt(from, value);
            // The bracket form needs at least one digit and a closing "]"; "R[]C" or "R[-C" fall
            // back to being read as a name.
            if (end == from || end >= m_text.size() || m_text[end] != ']') {
                return std::nullopt;
            }
            at = end + 1;
            // An offset of maxIndex or more comes back as maxIndex, which partOnSheet rejects, so
            // the caller raises the "outside the sheet" error instead of overflowing int.
            if (value > maxIndex - 1) {
                return ReferencePart { maxIndex, true }; // flagged as outside by the caller
            }
            return ReferencePart { static_cast<int>(negative ? -value : value), true };
        }
        const std::size_t end = digitsAt(at, value);
        if (end == at) {
            // A bare R or C means an offset of 0: the row or column of the formula's own cell.
            return ReferencePart { 0, true };
        }
        at = end;
        // A number too large becomes 0, which partOnSheet rejects, just as it rejects a written
        // R0.
        return ReferencePart { value > maxIndex ? 0 : static_cast<int>(value), false };
    }

    static bool partOnSheet(const ReferencePart& part, int maxIndex)
    {
        // Relative offsets must lie strictly between -maxIndex and maxIndex; absolute indexes must
        // lie between 1 and maxIndex inclusive.
        return part.relative ? part.value > -maxIndex && part.value < maxIndex
                             : part.value >= 1 && part.value <= maxIndex;
    }

    // A reference such as R[-1]C or R5C3 at the current position, when one is there and is
    // not just the beginning of a longer name or a function.
    std::optional<CellReference> tryReference()
    {
        std::size_t at = m_position;
        // The cursor moves only when a whole reference matches, so any failed attempt leaves the
        // text to be read as a name.
        if (toAsciiUpper(peek()) != 'R') {
            return std::nullopt;
        }
        ++at;
        const std::optional<ReferencePart> row = parseReferencePart(at, kMaxRows);
        // "ROW(" fails here: after R the row part is empty, so it is offset 0, and then "O" is not
        // C.
        if (!row || at >= m_text.size() || toAsciiUpper(m_text[at]) != 'C') {
            return std::nullopt;
        }
        ++at;
        const std::optional<ReferencePart> column = parseReferencePart(at, kMaxColumns);
        // A reference followed by a name character or "(" is part of a longer name or a call, as
        // in "RC1X" or "RC(", and is not a reference.
        if (!column || (at < m_text.size() && (isNameCharacter(m_text[at]) || m_text[at] == '('))) {
            return std::nullopt;
        }
        const std::string_view text = m_text.substr(m_position, at - m_position);
        // This runs only once the text has the full shape of a reference, so "R0C1" is an error
        // and not a name.
        if (!partOnSheet(*row, kMaxRows) || !partOnSheet(*column, kMaxColumns)) {
            fail("the reference " + std::string(text) + " is outside the sheet");
        }
        m_position = at;
        return CellReference { *row, *column };
    }

    void parseNameOrReference()
    {
        if (const std::optional<CellReference> first = tryReference()) {
            skipBlanks();
            if (peek() != ':') {
                emit(ReferenceToken { *first });
                return;
            }
            ++m_position;
            // Blanks are allowed on both sides of ":", and the text after the ":" must be a second
            // reference, as in "R1C1 : R2C2".
            skipBlanks();
            const std::optional<CellReference> last = tryReference();
            if (!last) {
                atEnd() ? fail("it ends too early") : fail("\":\" must join two references");
            }
            emit(AreaToken { *first, *last });
            return;
        }

        const std::size_t start = m_position;
        while (isNameCharacter(peek())) {
            ++m_position;
        }
        const std::string name(m_text.substr(start, m_position - start));
        // Blanks may come between a name and "(", so "SUM (1)" is a call.
        skipBlanks();
        if (peek() == '(') {
            ++m_position;
            parseCall(name);
            return;
        }
        // TRUE and FALSE without parentheses become booleans in any case; written with "(" they
        // are looked up as functions instead.
        if (equalsIgnoringCase(name, "TRUE") || equalsIgnoringCase(name, "FALSE")) {
            emit(BooleanToken { equalsIgnoringCase(name, "TRUE") });
        } else {
            emit(NameToken { name });
        }
    }

    void parseCall(const std::string& name)
    {
        enter();
        int count = 0;
        // accept skips blanks, so "F()" and "F( )" both have zero arguments.
        if (!accept(")")) {
            while (true) {
                skipBlanks();
                // An empty position stands for a missing argument: "SUM(1,)" gives 1,
                // MissingArgument and a count of 2.
                if (peek() == ',' || peek() == ')') {
                    emit(MissingArgumentToken {});
                } else {
                    parseExpression();
                }
                ++count;
                if (accept(",")) {
                    continue;
                }
                if (accept(")")) {
                    break;
                }
                atEnd() ? fail("the call of " + name + " is never closed") : unexpected();
            }
        }
        // The depth is dropped before the count checks, which can fail without leaving a level
        // open.
        leave();

        const FunctionInfo* info = findFunction(name);
        const int minimum = info ? info->minArguments : 0;
        const int maximum = info ? info->maxArguments : kMaxArguments;
        if (count < minimum || count > maximum) {
            // Messages use the table's spelling: "sum()" reports "SUM takes 1 to 30 arguments".
            const std::string shown = info ? std::string(info->name) : name;
            if (minimum == maximum) {
                // A fixed count gives the short form, such as "ABS takes 1 argument" or "TRUE
                // takes 0 arguments".
                fail(shown + " takes " + std::to_string(minimum) + (minimum == 1 ? " argument" : " arguments"));
            }
            fail(shown + " takes " + std::to_string(minimum) + " to " + std::to_string(maximum) + " arguments");
        }
        if (info) {
            // A known function is stored by index alone, and the printer takes the name from the
            // table. An unknown one keeps its name as typed, with kUnknownFunctionIndex. The count
            // fits uint8_t because it never exceeds 30.
            emit(FunctionToken { info->index, static_cast<std::uint8_t>(count), {} });
        } else {
            emit(FunctionToken { kUnknownFunctionIndex, static_cast<std::uint8_t>(count), name });
        }
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_depth = 0;
    TokenArray m_tokens;
};

std::string shownFormula(std::string_view formula)
{
    // Long formulas are cut to their first 120 characters by leadingCharacters and marked with
    // "...".
    const std::string_view shown = leadingCharacters(formula, 120);
    return shown.size() == formula.size() ? std::string(formula) : std::string(shown) + "...";
}

} // namespace

TokenArray parseFormulaR1C1(std::string_view formula)
{
    const auto invalid = [&](const std::string& reason) {
        return xl::Error("The formula \"" + shownFormula(formula) + "\" is not valid: " + reason + ".");
    };
    // The "=" check comes first, so the parser can always start at index 1.
    if (formula.empty() || formula.front() != '=') {
        throw invalid("a formula starts with \"=\"");
    }
    // Length is counted in UTF-16 units, not bytes.
    if (utf16Length(formula) > kMaxFormulaLength) {
        throw invalid("it is longer than 8192 characters");
    }
    try {
        return Parser(formula).parse();
    } catch (const ParseFailure& failure) {
        throw invalid(failure.reason);
    }
}

} // namespace penmoor::engine
