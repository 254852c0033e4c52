/*
 * Maintains a row's StyleRuns, which stay sorted and non-overlapping. findRunStyle looks up one
 * column by binary search, and appendRun joins touching runs that share a style. assignRuns is
 * built on rewriteRuns, and eraseRuns cuts a block of columns out of the runs.
 */
#include "spreadsheet/workbook/styleruns.h"

namespace penmoor::engine {

std::optional<StyleId> findRunStyle(const StyleRuns& runs, int column)
{
    // Finds the first run that ends at or after the column; that run covers the column only if it
    // also starts at or before it.
    const auto it = std::lower_bound(
        runs.begin(), runs.end(), column, [](const StyleRun& run, int c) { return run.lastColumn < c; });
    if (it == runs.end() || it->firstColumn > column) {
        return std::nullopt;
    }
    return it->style;
}

void appendRun(StyleRuns& runs, int firstColumn, int lastColumn, StyleId style)
{
    // Appending 5..7 with style 3 after a run 1..4 with style 3 extends that run to 1..7 instead
    // of adding a second run.
    if (!runs.empty() && runs.back().style == style && runs.back().lastColumn + 1 == firstColumn) {
        runs.back().lastColumn = static_cast<std::uint16_t>(lastColumn);
        return;
    }
    runs.push_back({ static_cast<std::uint16_t>(firstColumn), static_cast<std::uint16_t>(lastColumn), style });
}

void assignRuns(StyleRuns& runs, int firstColumn, int lastColumn, StyleId style)
{
    StyleRuns scratch;
    // Every run part inside the block is mapped to style and every gap is filled with it, so
    // first..last comes out as one run.
    rewriteRuns(
        runs, firstColumn, lastColumn, [style](StyleId) { return style; },
        [style](int gapFirst, int gapLast, StyleRuns& out) { appendRun(out, gapFirst, gapLast, style); }, scratch);
}

void eraseRuns(StyleRuns& runs, int firstColumn, int lastColumn)
{
    StyleRuns kept;
    // One extra slot is reserved because a run straddling the whole block splits into two pieces.
    kept.reserve(runs.size() + 1);
    for (const StyleRun& run : runs) {
        if (run.lastColumn < firstColumn || run.firstColumn > lastColumn) {
            kept.push_back(run);
            continue;
        }
        // Erasing 3..5 from the run 1..8 keeps 1..2 here and 6..8 below.
        if (run.firstColumn < firstColumn) {
            kept.push_back({ run.firstColumn, static_cast<std::uint16_t>(firstColumn - 1), run.style });
        }
        if (run.lastColumn > lastColumn) {
            kept.push_back({ static_cast<std::uint16_t>(lastColumn + 1), run.lastColumn, run.style });
        }
    }
    runs = std::move(kept);
}

} // namespace penmoor::engine
