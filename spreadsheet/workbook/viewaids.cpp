/*
 * Decides whether a conditional format's font colour applies to a cell by testing its number
 * against the format's constant with the chosen comparison.
 */
#include "spreadsheet/workbook/viewaids.h"

namespace penmoor::engine {

bool ConditionalFormat::holdsFor(double value) const
{
    switch (comparison) {
    case Comparison::Equal:
        return value == operand;
    case Comparison::NotEqual:
        return value != operand;
    case Comparison::Greater:
        return value > operand;
    case Comparison::Less:
        return value < operand;
    case Comparison::GreaterOrEqual:
        return value >= operand;
    case Comparison::LessOrEqual:
        return value <= operand;
    }
    // Reached for no listed comparison.
    return false;
}

} // namespace penmoor::engine
