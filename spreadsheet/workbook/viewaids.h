#pragma once

#include "spreadsheet/workbook/address.h"
#include "spreadsheet/workbook/style.h"

#include <cstdint>

namespace penmoor::engine {

// How a conditional format compares a cell's value with its constant.
enum class Comparison : std::uint8_t {
    Equal,
    NotEqual,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
};

// A block of cells that shows another font colour while a cell's number meets the comparison.
struct ConditionalFormat {
    Region cells;
    Comparison comparison = Comparison::Less;
    double operand = 0;
    std::uint8_t fontColorIndex = kAutomaticColor; // in the palette; automatic leaves it alone

    // Whether a cell's number meets the comparison. Only numbers are compared: text, truth
    // values, errors and empty cells keep their own format.
    bool holdsFor(double value) const;

    bool operator==(const ConditionalFormat&) const = default;
};

// The rows above and the columns left of the split stay in view while the rest scrolls; none
// when both are 0.
struct FrozenPanes {
    int rows = 0;
    int columns = 0;

    bool any() const { return rows > 0 || columns > 0; }
    bool operator==(const FrozenPanes&) const = default;
};

} // namespace penmoor::engine
