#pragma once

#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/xls/globalsreader.h"

#include <cstdint>
#include <span>

namespace penmoor::xls {

// The rows the worksheets of one workbook may take in memory together. The model keeps every
// row from the first to the last one used, so a single cell far down costs all the rows above
// it. The budget grows with the size of the stream, with room for a few sheets that reach the
// last row, so that a small file cannot ask for gigabytes.
class RowBudget {
public:
    explicit RowBudget(std::size_t streamSize);

    // Raises FormatError when one more worksheet reaching down to `rows` rows would exceed the
    // budget.
    void check(int rows) const;
    // Counts the rows of a worksheet read to its end.
    void spend(int rows) { m_used += static_cast<std::size_t>(rows); }

private:
    std::size_t m_limit;
    std::size_t m_used = 0;
};

// Reads the worksheet substream that starts at `position` into `sheet`: sizes, formats, cells,
// formulas (shared ones included), merged areas, page setup and selection, spending its rows
// from `rows`. Returns whether the file marks the sheet as the active one. Raises FormatError on
// anything that breaks the format; every loop is bounded by the stream's size.
bool readSheet(std::span<const std::uint8_t> stream, std::uint32_t position, WorkbookGlobals& globals, RowBudget& rows,
    engine::Workbook& book, engine::Sheet& sheet);

} // namespace penmoor::xls
