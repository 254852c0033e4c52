/*
 * Writes one sheet's worksheet substream to the RecordWriter, converting the model's 1-based rows
 * and columns to the file's 0-based ones. The order of records is fixed: BOF, an INDEX with
 * placeholder offsets, calculation and page settings, column records, DIMENSIONS, blocks of rows,
 * window and selection records, merged areas, conditional formats, then EOF. The INDEX's
 * DEFCOLWIDTH offset and each of its DBCELL slots are patched with real offsets as those records
 * get written. SheetWriter is built for one sheet and used once through writeSheet, because
 * collectRows must have filled the row list before the INDEX needs its block count.
 */
#include "spreadsheet/xls/sheetwriter.h"

#include "base/unicode.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/formulatokens.h"
#include "spreadsheet/xls/sheetrecords.h"
#include "spreadsheet/xls/units.h"
#include "spreadsheet/xls/viewrecords.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace penmoor::xls {

namespace {

using namespace engine;

constexpr double kDelta = 0.001;
// Values for the CALCCOUNT, REFMODE and CALCMODE records that writeSettings writes.
constexpr std::uint16_t kCalcCount = 100;
constexpr std::uint16_t kRefModeA1 = 1;
constexpr std::uint16_t kCalcAutomatic = 1;
// A formula the file cannot express is stored as this error constant.
constexpr std::uint8_t kNameErrorFormula[] = { 0x1C, static_cast<std::uint8_t>(xl::ErrorValue::Name) };

CellArea fileArea(const Region& region)
{
    return { region.firstRow - 1, region.lastRow - 1, region.firstColumn - 1, region.lastColumn - 1 };
}

// Converts a formula's cached model value into what the FORMULA record stores: text becomes
// UTF-16, and errors keep their numeric code.
CachedResult cachedResult(const xl::Value& value)
{
    if (const double* number = std::get_if<double>(&value)) {
        // A number that is not finite cannot be cached as a double, so it is stored as an error
        // with the code written here.
        return std::isfinite(*number) ? CachedResult { *number } : CachedResult { CachedError { 0x24 } };
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return CachedText { utf8ToUtf16(*text) };
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&value)) {
        return CachedError { static_cast<std::uint8_t>(*error) };
    }
    return 0.0; // an empty result shows as 0
}

// Holds the state for writing one sheet: the rows needing ROW records, the cell extent for
// DIMENSIONS, and scratch buffers reused from block to block.
class SheetWriter {
public:
    SheetWriter(RecordWriter& writer, const Sheet& sheet, const CellFormatTable& formats, const SharedStrings& strings)
        : m_writer(writer)
        , m_sheet(sheet)
        , m_formats(formats)
        , m_strings(strings)
    {
    }

    void write(bool active)
    {
        // Must come first, since the INDEX row range, the block count and DIMENSIONS all come from
        // m_rows and the extents it fills.
        collectRows();
        writeBof(m_writer, biff::kBofWorksheet);
        // The INDEX takes a 0-based first row and an exclusive end, which is the last 1-based row
        // unchanged; stored rows 3..10 give 2 and 10.
        const int firstRow = m_rows.empty() ? 0 : m_rows.front() - 1;
        const int endRow = m_rows.empty() ? 0 : m_rows.back();
        const IndexPlaceholder index = writeIndex(m_writer, firstRow, endRow, blockCount());
        writeSettings();
        writePageSetup();
        // At this point the offset is where writeColumns will put DEFCOLWIDTH, its first record,
        // so the INDEX slot reserved for it is filled now.
        m_writer.out().patchU32(index.defColWidthAt, static_cast<std::uint32_t>(m_writer.offset()));
        writeColumns();
        writeDimensions(m_writer, m_cellRows.first, m_cellRows.second, m_cellColumns.first, m_cellColumns.second);
        // The INDEX holds one 4-byte slot per block, in block order, so this loop must produce
        // exactly blockCount() blocks.
        std::size_t dbCellSlot = index.firstDbCellAt;
        // m_rows is ascending, so rows in the same block are adjacent; each pass extends last
        // while the next row is in first's block, writes the block, and moves on.
        for (std::size_t first = 0; first < m_rows.size();) {
            std::size_t last = first;
            while (last + 1 < m_rows.size() && blockOf(m_rows[last + 1]) == blockOf(m_rows[first])) {
                ++last;
            }
            m_writer.out().patchU32(dbCellSlot, static_cast<std::uint32_t>(writeBlock(first, last)));
            dbCellSlot += 4;
            first = last + 1;
        }
        writeWindow(active);
        std::vector<CellArea> merged;
        for (const Region& area : m_sheet.mergedAreas()) {
            // A merged area of a single cell merges nothing, so it is left out of MERGEDCELLS.
            if (!area.isSingleCell()) {
                merged.push_back(fileArea(area));
            }
        }
        writeMergedCells(m_writer, merged);
        writeConditionalFormats();
        m_writer.emptyRecord(biff::kEof);
    }

private:
    // With N equal to kRowsPerBlock, rows 1..N map to block 0 and rows N+1..2N map to block 1.
    static int blockOf(int row) { return (row - 1) / biff::kRowsPerBlock; }

    // Counts blocks by the same rule the loop in write uses: a new block begins wherever a row's
    // block differs from the previous row's.
    std::size_t blockCount() const
    {
        std::size_t blocks = 0;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (i == 0 || blockOf(m_rows[i]) != blockOf(m_rows[i - 1])) {
                ++blocks;
            }
        }
        return blocks;
    }

    // WINDOW2, then with frozen panes PANE, and a SELECTION for each pane: the sheet's own in the
    // pane that scrolls both ways, the top-left cell of each other pane.
    void writeWindow(bool active)
    {
        const FrozenPanes& frozen = m_sheet.frozenPanes();
        writeWindow2(m_writer, active, frozen.any());
        const std::vector<CellArea> selection { fileArea(m_sheet.selection()) };
        const CellPosition cursor = m_sheet.activeCell();
        if (!frozen.any()) {
            writeSelection(m_writer, cursor.row - 1, cursor.column - 1, selection, 0);
            return;
        }
        // With only columns frozen, the top-right pane scrolls; with only rows frozen, the
        // bottom-left one does; with both frozen, the bottom-right one does.
        const std::uint8_t scrolling = frozen.rows == 0 ? biff::kPaneTopRight
            : frozen.columns == 0                       ? biff::kPaneBottomLeft
                                                        : biff::kPaneBottomRight;
        writePane(m_writer, { frozen.columns, frozen.rows, frozen.rows, frozen.columns, scrolling });
        // Writes a selection of a single 0-based cell as the active cell of the given pane.
        const auto paneCorner = [&](std::uint8_t pane, int row, int column) {
            writeSelection(m_writer, row, column, std::vector<CellArea> { { row, row, column, column } }, 0, pane);
        };
        paneCorner(biff::kPaneTopLeft, 0, 0);
        // Only when both rows and columns are frozen are there four panes; with 2 rows and 3
        // columns frozen, these corners are (0,3) and (2,0).
        if (frozen.rows > 0 && frozen.columns > 0) {
            paneCorner(biff::kPaneTopRight, 0, frozen.columns);
            paneCorner(biff::kPaneBottomLeft, frozen.rows, 0);
        }
        // The sheet's own cursor and selection belong to the scrolling pane.
        writeSelection(m_writer, cursor.row - 1, cursor.column - 1, selection, 0, scrolling);
    }

    // A CONDFMT with its CF for each conditional format, numbered from 1.
    void writeConditionalFormats()
    {
        // Pre-incremented at each write, so the first format gets id 1.
        std::uint16_t id = 0;
        for (const ConditionalFormat& format : m_sheet.conditionalFormats()) {
            CellValueCondition condition;
            condition.areas.push_back(fileArea(format.cells));
            // The file's comparison codes run from 3 (equal) in the model's order.
            condition.comparison = static_cast<std::uint8_t>(3 + static_cast<int>(format.comparison));
            condition.operand = format.operand;
            condition.fontColour = fontColourIcv(format.fontColorIndex);
            writeConditionalFormat(m_writer, condition, ++id);
        }
    }

    // The rows that need a ROW record, and the extent of the cell records for DIMENSIONS.
    void collectRows()
    {
        // A lastCellRow of -1 means no row with cells has been seen yet; firstColumn starts at
        // kMaxColumns so the first min lowers it.
        int firstCellRow = 0;
        int lastCellRow = -1;
        int firstColumn = kMaxColumns;
        int lastColumn = 0;
        for (int row = 1; row <= m_sheet.lastStoredRow(); ++row) {
            const RowData* data = m_sheet.rowData(row);
            if (!data || data->isEmpty()) {
                continue;
            }
            // A row with data but without cells or style runs, holding only a height for example,
            // still gets a ROW record but does not widen DIMENSIONS.
            m_rows.push_back(row);
            // The row's cells: its runs of own formats and its cells with content.
            if (data->styleRuns.empty() && data->cells.empty()) {
                continue;
            }
            if (lastCellRow < 0) {
                firstCellRow = row;
            }
            lastCellRow = row;
            if (!data->styleRuns.empty()) {
                // Only the first and last entries are read, so runs and cells are taken as being
                // kept in column order.
                firstColumn = std::min<int>(firstColumn, data->styleRuns.front().firstColumn);
                lastColumn = std::max<int>(lastColumn, data->styleRuns.back().lastColumn);
            }
            if (!data->cells.empty()) {
                firstColumn = std::min<int>(firstColumn, data->cells.front().column);
                lastColumn = std::max<int>(lastColumn, data->cells.back().column);
            }
        }
        // DIMENSIONS wants a 0-based start and an exclusive end; cells in rows 2..5 and columns
        // 1..3 give rows {1,5} and columns {0,3}. With no cells, both pairs stay {0,0}.
        if (lastCellRow >= 0) {
            m_cellRows = { firstCellRow - 1, lastCellRow };
            m_cellColumns = { firstColumn - 1, lastColumn };
        }
    }

    void writeSettings()
    {
        m_writer.u16Record(biff::kCalcMode, kCalcAutomatic);
        m_writer.u16Record(biff::kCalcCount, kCalcCount);
        m_writer.u16Record(biff::kRefMode, kRefModeA1);
        m_writer.u16Record(biff::kIteration, 0);
        writeMargin(m_writer, biff::kDelta, kDelta);
        m_writer.u16Record(biff::kSaveRecalc, 1);
        m_writer.u16Record(biff::kPrintHeaders, 0);
        m_writer.u16Record(biff::kPrintGridlines, 0);
        m_writer.u16Record(biff::kGridSet, 1);
        m_writer.begin(biff::kGuts);
        m_writer.out().zeros(8);
        m_writer.end();
        const std::uint16_t defaultHeight = pointsToTwips(m_sheet.defaultRowHeight());
        m_writer.begin(biff::kDefaultRowHeight);
        // The flag is 0 when the height matches the standard default once both are in twips, and 1
        // otherwise.
        m_writer.out().u16(defaultHeight == pointsToTwips(kDefaultRowHeightPoints) ? 0 : 1);
        m_writer.out().u16(defaultHeight);
        m_writer.end();
        // Fit to page is on exactly when no zoom percent is set, so the fit values in SETUP apply
        // instead of its scale.
        writeWsBool(m_writer, !m_sheet.pageSetup().zoomPercent.has_value());
    }

    void writePageSetup()
    {
        const PageSetup& page = m_sheet.pageSetup();
        m_writer.emptyRecord(biff::kHeader);
        m_writer.emptyRecord(biff::kFooter);
        m_writer.u16Record(biff::kHCenter, 0);
        m_writer.u16Record(biff::kVCenter, 0);
        writeMargin(m_writer, biff::kLeftMargin, page.leftMarginInches);
        writeMargin(m_writer, biff::kRightMargin, page.rightMarginInches);
        writeMargin(m_writer, biff::kTopMargin, page.topMarginInches);
        writeMargin(m_writer, biff::kBottomMargin, page.bottomMarginInches);
        SetupRecord setup;
        setup.paperSize = static_cast<std::uint16_t>(page.paperSize);
        // Without a zoom the scale is written as 100; WSBOOL's fit-to-page flag makes the fit
        // values count instead.
        setup.scale = static_cast<std::uint16_t>(page.zoomPercent.value_or(100));
        setup.fitWidth = static_cast<std::uint16_t>(page.fitToPagesWide);
        setup.fitHeight = static_cast<std::uint16_t>(page.fitToPagesTall);
        setup.landscape = page.orientation == Orientation::Landscape;
        setup.printNotes = page.comments != CommentPrinting::None;
        setup.notesAtEnd = page.comments == CommentPrinting::AtEnd;
        setup.headerMargin = page.headerMarginInches;
        setup.footerMargin = page.footerMarginInches;
        writeSetup(m_writer, setup);
    }

    // DEFCOLWIDTH, then COLINFO for every run of columns with the same width and format. With a
    // format on the whole sheet, every column carries it (or its own). A default width that
    // DEFCOLWIDTH's whole characters cannot give back goes into every column that has no width
    // of its own, not marked as set by the user.
    void writeColumns()
    {
        const double defaultWidth = m_sheet.defaultColumnWidth();
        const std::uint16_t defColWidth = defaultColumnWidthToFile(defaultWidth);
        m_writer.u16Record(biff::kDefColWidth, defColWidth);
        // True when the sheet has its own format, or when the whole-character DEFCOLWIDTH read
        // back is not exactly the model's default width, so every column must carry its width
        // itself.
        const bool everyColumn
            = m_sheet.sheetStyle() != kDefaultStyleId || defaultColumnWidthFromFile(defColWidth) != defaultWidth;
        std::optional<ColInfoRecord> run;
        // Every column is checked; a column with nothing to write leaves info empty, which ends
        // the current run.
        for (int column = 1; column <= kMaxColumns; ++column) {
            const auto width = m_sheet.columnWidth(column);
            const auto style = m_sheet.columnStyle(column);
            std::optional<ColInfoRecord> info;
            if (width || style || everyColumn) {
                info = ColInfoRecord {};
                info->firstColumn = info->lastColumn = column - 1;
                info->width = columnWidthToFile(width.value_or(defaultWidth));
                // A zero width marks the column hidden and writes the default width in its place,
                // so the width is not stored as zero.
                info->hidden = width.value_or(defaultWidth) == 0;
                if (info->hidden) {
                    info->width = columnWidthToFile(defaultWidth);
                }
                // Only a column's own width counts as set by the user; widths filled in because of
                // everyColumn do not.
                info->userSet = width.has_value();
                info->xf = m_formats.xf(style.value_or(m_sheet.sheetStyle()));
            }
            if (run && info && run->width == info->width && run->xf == info->xf && run->hidden == info->hidden
                && run->userSet == info->userSet && run->lastColumn + 1 == info->firstColumn) {
                run->lastColumn = info->lastColumn;
                continue;
            }
            // A column that differs from the run, or has no record, closes the run: columns 1..3
            // alike and column 4 different give one COLINFO for 0..2, and a new run starts at 3.
            if (run) {
                writeColInfo(m_writer, *run);
            }
            run = info;
        }
        if (run) {
            writeColInfo(m_writer, *run);
        }
    }

    // Rows m_rows[first..last], all in one block: their ROW records, their cells, a DBCELL.
    // Returns the DBCELL's offset for the INDEX.
    std::size_t writeBlock(std::size_t first, std::size_t last)
    {
        // Offset of the block's first ROW record, which DBCELL points back to.
        const std::size_t rowsAt = m_writer.offset();
        for (std::size_t i = first; i <= last; ++i) {
            // All ROW records must come before any cell of the block; the spans are gathered once
            // into per-slot storage and used again by writeCells. A block's rows lie within
            // kRowsPerBlock rows, so i - first fits the array.
            m_sheet.cellSpans(m_rows[i], m_blockSpans[i - first]);
            writeRowRecord(m_rows[i], m_blockSpans[i - first]);
        }
        m_firstCells.clear();
        for (std::size_t i = first; i <= last; ++i) {
            // Recorded for every row, even one that writes no cells; it then equals where the next
            // row's cells or the DBCELL begin.
            m_firstCells.push_back(m_writer.offset());
            writeCells(m_rows[i], m_blockSpans[i - first]);
        }
        const std::size_t dbCellAt = m_writer.offset();
        writeDbCell(m_writer, rowsAt, m_firstCells);
        return dbCellAt;
    }

    // The row was taken from m_rows, so rowData is non-null here. The column range is 0-based with
    // an exclusive end and stays 0..0 when the row has no spans.
    void writeRowRecord(int row, const std::vector<CellSpan>& spans)
    {
        const RowData& data = *m_sheet.rowData(row);
        RowRecord record;
        record.row = row - 1;
        if (!spans.empty()) {
            record.firstColumn = spans.front().firstColumn - 1;
            record.endColumn = spans.back().lastColumn;
        }
        const double height = data.heightPoints.value_or(m_sheet.defaultRowHeight());
        // A zero height hides the row and writes the default height in its place; customHeight and
        // xf are set only for the row's own height and format.
        record.hidden = height == 0;
        record.heightTwips = record.hidden ? pointsToTwips(m_sheet.defaultRowHeight()) : pointsToTwips(height);
        record.customHeight = data.heightPoints.has_value();
        if (data.style) {
            record.xf = m_formats.xf(*data.style);
        }
        writeRow(m_writer, record);
    }

    // Adjacent blank spans gather into m_blankXfs, one xf per column; blanks over columns 2..3 and
    // then 4 become three entries from column 2. A gap, content, or the end of the row flushes
    // them first, which keeps cell records in column order.
    void writeCells(int row, const std::vector<CellSpan>& spans)
    {
        m_blankXfs.clear();
        int blankFirst = 0;
        for (const CellSpan& span : spans) {
            const std::uint16_t xf = m_formats.xf(span.style);
            if (!span.content) {
                if (m_blankXfs.empty() || blankFirst + static_cast<int>(m_blankXfs.size()) != span.firstColumn) {
                    flushBlanks(row, blankFirst);
                    blankFirst = span.firstColumn;
                }
                m_blankXfs.insert(
                    m_blankXfs.end(), static_cast<std::size_t>(span.lastColumn - span.firstColumn) + 1, xf);
                continue;
            }
            flushBlanks(row, blankFirst);
            writeContent({ row, span.firstColumn }, xf, *span.content);
        }
        flushBlanks(row, blankFirst);
    }

    // Writes nothing when no blanks are pending, BLANK for one, MULBLANK for two or more, then
    // clears the pending run.
    void flushBlanks(int row, int firstColumn)
    {
        if (m_blankXfs.size() == 1) {
            writeBlank(m_writer, { row - 1, firstColumn - 1, m_blankXfs.front() });
        } else if (!m_blankXfs.empty()) {
            writeMulBlank(m_writer, row - 1, firstColumn - 1, m_blankXfs);
        }
        m_blankXfs.clear();
    }

    void writeContent(CellPosition position, std::uint16_t xf, const CellContent& content)
    {
        const CellHeader cell { position.row - 1, position.column - 1, xf };
        if (const double* number = std::get_if<double>(&content)) {
            if (std::isfinite(*number)) {
                writeNumber(m_writer, cell, *number);
            } else {
                writeBoolErr(m_writer, cell, static_cast<std::uint8_t>(xl::ErrorValue::Num), true);
            }
        } else if (const std::string* text = std::get_if<std::string>(&content)) {
            writeLabelSst(m_writer, cell, m_strings.indexOf(*text));
        } else if (const bool* flag = std::get_if<bool>(&content)) {
            writeBoolErr(m_writer, cell, *flag ? 1 : 0, false);
        } else if (const xl::ErrorValue* error = std::get_if<xl::ErrorValue>(&content)) {
            writeBoolErr(m_writer, cell, static_cast<std::uint8_t>(*error), true);
        } else if (const Formula* formula = std::get_if<Formula>(&content)) {
            // The buffer and encoder are reused across formulas, so the buffer is emptied before
            // each encoding.
            m_tokens.truncate(0);
            // Tokens are encoded for the cell's own position; when the encoder fails, the cell
            // gets the constant formula with a cached name error.
            if (m_encoder.encode(formula->tokens, position, m_tokens)) {
                writeFormula(m_writer, cell, cachedResult(formula->cachedValue), m_tokens.bytes());
            } else {
                writeFormula(
                    m_writer, cell, CachedError { static_cast<std::uint8_t>(xl::ErrorValue::Name) }, kNameErrorFormula);
            }
        }
    }

    RecordWriter& m_writer;
    const Sheet& m_sheet;
    const CellFormatTable& m_formats;
    const SharedStrings& m_strings;
    // Ascending 1-based rows that get a ROW record.
    std::vector<int> m_rows;
    // 0-based first row and exclusive end of the rows with cells, for DIMENSIONS; m_cellColumns
    // does the same for columns.
    std::pair<int, int> m_cellRows { 0, 0 };
    std::pair<int, int> m_cellColumns { 0, 0 };
    // Spans for each row of the current block, indexed by position within the block and refilled
    // block by block.
    std::array<std::vector<CellSpan>, biff::kRowsPerBlock> m_blockSpans;
    std::vector<std::uint16_t> m_blankXfs;
    std::vector<std::size_t> m_firstCells;
    // Working storage kept from one formula to the next.
    FormulaEncoder m_encoder;
    ByteBuffer m_tokens;
};

} // namespace

// Writes one sheet's substream; active marks the sheet as selected and active in WINDOW2.
void writeSheet(
    RecordWriter& writer, const Sheet& sheet, const CellFormatTable& formats, const SharedStrings& strings, bool active)
{
    SheetWriter(writer, sheet, formats, strings).write(active);
}

} // namespace penmoor::xls
