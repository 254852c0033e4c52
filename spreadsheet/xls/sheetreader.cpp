/*
 * Reads one worksheet substream of a BIFF stream into an engine Sheet, with readSheet building a
 * SheetReader for a single use. SheetReader::read walks the records from the sheet's BOF to its
 * own EOF. On the way it skips embedded substreams, hands each STRING record to the formula read
 * just before it, and dispatches every other type through kRecordHandlers. Setting records only
 * fill member state; the first row or cell record runs finishColumns, so column widths and styles
 * are in the sheet before any cell's style is compared with what it inherits. A formula that
 * points at a shared formula not yet read waits in m_pending until its SHRFMLA arrives; finish
 * stores the rest with their cached values, then applies page setup, merged areas and the
 * selection, and read charges the sheet's rows to the RowBudget.
 */
#include "spreadsheet/xls/sheetreader.h"

#include "base/unicode.h"
#include "spreadsheet/numberformat/numberformat.h"
#include "spreadsheet/xls/biffrecords.h"
#include "spreadsheet/xls/biffstrings.h"
#include "spreadsheet/xls/bytereader.h"
#include "spreadsheet/xls/formaterror.h"
#include "spreadsheet/xls/formulatokens.h"
#include "spreadsheet/xls/recordreader.h"
#include "spreadsheet/xls/rk.h"
#include "spreadsheet/xls/sheetrecords.h"
#include "spreadsheet/xls/units.h"
#include "spreadsheet/xls/viewrecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace penmoor::xls {

namespace {

using namespace engine;

// A first token byte that marks a formula holding only the anchor row and column of a shared
// formula instead of tokens of its own.
constexpr std::uint8_t kPtgExp = 0x01;
// Bits of the WINDOW2 flags word: the sheet is the active one, and its panes are frozen.
constexpr std::uint16_t kWindow2Active = 0x0400;
constexpr std::uint16_t kWindow2Frozen = 0x0008;
// Far more conditional formats than a sheet ever needs; a file that asks for more is refused.
constexpr std::size_t kMaxConditionalFormats = 1 << 16;
// Taller custom row heights are clamped to this, and a DEFAULTROWHEIGHT above it is ignored.
constexpr double kMaxRowHeightPoints = 409;
// Margins above this, negative or not finite are ignored, and the page keeps its earlier value.
constexpr double kMaxMarginInches = 49;
// Bounds the SETUP scale is clamped into before it becomes the page's zoom percent.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
// Rows every workbook may use whatever its size (about 40 MB in the model): eight sheets that
// reach the last row.
constexpr std::size_t kRowsOfAnyWorkbook = 8 * static_cast<std::size_t>(kMaxRows);
// Days from 1 January 1900 to 1 January 1904 in the 1900 date system.
constexpr double k1904Offset = 1462;

// Finds the ErrorValue whose underlying byte equals the code by trying each of the seven in turn;
// any other code gives nullopt, which every caller here turns into #N/A.
std::optional<xl::ErrorValue> errorValue(std::uint8_t code)
{
    for (xl::ErrorValue value : { xl::ErrorValue::Null, xl::ErrorValue::Div0, xl::ErrorValue::Value,
             xl::ErrorValue::Ref, xl::ErrorValue::Name, xl::ErrorValue::Num, xl::ErrorValue::NA }) {
        if (static_cast<std::uint8_t>(value) == code) {
            return value;
        }
    }
    return std::nullopt;
}

// Turns a cached formula result into a model value: numbers and booleans as they are, text
// converted from UTF-16 to UTF-8, and error codes through errorValue with unknown ones read as
// #N/A.
xl::Value cachedValue(const CachedResult& result)
{
    if (const double* number = std::get_if<double>(&result)) {
        return *number;
    }
    if (const CachedText* text = std::get_if<CachedText>(&result)) {
        return utf16ToUtf8(text->text);
    }
    if (const bool* flag = std::get_if<bool>(&result)) {
        return *flag;
    }
    return errorValue(std::get<CachedError>(result).code).value_or(xl::ErrorValue::NA);
}

// The same value as cell content, for a formula whose tokens could not be decoded and so is kept
// as what it showed.
CellContent cachedContent(const CachedResult& result)
{
    return std::visit([](const auto& value) -> CellContent { return value; }, cachedValue(result));
}

// A cell whose FORMULA points at a shared formula not read yet, keeping its 1-based position and
// cached result until the SHRFMLA comes or the sheet ends.
struct PendingFormula {
    CellPosition position;
    CachedResult result;
};

// The state of reading one worksheet; readSheet makes one per sheet and calls read once.
class SheetReader {
public:
    SheetReader(
        std::span<const std::uint8_t> stream, WorkbookGlobals& globals, RowBudget& rows, Workbook& book, Sheet& sheet)
        : m_stream(stream)
        , m_globals(globals)
        , m_rowBudget(rows)
        , m_book(book)
        , m_sheet(sheet)
    {
    }

    // `position` is the offset of the sheet's BOF in the stream; returns whether WINDOW2 marked
    // the sheet active, and throws FormatError when the BOF is missing, is not a worksheet's, or
    // the stream ends before the EOF.
    bool read(std::uint32_t position)
    {
        RecordReader records(m_stream, position);
        if (records.atEnd() || records.peekType() != biff::kBof) {
            throw FormatError("a sheet's position does not point at a BOF record");
        }
        if (parseBof(records.next().body) != biff::kBofWorksheet) {
            throw FormatError("a sheet's position points at something other than a worksheet");
        }
        for (;;) {
            if (records.atEnd()) {
                throw FormatError("a worksheet has no EOF record");
            }
            const Record record = records.next();
            if (record.type == biff::kEof) {
                break;
            }
            if (record.type == biff::kBof) {
                // A nested BOF starts an embedded substream; skipping it to its EOF keeps its
                // records from being taken as the sheet's own and its EOF from ending the sheet
                // early.
                skipSubstream(records);
            } else if (record.type == biff::kString) {
                // STRING is handled here and not in the table because reading it may consume
                // CONTINUE records, which needs the RecordReader itself.
                formulaText(records, record);
            } else {
                handle(record);
            }
        }
        // Covers a sheet with no row or cell record at all; when the columns were already settled
        // this returns at once.
        finishColumns();
        finish();
        // Spent only after the whole sheet is read, so reach checks each row of this sheet against
        // the rows of the sheets read before it.
        m_rowBudget.spend(m_sheet.lastStoredRow());
        return m_active;
    }

private:
    // An embedded substream (a chart on the sheet) up to its own EOF.
    static void skipSubstream(RecordReader& records)
    {
        // Counts BOF and EOF pairs: BOF, BOF, EOF, EOF takes depth 1, 2, 1, 0, so an inner
        // object's EOF does not end the skip.
        int depth = 1;
        while (depth > 0) {
            if (records.atEnd()) {
                throw FormatError("an embedded object in a worksheet has no EOF record");
            }
            const std::uint16_t type = records.next().type;
            depth += type == biff::kBof ? 1 : type == biff::kEof ? -1 : 0;
        }
    }

    // A worksheet describes its columns before its rows and cells, so the first row or cell
    // record settles them.
    enum class RecordKind { Setting, RowOrCell };
    // The records a worksheet reader keeps, each with its handler (the table is below the class).
    struct RecordHandler {
        std::uint16_t type;
        void (SheetReader::*read)(const Record&);
        RecordKind kind;
    };
    static const RecordHandler kRecordHandlers[];

    void handle(const Record& record);

    // The first word of the body is skipped and the second, in twips, becomes points; a height of
    // zero or above 409 points leaves the sheet's default alone.
    void readDefaultRowHeight(const Record& record)
    {
        ByteReader in(record.body, "the DEFAULTROWHEIGHT record");
        in.u16();
        const double points = twipsToPoints(in.u16());
        if (points > 0 && points <= kMaxRowHeightPoints) {
            m_sheet.setDefaultRowHeight(points);
        }
    }

    void readDefColWidth(const Record& record)
    {
        m_sheet.setDefaultColumnWidth(
            defaultColumnWidthFromFile(ByteReader(record.body, "the DEFCOLWIDTH record").u16()));
    }

    // Every column in the range gets a copy of the record, so a later COLINFO covering the same
    // column replaces the earlier one; parseColInfo has clamped the last column, which keeps the
    // index inside m_columns.
    void readColInfo(const Record& record)
    {
        const ColInfoRecord info = parseColInfo(record.body);
        for (int column = info.firstColumn; column <= info.lastColumn; ++column) {
            m_columns[static_cast<std::size_t>(column)] = info;
        }
    }

    void readRow(const Record& record) { row(parseRow(record.body)); }

    void readBlank(const Record& record) { blank(parseCellHeader(record.body)); }

    // The body is the row, the first column, one XF word per column and the last column. With 12
    // bytes the count is (12 − 6) / 2 = 3, so the last column must be first + 2.
    void readMulBlank(const Record& record)
    {
        const std::span<const std::uint8_t> body = record.body;
        ByteReader in(body, "a MULBLANK record");
        const int row = in.u16();
        const int first = in.u16();
        if (body.size() < 6 || (body.size() - 6) % 2 != 0) {
            throw FormatError("a MULBLANK record has a wrong length");
        }
        const std::size_t count = (body.size() - 6) / 2;
        std::vector<std::uint16_t> xfs(count);
        for (std::uint16_t& xf : xfs) {
            xf = in.u16();
        }
        // A last column that disagrees with the count, or a run ending past the sheet's last
        // column, is refused before any style is set.
        if (in.u16() != first + static_cast<int>(count) - 1 || first + count > kMaxColumns) {
            throw FormatError("a MULBLANK record's columns do not match its length");
        }
        style(row, first, xfs);
    }

    void readNumber(const Record& record)
    {
        const CellHeader cell = parseCellHeader(record.body);
        ByteReader in(record.body.subspan(6), "a NUMBER record");
        number(cell, in.f64());
    }

    void readRk(const Record& record)
    {
        const CellHeader cell = parseCellHeader(record.body);
        ByteReader in(record.body.subspan(6), "an RK record");
        number(cell, decodeRk(in.u32()));
    }

    // Each cell is an XF word and an RK value, six bytes, between the row and first column and the
    // closing last-column word; an 18-byte body holds (18 − 6) / 6 = 2 cells. The last column is
    // read straight from the final two bytes, so the check comes before any cell is stored.
    void readMulRk(const Record& record)
    {
        const std::span<const std::uint8_t> body = record.body;
        ByteReader in(body, "a MULRK record");
        const int row = in.u16();
        const int first = in.u16();
        if (body.size() < 6 || (body.size() - 6) % 6 != 0) {
            throw FormatError("a MULRK record has a wrong length");
        }
        const std::size_t count = (body.size() - 6) / 6;
        if (loadU16(body.data() + body.size() - 2) != first + static_cast<int>(count) - 1
            || first + count > kMaxColumns) {
            throw FormatError("a MULRK record's columns do not match its length");
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint16_t xf = in.u16();
            number({ row, first + static_cast<int>(i), xf }, decodeRk(in.u32()));
        }
    }

    // The index must lie inside the workbook's shared string table read earlier; one past its end
    // raises FormatError naming both numbers.
    void readLabelSst(const Record& record)
    {
        const CellHeader cell = parseCellHeader(record.body);
        ByteReader in(record.body.subspan(6), "a LABELSST record");
        const std::uint32_t index = in.u32();
        if (index >= m_globals.strings().size()) {
            throw FormatError("a text cell refers to shared string " + std::to_string(index) + " of "
                + std::to_string(m_globals.strings().size()));
        }
        content(cell, m_globals.strings()[index]);
    }

    // LABEL, and RSTRING, whose formatting runs after the text are left out.
    void readLabel(const Record& record)
    {
        const CellHeader cell = parseCellHeader(record.body);
        ByteReader in(record.body.subspan(6), "a LABEL record");
        content(cell, utf16ToUtf8(readString(in)));
    }

    // The second byte tells the two kinds apart: nonzero makes the first byte an error code
    // (unknown ones become #N/A), zero makes it a boolean where any nonzero value is true.
    void readBoolErr(const Record& record)
    {
        const CellHeader cell = parseCellHeader(record.body);
        ByteReader in(record.body.subspan(6), "a BOOLERR record");
        const std::uint8_t value = in.u8();
        if (in.u8() != 0) {
            content(cell, errorValue(value).value_or(xl::ErrorValue::NA));
        } else {
            content(cell, value != 0);
        }
    }

    void readFormula(const Record& record) { formula(parseFormula(record.body)); }

    // Collected across all MERGEDCELLS records and checked for overlap only in finishMerges, once
    // every area is known.
    void readMergedCells(const Record& record)
    {
        const auto areas = parseMergedCells(record.body);
        m_merged.insert(m_merged.end(), areas.begin(), areas.end());
    }

    void readWindow2(const Record& record)
    {
        const std::uint16_t flags = ByteReader(record.body, "the WINDOW2 record").u16();
        m_active = (flags & kWindow2Active) != 0;
        m_frozen = (flags & kWindow2Frozen) != 0;
    }

    // Frozen panes count; a split that the user drags is only a view and is left out.
    void readPane(const Record& record)
    {
        // The active pane is kept even when nothing is frozen, for readSelection. The frozen flag
        // comes from a WINDOW2 read earlier, and a freeze at or past the sheet's last row or
        // column is not applied.
        const PaneRecord pane = parsePane(record.body);
        m_activePane = pane.activePane;
        if (m_frozen && pane.rows < kMaxRows && pane.columns < kMaxColumns) {
            m_sheet.setFrozenPanes({ pane.rows, pane.columns });
        }
    }

    // One SELECTION per pane; the active pane's is the sheet's selection.
    void readSelection(const Record& record)
    {
        SelectionRecord selection = parseSelection(record.body);
        // The first SELECTION is kept whatever its pane, so a sheet whose active pane has none
        // still gets one; a later one for the active pane replaces it.
        if (!m_selection || selection.pane == m_activePane) {
            m_selection = std::move(selection);
        }
    }

    // Each CONDFMT replaces the areas of the one before, so the CF records that follow apply to
    // its areas only.
    void readCondFmt(const Record& record) { m_conditionAreas = parseCondFmt(record.body); }

    // A condition this model keeps applies to the areas of the CONDFMT before it.
    void readCf(const Record& record)
    {
        // parseCf gives nullopt for conditions the model does not keep; those are dropped.
        const std::optional<CellValueCondition> condition = parseCf(record.body);
        if (!condition) {
            return;
        }
        const std::uint8_t colour = m_globals.colourIndex(condition->fontColour);
        // The cap is checked before anything is added, so a refused CF leaves no part of itself in
        // the sheet.
        if (m_sheet.conditionalFormats().size() + m_conditionAreas.size() > kMaxConditionalFormats) {
            throw FormatError("a worksheet has more conditional formats than this reader takes");
        }
        for (const CellArea& area : m_conditionAreas) {
            const Region cells { area.firstRow + 1, area.firstColumn + 1, area.lastRow + 1, area.lastColumn + 1 };
            // One format per area, with the file's 0-based area turned into a 1-based region and
            // the file's comparison code less 3 taken as the Comparison.
            m_sheet.conditionalFormats().push_back(
                { cells, static_cast<Comparison>(condition->comparison - 3), condition->operand, colour });
        }
    }

    // LEFTMARGIN, RIGHTMARGIN, TOPMARGIN and BOTTOMMARGIN.
    void readMargin(const Record& record) { margin(record.type, parseDouble(record.body, "a margin record")); }

    // Kept until finishPage, so the fit-to-page flag from WSBOOL can override the zoom whatever
    // order the two records come in.
    void readSetup(const Record& record) { m_setup = parseSetup(record.body); }

    void readWsBool(const Record& record) { m_fitToPage = parseFitToPage(record.body); }

    // A default width that DEFCOLWIDTH cannot hold is stored in the COLINFO of every column
    // without a width of its own, all alike and not marked as set by the user: that width and
    // whether it hides the columns.
    std::optional<std::pair<std::uint16_t, bool>> defaultInColumns() const
    {
        // If every column has a COLINFO and all those not set by the user hold the same width and
        // hidden flag, that pair is returned. A column without COLINFO or two different pairs give
        // nullopt, and so do columns that are all user-set, since common is never filled.
        std::optional<std::pair<std::uint16_t, bool>> common;
        for (const std::optional<ColInfoRecord>& info : m_columns) {
            if (!info) {
                return std::nullopt;
            }
            if (info->userSet) {
                continue;
            }
            if (common && *common != std::pair { info->width, info->hidden }) {
                return std::nullopt;
            }
            common = { info->width, info->hidden };
        }
        return common;
    }

    // Column widths and formats are known once the first row or cell comes. A format on every
    // column is taken as the whole sheet's (the file cannot tell them apart): the most common one.
    void finishColumns()
    {
        // Runs once: handle calls it for every row or cell record, and read calls it again at the
        // end.
        if (m_columnsDone) {
            return;
        }
        m_columnsDone = true;
        // Starts from the sheet's current default in file units, not hidden; a column whose pair
        // matches this default needs no width of its own.
        std::pair defaultWidth { columnWidthToFile(m_sheet.defaultColumnWidth()), false };
        if (const auto common = defaultInColumns()) {
            defaultWidth = *common;
            // A hidden common default becomes a default width of zero.
            m_sheet.setDefaultColumnWidth(common->second ? 0.0 : columnWidthFromFile(common->first));
        }
        std::map<StyleId, int> uses;
        bool everyColumn = true;
        std::array<std::optional<StyleId>, kMaxColumns> styles {};
        for (int column = 0; column < kMaxColumns; ++column) {
            const std::optional<ColInfoRecord>& info = m_columns[static_cast<std::size_t>(column)];
            if (!info) {
                everyColumn = false;
                continue;
            }
            if (info->userSet || std::pair { info->width, info->hidden } != defaultWidth) {
                m_sheet.setColumnWidth(column + 1, info->hidden ? 0.0 : columnWidthFromFile(info->width));
            }
            // Only columns with a COLINFO get a style, and each is counted towards the choice of
            // the sheet style.
            styles[static_cast<std::size_t>(column)] = m_globals.style(info->xf, m_book.styles());
            ++uses[*styles[static_cast<std::size_t>(column)]];
        }
        StyleId sheetStyle = kDefaultStyleId;
        // A sheet style is set only when every column has a COLINFO. max_element keeps the first
        // of equal counts and the map runs in StyleId order, so with uses {4: 128, 9: 128} style 4
        // wins.
        if (everyColumn) {
            sheetStyle = std::max_element(uses.begin(), uses.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
            m_sheet.setSheetStyle(sheetStyle);
        }
        for (int column = 0; column < kMaxColumns; ++column) {
            const auto& style = styles[static_cast<std::size_t>(column)];
            // A column keeps a style of its own only where it differs from the sheet style;
            // without a sheet style that is kDefaultStyleId, so columns in the default style get
            // none.
            if (style && *style != sheetStyle) {
                m_sheet.setColumnStyle(column + 1, style);
            }
        }
    }

    // Every row the sheet is about to keep passes here first.
    void reach(int row) const
    {
        // Rows at or above the last stored one are already held, so only a new lowest row is
        // checked against the budget.
        if (row > m_sheet.lastStoredRow()) {
            m_rowBudget.check(row);
        }
    }

    void row(const RowRecord& record)
    {
        // The file's rows are 0-based and the sheet's 1-based.
        const int row = record.row + 1;
        reach(row);
        // A hidden row gets height zero even when it also has a custom height; a custom height
        // above 409 points is clamped, and a row with neither keeps the default height.
        if (record.hidden) {
            m_sheet.setRowHeight(row, 0.0);
        } else if (record.customHeight) {
            m_sheet.setRowHeight(row, std::min(twipsToPoints(record.heightTwips), kMaxRowHeightPoints));
        }
        if (record.xf) {
            m_sheet.setRowStyle(row, m_globals.style(*record.xf, m_book.styles()));
        }
    }

    // Gives the cells their format where it differs from what they inherit, as runs.
    void style(int row, int firstColumn, std::span<const std::uint16_t> xfs)
    {
        // For each column the inherited style is the row's, else the column's, else the sheet's,
        // and a cell whose own style equals it wants none. Neighbouring columns wanting the same
        // style form a run written in one setCellStyles call, and runs wanting none are not
        // written. Example: first column 2 with styles A, A, inherited gives one call for 1-based
        // columns 3 to 4 with A.
        reach(row + 1);
        const std::optional<StyleId> rowStyle = m_sheet.rowStyle(row + 1);
        int runFirst = firstColumn;
        std::optional<StyleId> runStyle;
        // `end` is the 0-based column after the run, which is the run's last 1-based column.
        auto flush = [&](int end) {
            if (runStyle) {
                m_sheet.setCellStyles(row + 1, runFirst + 1, end, *runStyle);
            }
        };
        for (std::size_t i = 0; i < xfs.size(); ++i) {
            const int column = firstColumn + static_cast<int>(i);
            const StyleId own = m_globals.style(xfs[i], m_book.styles());
            const StyleId inherited = rowStyle.value_or(m_sheet.columnStyle(column + 1).value_or(m_sheet.sheetStyle()));
            const std::optional<StyleId> wanted = own == inherited ? std::nullopt : std::optional<StyleId>(own);
            if (runStyle && wanted == runStyle) {
                continue;
            }
            flush(column);
            runFirst = column;
            runStyle = wanted;
        }
        // Flushes the final run, which ends at the record's last column.
        flush(firstColumn + static_cast<int>(xfs.size()));
    }

    // One cell is a run of length one.
    void blank(const CellHeader& cell)
    {
        const std::uint16_t xf[] = { cell.xf };
        style(cell.row, cell.column, xf);
    }

    // A date or a time of day in the 1904 date system moves to the serial of the same moment in
    // the 1900 system; an elapsed time ([h]:mm) counts from zero in both and keeps its value.
    void number(const CellHeader& cell, double value)
    {
        // Example: the 1904 serial 0.5, noon on 1 January 1904, becomes 1462.5 in the 1900 system;
        // a number whose format is not a date or time keeps its value.
        if (m_globals.dates1904() && countsFromFirstDay(cell.xf)) {
            value += k1904Offset;
        }
        content(cell, value);
    }

    // The XF's number format is classified once and the answer cached in m_countsFromFirstDay,
    // since many cells of a sheet share an XF.
    bool countsFromFirstDay(std::uint16_t xf)
    {
        auto found = m_countsFromFirstDay.find(xf);
        if (found == m_countsFromFirstDay.end()) {
            const bool counts
                = numberformat::formatKind(m_globals.numberFormat(xf)) == numberformat::FormatKind::DateTime;
            found = m_countsFromFirstDay.emplace(xf, counts).first;
        }
        return found->second;
    }

    void content(const CellHeader& cell, CellContent value)
    {
        // Sets the cell's style first, which also checks the row budget through reach, then stores
        // the value at the 1-based position.
        blank(cell);
        m_sheet.setContent({ cell.row + 1, cell.column + 1 }, std::move(value));
    }

    void formula(const FormulaRecord& record)
    {
        const CellPosition position { record.cell.row + 1, record.cell.column + 1 };
        blank(record.cell);
        // Clearing first means a STRING is taken only for the latest formula, and only when that
        // formula said text follows.
        m_textFor.reset();
        if (record.textFollows) {
            m_textFor = position;
        }
        // A formula starting with kPtgExp carries the 0-based row and column of its shared
        // formula's anchor; the shared tokens are decoded relative to this cell's own position.
        if (!record.tokens.empty() && record.tokens[0] == kPtgExp) {
            ByteReader in(record.tokens.subspan(1), "a shared formula reference");
            const std::pair<int, int> anchor { in.u16(), in.u16() };
            if (const auto it = m_shared.find(anchor); it != m_shared.end()) {
                store(position, decodeFormula(it->second, position), record.result);
            } else {
                // The SHRFMLA follows the first formula of its range, so cells may arrive first;
                // they wait under the anchor.
                m_pending[anchor].push_back({ position, record.result });
            }
            return;
        }
        store(position, decodeFormula(record.tokens, position), record.result);
    }

    // decodeFormula gives nullopt for tokens it cannot turn into a TokenArray; the cell then keeps
    // its cached result as plain content, as does a cell whose shared formula never arrives.
    void store(CellPosition position, std::optional<TokenArray> tokens, const CachedResult& result)
    {
        if (tokens) {
            m_sheet.setContent(position, Formula { std::move(*tokens), cachedValue(result) });
        } else {
            m_sheet.setContent(position, cachedContent(result)); // keeps what the cell showed
        }
    }

    // Only the first row and first column of the range are kept, as the anchor FORMULA records
    // point at; the word and bytes between are skipped. The token span points into the stream and
    // is kept for later cells, and a second SHRFMLA with the same anchor replaces the first.
    void readShrFmla(const Record& record)
    {
        ByteReader in(record.body, "a SHRFMLA record");
        const int firstRow = in.u16();
        in.u16();
        const int firstColumn = in.u8();
        in.skip(3);
        const std::size_t length = in.u16();
        const auto tokens = in.bytes(length);
        const std::pair<int, int> anchor { firstRow, firstColumn };
        m_shared[anchor] = tokens;
        // Cells that referred to this anchor before it was read are stored now and leave the
        // pending list.
        if (const auto it = m_pending.find(anchor); it != m_pending.end()) {
            for (const PendingFormula& cell : it->second) {
                store(cell.position, decodeFormula(tokens, cell.position), cell.result);
            }
            m_pending.erase(it);
        }
    }

    // The text result of the formula just read, in a STRING record and its continuations.
    void formulaText(RecordReader& records, const Record& record)
    {
        // The string is read even when no formula waits for it, so that its CONTINUE records are
        // consumed and not taken as records of the sheet.
        ContinuedReader in(record, records);
        std::string text = utf16ToUtf8(readContinuedString(in));
        if (!m_textFor) {
            return;
        }
        // A decoded formula gets the text as its cached value; a cell kept as plain content after
        // a failed decode gets the text in place of the empty text it was given.
        if (Formula* formula = m_sheet.formula(*m_textFor)) {
            formula->cachedValue = std::move(text);
        } else if (m_sheet.content(*m_textFor)) {
            m_sheet.setContent(*m_textFor, std::move(text));
        }
        m_textFor.reset();
    }

    // The four margin records share this; any type other than left, right or top sets the bottom
    // margin, which holds because only the four margin types reach it.
    void margin(std::uint16_t type, double inches)
    {
        if (!std::isfinite(inches) || inches < 0 || inches > kMaxMarginInches) {
            return;
        }
        PageSetup& page = m_sheet.pageSetup();
        (type == biff::kLeftMargin           ? page.leftMarginInches
                : type == biff::kRightMargin ? page.rightMarginInches
                : type == biff::kTopMargin   ? page.topMarginInches
                                             : page.bottomMarginInches)
            = inches;
    }

    void finish()
    {
        // Formulas whose shared formula never came keep what they showed.
        for (auto& [anchor, cells] : m_pending) {
            for (const PendingFormula& cell : cells) {
                store(cell.position, std::nullopt, cell.result);
            }
        }
        finishPage();
        finishMerges();
        if (m_selection && !m_selection->areas.empty()) {
            // An active area index past the list falls back to the first area.
            const std::size_t chosen
                = m_selection->activeArea < m_selection->areas.size() ? m_selection->activeArea : 0;
            const CellArea& area = m_selection->areas[chosen];
            const Region region { area.firstRow + 1, area.firstColumn + 1, area.lastRow + 1, area.lastColumn + 1 };
            const CellPosition active { m_selection->activeRow + 1, m_selection->activeColumn + 1 };
            // An invalid region is dropped; when the active cell lies outside the region, the
            // selection shrinks to the region's top-left cell, which becomes the active cell.
            if (region.isValid()) {
                m_sheet.select(region.contains(active) ? region : Region::cell(region.topLeft()),
                    region.contains(active) ? active : region.topLeft());
            }
        }
    }

    void finishPage()
    {
        PageSetup& page = m_sheet.pageSetup();
        // Paper size, orientation and zoom count only when the file says they are known, with zoom
        // clamped to 10 to 400 percent; page counts, comment printing and the header and footer
        // margins are taken in every case.
        if (m_setup) {
            if (m_setup->orientationKnown) {
                page.orientation = m_setup->landscape ? Orientation::Landscape : Orientation::Portrait;
                page.paperSize = m_setup->paperSize;
                page.zoomPercent = std::clamp<int>(m_setup->scale, kMinZoom, kMaxZoom);
            }
            page.fitToPagesWide = m_setup->fitWidth;
            page.fitToPagesTall = m_setup->fitHeight;
            page.comments = !m_setup->printNotes ? CommentPrinting::None
                : m_setup->notesAtEnd            ? CommentPrinting::AtEnd
                                                 : CommentPrinting::InPlace;
            for (auto [value, target] : { std::pair { m_setup->headerMargin, &page.headerMarginInches },
                     std::pair { m_setup->footerMargin, &page.footerMarginInches } }) {
                if (std::isfinite(value) && value >= 0 && value <= kMaxMarginInches) {
                    *target = value;
                }
            }
        }
        // Fit to page replaces the zoom, even one just set from SETUP.
        if (m_fitToPage) {
            page.zoomPercent.reset();
        }
    }

    // Merged areas must not overlap. Sorted by first row, the areas still open at a row can
    // only share it if their columns differ, so at most 256 are open at a time.
    void finishMerges()
    {
        // Example: rows 0 to 2 over columns 0 to 1, then rows 2 to 3 over columns 1 to 4; at the
        // second area the first is still open, its last row 2 not being above row 2, and column 1
        // is shared, so the sheet is refused.
        std::sort(m_merged.begin(), m_merged.end(),
            [](const CellArea& a, const CellArea& b) { return a.firstRow < b.firstRow; });
        std::vector<CellArea> open;
        for (const CellArea& area : m_merged) {
            std::erase_if(open, [&](const CellArea& other) { return other.lastRow < area.firstRow; });
            for (const CellArea& other : open) {
                if (other.firstColumn <= area.lastColumn && area.firstColumn <= other.lastColumn) {
                    throw FormatError("two merged areas of a worksheet overlap");
                }
            }
            open.push_back(area);
        }
        // A one-cell merge is checked like the others but not added, since it merges nothing.
        for (const CellArea& area : m_merged) {
            const Region region { area.firstRow + 1, area.firstColumn + 1, area.lastRow + 1, area.lastColumn + 1 };
            if (!region.isSingleCell()) {
                m_sheet.addCheckedMergedArea(region);
            }
        }
    }

    std::span<const std::uint8_t> m_stream;
    WorkbookGlobals& m_globals;
    RowBudget& m_rowBudget;
    Workbook& m_book;
    Sheet& m_sheet;
    // The COLINFO for each 0-based column, read until the columns are settled.
    std::array<std::optional<ColInfoRecord>, kMaxColumns> m_columns {};
    bool m_columnsDone = false;
    bool m_active = false;
    // The 1-based cell whose formula expects its text result from the next STRING record.
    std::optional<CellPosition> m_textFor;
    // Shared formula tokens by 0-based anchor row and column, as spans into m_stream.
    std::map<std::pair<int, int>, std::span<const std::uint8_t>> m_shared;
    // Formulas that pointed at an anchor not yet in m_shared, grouped by that anchor.
    std::map<std::pair<int, int>, std::vector<PendingFormula>> m_pending;
    std::vector<CellArea> m_merged;
    std::optional<SelectionRecord> m_selection;
    bool m_frozen = false;
    std::uint8_t m_activePane = biff::kPaneTopLeft;
    // The areas of the latest CONDFMT, used by the CF records after it.
    std::vector<CellArea> m_conditionAreas;
    std::optional<SetupRecord> m_setup;
    bool m_fitToPage = false;
    std::map<std::uint16_t, bool> m_countsFromFirstDay; // by XF, parsed once per sheet
};

// handle searches this table in order; RSTRING shares LABEL's handler and the four margin types
// share readMargin.
const SheetReader::RecordHandler SheetReader::kRecordHandlers[] = {
    { biff::kDefaultRowHeight, &SheetReader::readDefaultRowHeight, RecordKind::Setting },
    { biff::kDefColWidth, &SheetReader::readDefColWidth, RecordKind::Setting },
    { biff::kColInfo, &SheetReader::readColInfo, RecordKind::Setting },
    { biff::kRow, &SheetReader::readRow, RecordKind::RowOrCell },
    { biff::kBlank, &SheetReader::readBlank, RecordKind::RowOrCell },
    { biff::kMulBlank, &SheetReader::readMulBlank, RecordKind::RowOrCell },
    { biff::kNumber, &SheetReader::readNumber, RecordKind::RowOrCell },
    { biff::kRk, &SheetReader::readRk, RecordKind::RowOrCell },
    { biff::kMulRk, &SheetReader::readMulRk, RecordKind::RowOrCell },
    { biff::kLabelSst, &SheetReader::readLabelSst, RecordKind::RowOrCell },
    { biff::kLabel, &SheetReader::readLabel, RecordKind::RowOrCell },
    { biff::kRString, &SheetReader::readLabel, RecordKind::RowOrCell },
    { biff::kBoolErr, &SheetReader::readBoolErr, RecordKind::RowOrCell },
    { biff::kFormula, &SheetReader::readFormula, RecordKind::RowOrCell },
    { biff::kShrFmla, &SheetReader::readShrFmla, RecordKind::Setting }, // follows its first FORMULA
    { biff::kMergedCells, &SheetReader::readMergedCells, RecordKind::Setting },
    { biff::kWindow2, &SheetReader::readWindow2, RecordKind::Setting },
    { biff::kSelection, &SheetReader::readSelection, RecordKind::Setting },
    { biff::kPane, &SheetReader::readPane, RecordKind::Setting },
    { biff::kCondFmt, &SheetReader::readCondFmt, RecordKind::Setting },
    { biff::kCf, &SheetReader::readCf, RecordKind::Setting },
    { biff::kLeftMargin, &SheetReader::readMargin, RecordKind::Setting },
    { biff::kRightMargin, &SheetReader::readMargin, RecordKind::Setting },
    { biff::kTopMargin, &SheetReader::readMargin, RecordKind::Setting },
    { biff::kBottomMargin, &SheetReader::readMargin, RecordKind::Setting },
    { biff::kSetup, &SheetReader::readSetup, RecordKind::Setting },
    { biff::kWsBool, &SheetReader::readWsBool, RecordKind::Setting },
};

void SheetReader::handle(const Record& record)
{
    const auto handler = std::find_if(std::begin(kRecordHandlers), std::end(kRecordHandlers),
        [&](const RecordHandler& h) { return h.type == record.type; });
    // Types not in the table are skipped.
    if (handler == std::end(kRecordHandlers)) {
        return; // records that carry nothing the model keeps
    }
    // The first row or cell record settles the columns before its own handler compares cell styles
    // with theirs.
    if (handler->kind == RecordKind::RowOrCell) {
        finishColumns();
    }
    (this->*handler->read)(record);
}

} // namespace

// The limit is kRowsOfAnyWorkbook plus one row for each byte of the stream, so a larger file
// raises the allowance beyond the fixed room for eight full sheets.
RowBudget::RowBudget(std::size_t streamSize)
    : m_limit(kRowsOfAnyWorkbook + streamSize)
{
}

// `rows` is the last 1-based row a sheet is about to reach; m_used counts only finished sheets, so
// the check asks whether this sheet, as far down as it now goes, still fits.
void RowBudget::check(int rows) const
{
    if (m_used + static_cast<std::size_t>(rows) > m_limit) {
        throw FormatError("its worksheets reach down further than a file of its size is allowed to: more than "
            + std::to_string(m_limit) + " rows in all");
    }
}

bool readSheet(std::span<const std::uint8_t> stream, std::uint32_t position, WorkbookGlobals& globals, RowBudget& rows,
    Workbook& book, Sheet& sheet)
{
    return SheetReader(stream, globals, rows, book, sheet).read(position);
}

} // namespace penmoor::xls
