/*
 * Evaluates a formula's tokens, stored in postfix order, on an operand stack. Literals and
 * references are pushed, operators pop one or two single values and push the result, and a
 * function takes its argument count of operands from the top. An Evaluation is built for each call
 * with the formula's cell and the cell source. run must succeed before result is read, because
 * result reads the one operand left on the stack. Formula errors travel as values; only a
 * malformed token sequence makes evaluateFormula return #VALUE!.
 */
#include "spreadsheet/formula/evaluator.h"

#include "base/text.h"
#include "spreadsheet/formula/functions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace penmoor::engine {

namespace {

// Two overloads let callers test a plain value and a Result the same way.
const xl::ErrorValue* errorOf(const xl::Value& value)
{
    return std::get_if<xl::ErrorValue>(&value);
}

template <class T> const xl::ErrorValue* errorOf(const Result<T>& result)
{
    return std::get_if<xl::ErrorValue>(&result);
}

xl::Value arithmetic(Operator op, double a, double b)
{
    switch (op) {
    case Operator::Add:
        return numberValue(a + b);
    case Operator::Subtract:
        return numberValue(a - b);
    case Operator::Multiply:
        return numberValue(a * b);
    case Operator::Divide:
        // Zero is checked before dividing, so 1/0 gives #DIV/0!. Otherwise the infinite quotient
        // would reach numberValue and become #NUM!.
        return b == 0.0 ? xl::Value(xl::ErrorValue::Div0) : numberValue(a / b);
    case Operator::Power:
        // 0^0 gives #NUM!, 0^-1 gives #DIV/0!, and a negative base with a fractional exponent,
        // such as (-8)^0.5, gives #NUM! where pow would return NaN.
        if (a == 0.0 && b == 0.0) {
            return xl::ErrorValue::Num;
        }
        if (a == 0.0 && b < 0.0) {
            return xl::ErrorValue::Div0;
        }
        if (a < 0.0 && b != std::trunc(b)) {
            return xl::ErrorValue::Num;
        }
        return numberValue(std::pow(a, b));
    // Comparisons and concatenation never get here, because binary handles them first. Any other
    // operator gives #VALUE!.
    default:
        return xl::ErrorValue::Value;
    }
}

// Orders values as the comparison operators do: numbers before text before booleans; text
// without regard to letter case; an empty cell as 0, "" or FALSE after the other side.
int compareValues(xl::Value a, xl::Value b)
{
    // An empty side takes on the empty value of the other side's type, so empty = "" and empty =
    // FALSE are both TRUE. When both sides are empty, a becomes 0, then b becomes 0 as well, and
    // they compare equal.
    const auto emptyLike = [](const xl::Value& other) -> xl::Value {
        if (std::holds_alternative<std::string>(other)) {
            return std::string();
        }
        if (std::holds_alternative<bool>(other)) {
            return false;
        }
        return 0.0;
    };
    if (std::holds_alternative<std::monostate>(a)) {
        a = emptyLike(b);
    }
    if (std::holds_alternative<std::monostate>(b)) {
        b = emptyLike(a);
    }
    // Errors are returned before this point, so rank 2 only ever holds booleans. Because the type
    // ranks first, the number 5 is less than the text "5" and never equal to it.
    const auto rank = [](const xl::Value& value) {
        return std::holds_alternative<double>(value) ? 0 : std::holds_alternative<std::string>(value) ? 1 : 2;
    };
    if (rank(a) != rank(b)) {
        return rank(a) < rank(b) ? -1 : 1;
    }
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return *x < y ? -1 : *x > y ? 1 : 0;
    }
    if (const std::string* x = std::get_if<std::string>(&a)) {
        return compareFoldingCase(*x, std::get<std::string>(b));
    }
    const bool x = std::get<bool>(a);
    const bool y = std::get<bool>(b);
    // FALSE orders before TRUE.
    return x == y ? 0 : (x ? 1 : -1);
}

xl::Value binary(Operator op, const xl::Value& a, const xl::Value& b)
{
    // Both sides are converted before either error is checked. When both sides are errors, the
    // left one is returned.
    if (op == Operator::Concatenate) {
        const Result<std::string> left = toText(a);
        const Result<std::string> right = toText(b);
        if (const xl::ErrorValue* error = errorOf(left)) {
            return *error;
        }
        if (const xl::ErrorValue* error = errorOf(right)) {
            return *error;
        }
        std::string text = std::get<std::string>(left) + std::get<std::string>(right);
        // The length is counted in UTF-16 units, not bytes, and checked against the cell limit.
        if (utf16Length(text) > kMaxTextLength) {
            return xl::ErrorValue::Value;
        }
        return text;
    }
    // This range test relies on Less through NotEqual being declared one after another in
    // Operator. Reordering that enum changes which operators compare.
    const bool comparison = op >= Operator::Less && op <= Operator::NotEqual;
    if (comparison) {
        // compareValues has no case for errors, so an error on either side must be returned here
        // first, left before right.
        if (const xl::ErrorValue* error = errorOf(a)) {
            return *error;
        }
        if (const xl::ErrorValue* error = errorOf(b)) {
            return *error;
        }
        const int order = compareValues(a, b);
        switch (op) {
        case Operator::Less:
            return order < 0;
        case Operator::LessEqual:
            return order <= 0;
        case Operator::Equal:
            return order == 0;
        case Operator::GreaterEqual:
            return order >= 0;
        case Operator::Greater:
            return order > 0;
        // Only NotEqual can reach this default, because of the range test above.
        default:
            return order != 0;
        }
    }
    // The left side is checked before the right side is converted, so #DIV/0! + #N/A gives
    // #DIV/0!.
    const Result<double> left = toNumber(a);
    if (const xl::ErrorValue* error = errorOf(left)) {
        return *error;
    }
    const Result<double> right = toNumber(b);
    if (const xl::ErrorValue* error = errorOf(right)) {
        return *error;
    }
    return arithmetic(op, std::get<double>(left), std::get<double>(right));
}

xl::Value unary(Operator op, const xl::Value& operand)
{
    // Unary plus returns its operand with no conversion, so +"abc" stays text.
    if (op == Operator::UnaryPlus) {
        return operand;
    }
    const Result<double> number = toNumber(operand);
    if (const xl::ErrorValue* error = errorOf(number)) {
        return *error;
    }
    // Percent divides by 100, so 50% gives 0.5.
    return numberValue(op == Operator::UnaryMinus ? -std::get<double>(number) : std::get<double>(number) / 100.0);
}

class Evaluation {
public:
    Evaluation(CellPosition origin, const CellValueSource& cells)
        : m_origin(origin)
        , m_cells(cells)
    {
    }

    // False when the tokens do not form a formula.
    bool run(const TokenArray& tokens)
    {
        for (const Token& token : tokens) {
            // std::visit calls the step overload for the token's type. The first false stops the
            // run as malformed.
            if (!std::visit([this](const auto& t) { return step(t); }, token)) {
                return false;
            }
        }
        // A well-formed formula leaves exactly one operand. Two numbers with no operator between
        // them leave two, and the run fails.
        return m_stack.size() == 1;
    }

    xl::Value result() const
    {
        // The final operand is read as a single value, so a formula that is only a block reference
        // gets the intersecting cell. An empty result becomes 0.
        xl::Value value = scalarValue(m_stack.back(), m_origin, m_cells);
        if (std::holds_alternative<std::monostate>(value)) {
            return 0.0;
        }
        return value;
    }

private:
    // Returns true so that step overloads can return it directly.
    bool push(xl::Value value)
    {
        m_stack.push_back(Operand::of(std::move(value)));
        return true;
    }
    xl::Value popScalar()
    {
        // Requires a non-empty stack; callers check the stack size first.
        xl::Value value = scalarValue(m_stack.back(), m_origin, m_cells);
        m_stack.pop_back();
        return value;
    }

    bool step(const NumberToken& t) { return push(t.value); }
    bool step(const StringToken& t) { return push(t.value); }
    bool step(const BooleanToken& t) { return push(t.value); }
    bool step(const ErrorToken& t) { return push(t.value); }
    // Names are not resolved; each one is pushed as a #NAME? value.
    bool step(const NameToken&) { return push(xl::ErrorValue::Name); }
    // A parenthesis carries no operation in postfix order. It only requires an operand before it.
    bool step(const ParenthesisToken&) { return !m_stack.empty(); }
    bool step(const MissingArgumentToken&)
    {
        // A placeholder for an omitted argument. Functions see it as Missing, and scalarValue
        // reads it as empty.
        m_stack.push_back(Operand::missing());
        return true;
    }
    // A single-cell reference is resolved as a block from the cell to itself.
    bool step(const ReferenceToken& t) { return pushArea(resolveArea(t.cell, t.cell, m_origin)); }
    bool step(const AreaToken& t) { return pushArea(resolveArea(t.first, t.last, m_origin)); }

    bool pushArea(const std::optional<Region>& area)
    {
        if (!area) {
            // An off-sheet reference does not fail the run. It carries on as a #REF! value.
            return push(xl::ErrorValue::Ref);
        }
        m_stack.push_back(Operand::reference(*area));
        return true;
    }

    bool step(const OperatorToken& t)
    {
        const bool isUnary = t.op == Operator::UnaryPlus || t.op == Operator::UnaryMinus || t.op == Operator::Percent;
        // Too few operands means the token sequence is malformed. The run fails, and
        // evaluateFormula then gives #VALUE!.
        if (m_stack.size() < (isUnary ? 1u : 2u)) {
            return false;
        }
        if (isUnary) {
            return push(unary(t.op, popScalar()));
        }
        // The right operand is popped first because it was pushed last.
        const xl::Value right = popScalar();
        const xl::Value left = popScalar();
        return push(binary(t.op, left, right));
    }

    bool step(const FunctionToken& t)
    {
        if (m_stack.size() < t.argumentCount) {
            return false;
        }
        // The arguments are the top argumentCount operands, with the leftmost deepest. With the
        // stack [X, A1, 2] and 2 arguments, first is 1. The span points into m_stack, so the
        // result must be built before resize drops those operands.
        const std::size_t first = m_stack.size() - t.argumentCount;
        Operand result = callFunction(
            t.functionIndex, std::span<const Operand>(m_stack.data() + first, t.argumentCount), m_origin, m_cells);
        m_stack.resize(first);
        // The result is pushed as a full operand, because IF can return one of its arguments,
        // references included.
        m_stack.push_back(std::move(result));
        return true;
    }

    CellPosition m_origin;
    const CellValueSource& m_cells;
    std::vector<Operand> m_stack;
};

} // namespace

xl::Value evaluateFormula(const TokenArray& tokens, CellPosition origin, const CellValueSource& cells)
{
    Evaluation evaluation(origin, cells);
    if (!evaluation.run(tokens)) {
        return xl::ErrorValue::Value;
    }
    return evaluation.result();
}

} // namespace penmoor::engine
