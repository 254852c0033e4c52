/*
 * Recomputes the cached value of every formula on a sheet. Each formula is evaluated only after
 * the pending formulas that its reference and area tokens point at. Dependencies are walked depth
 * first on an explicit stack of frames: a frame scans its tokens for pending formulas, pushes each
 * one it finds, and evaluates its own formula once none remain. Recalculation is also the
 * CellValueSource the evaluator reads, so finished cells give their cached values and cells still
 * in progress give #REF!, which is how circular references end. States are keyed by Formula
 * address, so cells must not move during a pass.
 */
#include "spreadsheet/formula/recalculation.h"

#include "spreadsheet/formula/columncells.h"
#include "spreadsheet/formula/evaluator.h"
#include "spreadsheet/workbook/workbook.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace penmoor::engine {

namespace {

class Recalculation : public CellValueSource {
public:
    explicit Recalculation(Sheet& sheet)
        : m_sheet(sheet)
        , m_columns(sheet)
    {
    }

    // A formula already finished in this pass is not evaluated again.
    void bringUpToDate(CellPosition position, Formula& formula)
    {
        if (state(formula) == State::Done) {
            return;
        }
        start(position, formula);
        while (!m_frames.empty()) {
            // The reference is taken again on each turn because start pushes onto m_frames, which
            // can reallocate.
            Frame& frame = m_frames.back();
            if (const std::optional<CellPosition> dependency = nextPendingDependency(frame)) {
                // isPendingFormula has already confirmed that this cell holds a formula, so the
                // pointer is not null.
                start(*dependency, *m_sheet.formula(*dependency));
                continue;
            }
            // The formula's own state is still InProgress here, so a formula that reads its own
            // cell sees #REF!.
            frame.formula->cachedValue = evaluateFormula(frame.formula->tokens, frame.position, *this);
            m_states[frame.formula] = State::Done;
            m_frames.pop_back();
        }
    }

    xl::Value value(CellPosition position) const override
    {
        const CellContent* content = m_sheet.content(position);
        // An empty cell gives a default xl::Value.
        return content ? valueOf(*content) : xl::Value();
    }

    void forEachValue(const Region& region, const std::function<bool(const xl::Value&)>& visit) const override
    {
        if (region.firstColumn == region.lastColumn) {
            // A one-column region walks only the rows that ColumnCells lists for that column.
            for (const int row : m_columns.rows(region.firstColumn, region.firstRow, region.lastRow)) {
                if (!visit(valueOf(*m_sheet.content({ row, region.firstColumn })))) {
                    return;
                }
            }
            return;
        }
        // forEachContent cannot be stopped early, so going suppresses any further visits once
        // visit returns false.
        bool going = true;
        m_sheet.forEachContent(region, [&](CellPosition, const CellContent& content) {
            if (going) {
                going = visit(valueOf(content));
            }
        });
    }

private:
    enum class State { Pending, InProgress, Done };

    // A formula being brought up to date, with how far the search for formulas it reads has got.
    struct Frame {
        CellPosition position;
        Formula* formula = nullptr;
        // token and areaCursor persist between turns, so after a dependency finishes, the scan
        // resumes where it stopped instead of starting over.
        std::size_t token = 0;
        CellPosition areaCursor { 0, 0 }; // inside the current block reference
    };

    State state(const Formula& formula) const
    {
        const auto it = m_states.find(&formula);
        return it == m_states.end() ? State::Pending : it->second;
    }

    void start(CellPosition position, Formula& formula)
    {
        m_states[&formula] = State::InProgress;
        m_frames.push_back({ position, &formula, 0, { 0, 0 } });
    }

    // A cell on the circle being worked through reads as #REF!.
    xl::Value valueOf(const CellContent& content) const
    {
        if (const Formula* formula = std::get_if<Formula>(&content)) {
            return state(*formula) == State::InProgress ? xl::Value(xl::ErrorValue::Ref) : formula->cachedValue;
        }
        return cellValue(content);
    }

    bool isPendingFormula(CellPosition position) const
    {
        const CellContent* content = m_sheet.content(position);
        const Formula* formula = content ? std::get_if<Formula>(content) : nullptr;
        return formula && state(*formula) == State::Pending;
    }

    // The next formula this frame's formula reads that has not been brought up to date yet.
    std::optional<CellPosition> nextPendingDependency(Frame& frame) const
    {
        const TokenArray& tokens = frame.formula->tokens;
        // The cursor is reset only when moving on to the next token. The token that found a
        // dependency is checked again on resume, and by then its cell is Done.
        for (; frame.token < tokens.size(); ++frame.token, frame.areaCursor = { 0, 0 }) {
            const Token& token = tokens[frame.token];
            std::optional<Region> area;
            if (const ReferenceToken* reference = std::get_if<ReferenceToken>(&token)) {
                area = resolveArea(reference->cell, reference->cell, frame.position);
            } else if (const AreaToken* block = std::get_if<AreaToken>(&token)) {
                area = resolveArea(block->first, block->last, frame.position);
            }
            // Tokens that are neither references nor areas, or that resolveArea gives no region
            // for, are skipped.
            if (!area) {
                continue;
            }
            if (area->isSingleCell()) {
                if (isPendingFormula(area->topLeft())) {
                    return area->topLeft();
                }
                continue;
            }
            if (const std::optional<CellPosition> found = nextPendingIn(*area, frame.areaCursor)) {
                return found;
            }
        }
        return std::nullopt;
    }

    // The first pending formula in the block at or after the cursor, which moves there.
    std::optional<CellPosition> nextPendingIn(const Region& area, CellPosition& cursor) const
    {
        if (area.firstColumn == area.lastColumn) {
            // Rows before the cursor have already been searched.
            for (const int row : m_columns.rows(area.firstColumn, std::max(area.firstRow, cursor.row), area.lastRow)) {
                if (isPendingFormula({ row, area.firstColumn })) {
                    cursor = { row, area.firstColumn };
                    return cursor;
                }
            }
            // A cursor past the last row makes a resumed scan of this block find nothing.
            cursor = { kMaxRows + 1, area.firstColumn };
            return std::nullopt;
        }
        // Rows past the last stored row hold no cells. The loop relies on rowData giving a row,
        // with cells sorted by column, for every row up to lastStoredRow.
        const int lastRow = std::min(area.lastRow, m_sheet.lastStoredRow());
        for (int row = std::max(area.firstRow, cursor.row); row <= lastRow; ++row) {
            const std::vector<CellEntry>& cells = m_sheet.rowData(row)->cells;
            // Only the cursor's row starts at the cursor column. With a cursor at row 3, column 5
            // in a block from column 2 to column 6, row 3 is searched from column 5 and later rows
            // from column 2.
            const int fromColumn = row == cursor.row ? cursor.column : area.firstColumn;
            auto it = std::lower_bound(cells.begin(), cells.end(), fromColumn,
                [](const CellEntry& entry, int column) { return entry.column < column; });
            for (; it != cells.end() && it->column <= area.lastColumn; ++it) {
                const Formula* formula = std::get_if<Formula>(&it->content);
                if (formula && state(*formula) == State::Pending) {
                    cursor = { row, it->column };
                    return cursor;
                }
            }
        }
        cursor = { lastRow + 1, area.firstColumn };
        return std::nullopt;
    }

    Sheet& m_sheet;
    const ColumnCells m_columns;
    std::unordered_map<const Formula*, State> m_states;
    std::vector<Frame> m_frames;
};

} // namespace

void recalculate(Sheet& sheet)
{
    // A sheet not marked as needing recalculation is left untouched.
    if (!sheet.needsRecalculation()) {
        return;
    }
    Recalculation recalculation(sheet);
    // Formulas may be visited in any order; those already finished as dependencies of earlier ones
    // are skipped.
    sheet.forEachFormula(
        [&](CellPosition position, Formula& formula) { recalculation.bringUpToDate(position, formula); });
    // Marked only after every formula has been brought up to date.
    sheet.markCalculated();
}

void recalculate(Workbook& workbook)
{
    // Each sheet gets its own Recalculation, which reads only the cells of that sheet.
    for (int index = 0; index < workbook.sheetCount(); ++index) {
        recalculate(workbook.sheet(index));
    }
}

} // namespace penmoor::engine
