/*
 * Turns a postfix token array back into formula text by replaying it on a stack of printed pieces.
 * Operands push their text; operators and functions pop their operands and push the combined text.
 * Each piece carries the precedence of its outermost operator, so an operand gets parentheses only
 * when it binds more loosely than the operator that uses it, while parentheses recorded as
 * ParenthesisToken are always written. Without an origin, references print in R1C1 form; with one,
 * they print in A1 form as seen from that cell. Token sequences that leave the stack short or
 * overfull raise xl::Error.
 */
#include "spreadsheet/formula/r1c1printer.h"

#include "automation/contract/error.h"
#include "spreadsheet/formula/functiontable.h"
#include "spreadsheet/formula/valuetext.h"
#include "spreadsheet/numberformat/errortext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace penmoor::engine {

namespace {

// How tightly a printed piece holds together; a piece looser than its operator needs
// parentheses.
enum Precedence : int {
    // A higher value binds more tightly; pieces at kOperand level are never wrapped.
    kComparison = 1,
    kConcatenation,
    kAdditive,
    kMultiplicative,
    kPower,
    kPercent,
    kUnary,
    kOperand,
};

struct Piece {
    std::string text;
    int precedence = kOperand;
};

struct OperatorInfo {
    std::string_view symbol;
    int precedence;
};

OperatorInfo operatorInfo(Operator op)
{
    switch (op) {
    case Operator::Add:
        return { "+", kAdditive };
    case Operator::Subtract:
        return { "-", kAdditive };
    case Operator::Multiply:
        return { "*", kMultiplicative };
    case Operator::Divide:
        return { "/", kMultiplicative };
    case Operator::Power:
        return { "^", kPower };
    case Operator::Concatenate:
        return { "&", kConcatenation };
    case Operator::Less:
        return { "<", kComparison };
    case Operator::LessEqual:
        return { "<=", kComparison };
    case Operator::Equal:
        return { "=", kComparison };
    case Operator::GreaterEqual:
        return { ">=", kComparison };
    case Operator::Greater:
        return { ">", kComparison };
    case Operator::NotEqual:
        return { "<>", kComparison };
    case Operator::UnaryPlus:
        return { "+", kUnary };
    case Operator::UnaryMinus:
        return { "-", kUnary };
    case Operator::Percent:
        return { "%", kPercent };
    }
    // Reached only for a value outside the enumerators listed above.
    return { "?", kOperand };
}

// A number as written in a formula: in General form, unless rounding to 15 digits would push
// it past the largest number, in which case all its digits are kept.
std::string formulaNumberText(double value)
{
    std::string text = numberText(value);
    double parsed = 0.0;
    // If the text does not parse, parsed stays 0.0 and the General text is kept.
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (std::isfinite(parsed)) {
        return text;
    }
    // When the General text rounds up past the largest double, the shortest round-trip form from
    // to_chars is used, with the exponent letter capitalised.
    std::array<char, 40> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.assign(buffer.data(), result.ptr);
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return text;
}

std::string partText(char letter, const ReferencePart& part)
{
    // Absolute parts print as a number ("R5"), nonzero relative parts as an offset in brackets
    // ("R[-1]"), and a relative 0 as the bare letter. So a row offset of -1 with a column offset
    // of 0 prints "R[-1]C".
    std::string text(1, letter);
    if (!part.relative) {
        text += std::to_string(part.value);
    } else if (part.value != 0) {
        text.append("[").append(std::to_string(part.value)).append("]");
    }
    return text;
}

std::string referenceText(const CellReference& reference)
{
    return partText('R', reference.row) + partText('C', reference.column);
}

// A reference in A1 form from a formula in cell origin ("$B$4", "C5"), or "#REF!" when it
// leaves the sheet.
std::string a1ReferenceText(const CellReference& reference, CellPosition origin)
{
    // resolve turns each part into a sheet row or column from the origin; anything outside 1 to
    // the sheet's maximum prints as #REF!.
    const int row = reference.row.resolve(origin.row);
    const int column = reference.column.resolve(origin.column);
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        return std::string(numberformat::errorText(xl::ErrorValue::Ref));
    }
    // A "$" goes before each absolute part only.
    return (reference.column.relative ? "" : "$") + columnLetters(column) + (reference.row.relative ? "" : "$")
        + std::to_string(row);
}

std::string quoted(const std::string& text)
{
    std::string result = "\"";
    // Each quote is doubled, the reverse of parseString: a"b prints as "a""b".
    for (char c : text) {
        result += c;
        if (c == '"') {
            result += '"';
        }
    }
    return result + "\"";
}

std::string wrapped(const Piece& piece, bool needsParentheses)
{
    return needsParentheses ? std::string("(").append(piece.text).append(")") : piece.text;
}

class Printer {
public:
    // Without an origin references come out in R1C1 form, with one in A1 form.
    explicit Printer(std::optional<CellPosition> origin = std::nullopt)
        : m_origin(origin)
    {
    }

    std::string print(const TokenArray& tokens)
    {
        for (const Token& token : tokens) {
            std::visit([this](const auto& t) { add(t); }, token);
        }
        // An empty token array, or operands left unconsumed, fails here.
        if (m_stack.size() != 1) {
            broken();
        }
        return "=" + m_stack.back().text;
    }

private:
    [[noreturn]] static void broken()
    {
        throw xl::Error("The formula cannot be shown: its tokens do not form a complete formula.");
    }

    Piece pop()
    {
        if (m_stack.empty()) {
            broken();
        }
        Piece piece = std::move(m_stack.back());
        m_stack.pop_back();
        return piece;
    }
    void push(std::string text, int precedence = kOperand) { m_stack.push_back({ std::move(text), precedence }); }

    void add(const NumberToken& t) { push(formulaNumberText(t.value)); }
    void add(const StringToken& t) { push(quoted(t.value)); }
    void add(const BooleanToken& t) { push(t.value ? "TRUE" : "FALSE"); }
    void add(const ErrorToken& t) { push(std::string(numberformat::errorText(t.value))); }
    // Empty text lets "SUM(1,)" print again as "SUM(1,)".
    void add(const MissingArgumentToken&) { push(""); }
    void add(const ReferenceToken& t) { push(reference(t.cell)); }
    void add(const AreaToken& t)
    {
        const std::string first = reference(t.first);
        const std::string last = reference(t.last);
        const std::string_view invalid = numberformat::errorText(xl::ErrorValue::Ref);
        // If either end leaves the sheet, the whole area prints as one #REF! and not as
        // "#REF!:C5". This only happens in A1 form, because R1C1 text always starts with R.
        push(first == invalid || last == invalid ? std::string(invalid) : first + ":" + last);
    }
    void add(const NameToken& t) { push(t.name); }
    // The result keeps the default kOperand precedence, so it is never wrapped a second time.
    void add(const ParenthesisToken&) { push(std::string("(").append(pop().text).append(")")); }

    void add(const OperatorToken& t)
    {
        const OperatorInfo info = operatorInfo(t.op);
        if (t.op == Operator::UnaryPlus || t.op == Operator::UnaryMinus) {
            const Piece operand = pop();
            // For example, negating "1+2" prints "-(1+2)", while negating "2" prints "-2".
            push(std::string(info.symbol) + wrapped(operand, operand.precedence < kUnary), kUnary);
        } else if (t.op == Operator::Percent) {
            const Piece operand = pop();
            push(wrapped(operand, operand.precedence < kPercent) + "%", kPercent);
        } else {
            const Piece right = pop();
            const Piece left = pop();
            // The right side is also wrapped at equal precedence, matching the parser's left
            // grouping. The tokens 1 2 3 - - print "1-(2-3)", while 1 2 - 3 - print "1-2-3".
            push(wrapped(left, left.precedence < info.precedence) + std::string(info.symbol)
                    + wrapped(right, right.precedence <= info.precedence),
                info.precedence);
        }
    }

    void add(const FunctionToken& t)
    {
        if (m_stack.size() < t.argumentCount) {
            broken();
        }
        // The last argumentCount pieces are the arguments in written order. Commas separate them,
        // so they are never wrapped.
        const std::size_t first = m_stack.size() - t.argumentCount;
        std::string arguments;
        for (std::size_t i = first; i < m_stack.size(); ++i) {
            arguments += (i > first ? "," : "") + m_stack[i].text;
        }
        m_stack.resize(first);
        // A known index that is not in the table gives no entry and falls back to the token's
        // name, which is empty for table functions, so it fails below.
        const FunctionInfo* info = t.functionIndex == kUnknownFunctionIndex ? nullptr : findFunction(t.functionIndex);
        const std::string name = info ? std::string(info->name) : t.name;
        if (name.empty()) {
            broken();
        }
        push(name + "(" + arguments + ")");
    }

    std::string reference(const CellReference& cell) const
    {
        return m_origin ? a1ReferenceText(cell, *m_origin) : referenceText(cell);
    }

    std::optional<CellPosition> m_origin;
    std::vector<Piece> m_stack;
};

} // namespace

std::string formatFormulaR1C1(const TokenArray& tokens)
{
    return Printer().print(tokens);
}

std::string formatFormulaA1(const TokenArray& tokens, CellPosition origin)
{
    return Printer(origin).print(tokens);
}

} // namespace penmoor::engine
