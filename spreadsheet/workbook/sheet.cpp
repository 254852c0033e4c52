/*
 * Stores a sheet's cells and formats row by row: m_rows grows on demand up to the highest row
 * written, and each row keeps its cells sorted by column alongside runs of cell styles. A cell's
 * effective style is its own run's, else its row's, else its column's, else the sheet's;
 * effectiveStyleRuns and cellSpans apply that order to a stretch of columns at once. setContent
 * and clearContents call contentChanged before touching cells. Merged areas, the selection and
 * conditional font colours live here too.
 */
#include "spreadsheet/workbook/sheet.h"

#include <algorithm>
#include <climits>

namespace penmoor::engine {

namespace {

// Binary search that needs cells sorted by column: it returns the first entry at or after column,
// so callers compare its column for an exact match.
auto findCell(std::vector<CellEntry>& cells, int column)
{
    return std::lower_bound(
        cells.begin(), cells.end(), column, [](const CellEntry& entry, int c) { return entry.column < c; });
}

auto findCell(const std::vector<CellEntry>& cells, int column)
{
    return std::lower_bound(
        cells.begin(), cells.end(), column, [](const CellEntry& entry, int c) { return entry.column < c; });
}

} // namespace

Sheet::Sheet(std::string name, std::uint64_t id)
    : m_name(std::move(name))
    , m_id(id)
{
}

const RowData* Sheet::rowData(int row) const
{
    // Rows past the stored ones read as nullptr, so reading never grows m_rows.
    if (row < 1 || row > lastStoredRow()) {
        return nullptr;
    }
    return &m_rows[static_cast<std::size_t>(row - 1)];
}

RowData& Sheet::materialiseRow(int row)
{
    // Resizing adds every missing row up to row as empty RowData; row must be at least 1.
    if (row > lastStoredRow()) {
        m_rows.resize(static_cast<std::size_t>(row));
    }
    return m_rows[static_cast<std::size_t>(row - 1)];
}

std::optional<StyleId> Sheet::rowStyle(int row) const
{
    const RowData* data = rowData(row);
    return data ? data->style : std::nullopt;
}

void Sheet::setRowStyle(int row, std::optional<StyleId> style)
{
    materialiseRow(row).style = style;
}

void Sheet::setColumnStyle(int column, std::optional<StyleId> style)
{
    m_columns.at(static_cast<std::size_t>(column - 1)).style = style;
}

void Sheet::setCellStyles(int row, int firstColumn, int lastColumn, StyleId style)
{
    assignRuns(materialiseRow(row).styleRuns, firstColumn, lastColumn, style);
}

StyleId Sheet::effectiveStyle(CellPosition position) const
{
    if (const RowData* data = rowData(position.row)) {
        // Order matters: the cell's own run comes first, then the row style; a row with no stored
        // data goes straight to its column.
        if (const std::optional<StyleId> own = findRunStyle(data->styleRuns, position.column)) {
            return *own;
        }
        if (data->style) {
            return *data->style;
        }
    }
    return columnData(position.column).style.value_or(m_sheetStyle);
}

void Sheet::effectiveStyleRuns(int row, int firstColumn, int lastColumn, StyleRuns& out) const
{
    out.clear();
    const RowData* data = rowData(row);
    // Cells without a format of their own take the row's, else their column's or the sheet's.
    const auto appendBase = [&](int first, int last) {
        if (first > last) {
            return;
        }
        // A row style covers the whole gap as one run; otherwise each column gets its column's or
        // the sheet's style.
        if (data && data->style) {
            appendRun(out, first, last, *data->style);
            return;
        }
        for (int column = first; column <= last; ++column) {
            appendRun(out, column, column, columnData(column).style.value_or(m_sheetStyle));
        }
    };
    if (!data) {
        appendBase(firstColumn, lastColumn);
        return;
    }
    int column = firstColumn;
    // Runs are walked in column order; each run in the window adds the base styles for the gap
    // before it and then itself, clipped to the window. For a window 1..10 with one run 4..6 of
    // style S, the result is base 1..3, S 4..6, base 7..10.
    for (const StyleRun& run : data->styleRuns) {
        if (run.lastColumn < column) {
            continue;
        }
        if (run.firstColumn > lastColumn) {
            break;
        }
        appendBase(column, run.firstColumn - 1);
        const int last = std::min<int>(run.lastColumn, lastColumn);
        appendRun(out, std::max<int>(run.firstColumn, column), last, run.style);
        column = last + 1;
    }
    appendBase(column, lastColumn);
}

std::optional<double> Sheet::rowHeight(int row) const
{
    const RowData* data = rowData(row);
    return data ? data->heightPoints : std::nullopt;
}

void Sheet::setRowHeight(int row, std::optional<double> points)
{
    // Clearing the height of a row never stored does nothing, rather than growing m_rows.
    if (!points && row > lastStoredRow()) {
        return;
    }
    materialiseRow(row).heightPoints = points;
}

void Sheet::setColumnWidth(int column, std::optional<double> characters)
{
    m_columns.at(static_cast<std::size_t>(column - 1)).widthCharacters = characters;
}

const CellContent* Sheet::content(CellPosition position) const
{
    const RowData* data = rowData(position.row);
    if (!data) {
        return nullptr;
    }
    const auto it = findCell(data->cells, position.column);
    return it != data->cells.end() && it->column == position.column ? &it->content : nullptr;
}

Formula* Sheet::formula(CellPosition position)
{
    if (position.row < 1 || position.row > lastStoredRow()) {
        return nullptr;
    }
    std::vector<CellEntry>& cells = m_rows[static_cast<std::size_t>(position.row - 1)].cells;
    const auto it = findCell(cells, position.column);
    if (it == cells.end() || it->column != position.column) {
        return nullptr;
    }
    return std::get_if<Formula>(&it->content);
}

void Sheet::setContent(CellPosition position, CellContent content)
{
    // contentChanged is called even when the write below turns out to change nothing.
    contentChanged();
    const bool empty = std::holds_alternative<std::monostate>(content);
    // Empty content for a row never stored returns here, so clearing does not grow m_rows.
    if (empty && position.row > lastStoredRow()) {
        return;
    }
    std::vector<CellEntry>& cells = materialiseRow(position.row).cells;
    const auto it = findCell(cells, position.column);
    const bool exists = it != cells.end() && it->column == position.column;
    if (empty) {
        if (exists) {
            cells.erase(it);
        }
    } else if (exists) {
        it->content = std::move(content);
    } else {
        cells.insert(it, CellEntry { static_cast<std::uint16_t>(position.column), std::move(content) });
    }
}

void Sheet::clearContents(const Region& region)
{
    contentChanged();
    const int lastRow = std::min(region.lastRow, lastStoredRow());
    for (int row = region.firstRow; row <= lastRow; ++row) {
        std::vector<CellEntry>& cells = m_rows[static_cast<std::size_t>(row - 1)].cells;
        // Searching for lastColumn + 1 finds the end of the erased range, so columns first..last
        // are removed inclusive.
        cells.erase(findCell(cells, region.firstColumn), findCell(cells, region.lastColumn + 1));
    }
}

void Sheet::forEachContent(
    const Region& region, const std::function<void(CellPosition, const CellContent&)>& visit) const
{
    const int lastRow = std::min(region.lastRow, lastStoredRow());
    for (int row = region.firstRow; row <= lastRow; ++row) {
        const std::vector<CellEntry>& cells = m_rows[static_cast<std::size_t>(row - 1)].cells;
        for (auto it = findCell(cells, region.firstColumn); it != cells.end() && it->column <= region.lastColumn;
             ++it) {
            visit({ row, it->column }, it->content);
        }
    }
}

void Sheet::forEachFormula(const std::function<void(CellPosition, Formula&)>& visit)
{
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        for (CellEntry& entry : m_rows[index].cells) {
            if (Formula* formula = std::get_if<Formula>(&entry.content)) {
                visit({ static_cast<int>(index) + 1, entry.column }, *formula);
            }
        }
    }
}

void Sheet::cellSpans(int row, std::vector<CellSpan>& out) const
{
    out.clear();
    const RowData* data = rowData(row);
    if (!data) {
        return;
    }
    const StyleRuns& runs = data->styleRuns;
    // run is shared by every emitRuns call and only moves forward, so the runs are read once, in
    // column order, across the gaps between cells.
    auto run = runs.begin();
    // Emits the format-only stretches of runs within columns first..last.
    const auto emitRuns = [&](int first, int last) {
        for (; run != runs.end() && run->firstColumn <= last; ++run) {
            const int spanFirst = std::max<int>(run->firstColumn, first);
            const int spanLast = std::min<int>(run->lastColumn, last);
            if (spanFirst <= spanLast) {
                out.push_back({ spanFirst, spanLast, run->style, nullptr });
            }
            // A run reaching past the gap stays current for the next gap. For a run 1..10 and a
            // cell at 5, the output is a span 1..4 from the run, then the cell, then 6..10 from
            // the same run.
            if (run->lastColumn > last) {
                break;
            }
        }
    };
    int column = 1;
    for (const CellEntry& entry : data->cells) {
        emitRuns(column, entry.column - 1);
        // Each cell is emitted as its own one-column span with its effective style, and the run's
        // stretch resumes after it.
        out.push_back({ entry.column, entry.column, effectiveStyle({ row, entry.column }), &entry.content });
        column = entry.column + 1;
    }
    emitRuns(column, kMaxColumns);
}

void Sheet::merge(const Region& region)
{
    // Merging a single cell does nothing, not even removing overlapping areas.
    if (region.isSingleCell()) {
        return;
    }
    // Any merged area overlapping the new one is dropped first, so a new merge replaces the areas
    // it touches.
    unmerge(region);
    m_mergedAreas.push_back(region);
}

void Sheet::unmerge(const Region& region)
{
    std::erase_if(m_mergedAreas, [&](const Region& area) { return area.intersects(region); });
}

void Sheet::select(const Region& selection, CellPosition activeCell)
{
    m_selection = selection;
    m_activeCell = selection.contains(activeCell) ? activeCell : selection.topLeft();
}

std::optional<std::uint8_t> Sheet::conditionalFontColor(CellPosition position, double value) const
{
    // The first format in list order whose block holds the cell and whose condition holds wins.
    for (const ConditionalFormat& format : m_conditionalFormats) {
        if (format.cells.contains(position) && format.holdsFor(value)) {
            return format.fontColorIndex;
        }
    }
    return std::nullopt;
}

Region Sheet::usedRange() const
{
    int firstRow = INT_MAX, lastRow = 0, firstColumn = INT_MAX, lastColumn = 0;
    const auto useRow = [&](int row) {
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    };
    const auto useColumns = [&](int first, int last) {
        firstColumn = std::min(firstColumn, first);
        lastColumn = std::max(lastColumn, last);
    };
    for (int row = 1; row <= lastStoredRow(); ++row) {
        const RowData& data = m_rows[static_cast<std::size_t>(row - 1)];
        if (data.isEmpty()) {
            continue;
        }
        useRow(row);
        // front and back are taken as the row's first and last columns, which relies on runs and
        // cells being kept in column order.
        if (!data.styleRuns.empty()) {
            useColumns(data.styleRuns.front().firstColumn, data.styleRuns.back().lastColumn);
        }
        if (!data.cells.empty()) {
            useColumns(data.cells.front().column, data.cells.back().column);
        }
    }
    for (int column = 1; column <= kMaxColumns; ++column) {
        const ColumnData& data = columnData(column);
        // A column with a width or style widens the column range but not the row range.
        if (data.widthCharacters || data.style) {
            useColumns(column, column);
        }
    }
    // With no row used, the range starts and ends at row 1; column 1 is used the same way below,
    // so an empty sheet reports A1.
    if (lastRow == 0) {
        firstRow = lastRow = 1;
    }
    if (lastColumn == 0) {
        firstColumn = lastColumn = 1;
    }
    return { firstRow, firstColumn, lastRow, lastColumn };
}

} // namespace penmoor::engine
