/*
 * Keeps each row's cell formats as sorted runs: a binary search finds the run covering a column,
 * and setFormatId splits runs around one cell and then joins equal neighbours again. Columns
 * before a row's first run, and rows past formatRuns, read as format 0.
 */
#include "spreadsheet/layout/sheetregion.h"

#include <algorithm>
#include <iterator>

namespace penmoor::picture {

namespace {

std::vector<FormatRun>::const_iterator runAt(const std::vector<FormatRun>& runs, int column)
{
    // upper_bound finds the first run starting after the column, and the run before it covers the
    // column; with runs starting at 0, 3 and 7, column 5 lands on the run at 3.
    const auto after = std::upper_bound(
        runs.begin(), runs.end(), column, [](int wanted, const FormatRun& run) { return wanted < run.firstColumn; });
    return after == runs.begin() ? runs.end() : std::prev(after);
}

// Makes a run start at `column`, with the format the cell had; returns its index.
std::size_t splitAt(std::vector<FormatRun>& runs, int column)
{
    auto found = std::lower_bound(
        runs.begin(), runs.end(), column, [](const FormatRun& run, int wanted) { return run.firstColumn < wanted; });
    // A new run is inserted only when no run already starts at this column; the inserted run
    // copies the format of the run covering the column, or 0 before the first run, so no cell
    // changes its look.
    if (found == runs.end() || found->firstColumn != column) {
        const std::uint32_t formatId = found == runs.begin() ? 0 : std::prev(found)->formatId;
        found = runs.insert(found, { column, formatId });
    }
    return static_cast<std::size_t>(found - runs.begin());
}

} // namespace

std::uint32_t SheetRegion::formatIdAt(int row, int column) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= formatRuns.size()) {
        return 0;
    }
    const std::vector<FormatRun>& runs = formatRuns[static_cast<std::size_t>(row)];
    const auto run = runAt(runs, column);
    return run == runs.end() ? 0 : run->formatId;
}

void SheetRegion::setFormatId(int row, int column, std::uint32_t formatId)
{
    // Returning early when the format is unchanged keeps rows that hold only the default from
    // gaining runs.
    if (formatIdAt(row, column) == formatId) {
        return;
    }
    if (formatRuns.size() <= static_cast<std::size_t>(row)) {
        formatRuns.resize(static_cast<std::size_t>(row) + 1);
    }
    std::vector<FormatRun>& runs = formatRuns[static_cast<std::size_t>(row)];
    const std::size_t at = splitAt(runs, column);
    // Splitting at column + 1 inserts after index at, so at stays valid. This leaves the cell
    // alone in its run, and the split is skipped for the last column, which has no cell after it.
    if (column + 1 < columnCount()) {
        splitAt(runs, column + 1);
    }
    runs[at].formatId = formatId;
    // Join the run with its neighbours where they now share the format.
    if (at + 1 < runs.size() && runs[at + 1].formatId == formatId) {
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    }
    // Format 0 counts as the run before the first one, so a first run with format 0 is removed
    // too. The run after at is erased first so that at still points to the right run.
    const std::uint32_t before = at == 0 ? 0 : runs[at - 1].formatId;
    if (before == formatId) {
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

} // namespace penmoor::picture
