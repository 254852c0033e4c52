/*
 * Implements the operators' type conversions and the helpers that turn references into regions and
 * operands into single values. toNumber is the base conversion, and toBoolean defers to it for
 * everything but text. The evaluator and the functions call these to get a Result that holds
 * either the converted value or the error to pass on.
 */
#include "spreadsheet/formula/evaluation.h"

#include "base/text.h"
#include "spreadsheet/formula/valuetext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace penmoor::engine {

Result<double> toNumber(const xl::Value& value)
{
    if (const double* number = std::get_if<double>(&value)) {
        return *number;
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? 1.0 : 0.0;
    }
    if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&value)) {
        return *error;
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        if (const std::optional<ParsedNumber> parsed = parseNumberText(*text)) {
            return parsed->value;
        }
        // Text that does not parse as a number is #VALUE!, never 0.
        return xl::ErrorValue::Value;
    }
    // What is left, an empty cell among it, reads as 0.
    return 0.0;
}

Result<bool> toBoolean(const xl::Value& value)
{
    // Text is handled before toNumber, so only the words TRUE and FALSE count, in any letter case.
    // Numeric text such as "1" gives #VALUE! here, not TRUE.
    if (const std::string* text = std::get_if<std::string>(&value)) {
        if (equalsIgnoringCase(*text, "TRUE")) {
            return true;
        }
        if (equalsIgnoringCase(*text, "FALSE")) {
            return false;
        }
        return xl::ErrorValue::Value;
    }
    const Result<double> number = toNumber(value);
    if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&number)) {
        return *error;
    }
    // Any nonzero number is TRUE, for example 0.5. An empty cell reads as 0 and so is FALSE.
    return std::get<double>(number) != 0.0;
}

Result<std::string> toText(const xl::Value& value)
{
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const double* number = std::get_if<double>(&value)) {
        return numberText(*number);
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return std::string(*flag ? "TRUE" : "FALSE");
    }
    if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&value)) {
        return *error;
    }
    return std::string();
}

xl::Value numberValue(double number)
{
    if (!std::isfinite(number)) {
        return xl::ErrorValue::Num;
    }
    // -0.0 compares equal to 0.0, so a result such as -1 * 0 comes back as plain 0.
    return number == 0.0 ? 0.0 : number; // no negative zero
}

std::optional<Region> resolveArea(const CellReference& first, const CellReference& last, CellPosition origin)
{
    const int row1 = first.row.resolve(origin.row);
    const int column1 = first.column.resolve(origin.column);
    const int row2 = last.row.resolve(origin.row);
    const int column2 = last.column.resolve(origin.column);
    // Each coordinate is resolved against the formula's own cell, then the corners are ordered
    // with min and max. A block written from its bottom-right corner to its top-left corner gives
    // the same region as one written the other way round.
    const Region area { std::min(row1, row2), std::min(column1, column2), std::max(row1, row2),
        std::max(column1, column2) };
    if (!area.isValid()) {
        return std::nullopt;
    }
    return area;
}

xl::Value scalarValue(const Operand& operand, CellPosition origin, const CellValueSource& cells)
{
    switch (operand.kind) {
    case Operand::Kind::Value:
        return operand.value;
    case Operand::Kind::Missing:
        return {};
    case Operand::Kind::Reference:
        break;
    }
    const Region& area = operand.area;
    // A single cell is tested first, so it is read from any origin and never meets the row or
    // column tests below.
    if (area.isSingleCell()) {
        return cells.value(area.topLeft());
    }
    // Implicit intersection: a formula in row 7 that reads B2:B10 gets B7. In row 12 the same
    // block falls through to #VALUE!.
    if (area.columnCount() == 1 && origin.row >= area.firstRow && origin.row <= area.lastRow) {
        return cells.value({ origin.row, area.firstColumn });
    }
    if (area.rowCount() == 1 && origin.column >= area.firstColumn && origin.column <= area.lastColumn) {
        return cells.value({ area.firstRow, origin.column });
    }
    return xl::ErrorValue::Value;
}

} // namespace penmoor::engine
