/*
 * Builds a per-column list of the rows with content, sorted ascending because rows are walked
 * upward, and rows() cuts a row range from one column's list by binary search.
 */
#include "spreadsheet/formula/columncells.h"

#include <algorithm>

namespace penmoor::engine {

ColumnCells::ColumnCells(const Sheet& sheet)
    : m_rowsByColumn(kMaxColumns)
{
    for (int row = 1; row <= sheet.lastStoredRow(); ++row) {
        for (const CellEntry& cell : sheet.rowData(row)->cells) {
            // Columns are 1-based, so column 1 sits at index 0.
            m_rowsByColumn[cell.column - 1u].push_back(row);
        }
    }
}

std::span<const int> ColumnCells::rows(int column, int firstRow, int lastRow) const
{
    const std::vector<int>& rows = m_rowsByColumn[static_cast<std::size_t>(column - 1)];
    const auto first = std::lower_bound(rows.begin(), rows.end(), firstRow);
    // With rows {2, 5, 9} and the range 3..9, the result is {5, 9}.
    const auto last = std::upper_bound(first, rows.end(), lastRow);
    return { first, last };
}

} // namespace penmoor::engine
