#pragma once

#include "spreadsheet/workbook/sheet.h"

#include <span>
#include <vector>

namespace penmoor::engine {

// The cells of a sheet by column: for each column, the rows where it holds content, ascending.
// A block one column wide (a total over thousands of entry rows, most of them empty) is then
// visited through its cells instead of through every row it spans. Stays valid while no cell
// gains or loses content, as during a recalculation.
class ColumnCells {
public:
    explicit ColumnCells(const Sheet& sheet);

    // The rows from firstRow to lastRow where column holds content.
    std::span<const int> rows(int column, int firstRow, int lastRow) const;

private:
    std::vector<std::vector<int>> m_rowsByColumn; // index column - 1
};

} // namespace penmoor::engine
