/*
 * Writes one engine sheet into a libxlsxwriter worksheet. `write` sets the default row height, the
 * column runs, page setup, merged ranges, frozen panes, conditional formats and the selection, and
 * only then goes through the rows in ascending order. Rows come last and in order because the
 * workbook is opened in constant-memory mode, where rows go to the file as they are written. Cell,
 * row and column formats come from the shared `XlsxFormats`, which makes each one on first use.
 * Any error the library returns becomes a `std::runtime_error` naming the cell or range.
 */
#include "spreadsheet/xlsx/sheetwriter.h"

#include "automation/contract/error.h"
#include "spreadsheet/formula/r1c1printer.h"
#include "spreadsheet/numberformat/errortext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <xlsxwriter.h>

namespace penmoor::xlsx {

namespace {

using namespace engine;

// An .xlsx sheet is wider than an .xls one; the columns beyond IV carry the sheet's format.
constexpr int kXlsxColumns = 16384;
// libxlsxwriter keeps its default of 0.3 inches for a header or footer margin of 0; this is the
// closest margin it takes, a thousandth of an inch.
constexpr double kSmallestHeaderMargin = 0.001;
// libxlsxwriter reads a print scale outside this range as none.
constexpr int kSmallestScale = 10;
// `writePageSetup` clamps the zoom to these bounds, so a zoom of 5 is written as 10 and 500 as
// 400, rather than being dropped by the library.
constexpr int kLargestScale = 400;

// The model counts rows from 1 and the library from 0, so row 1 becomes 0; the row must be at
// least 1.
lxw_row_t rowOf(int row)
{
    return static_cast<lxw_row_t>(row - 1);
}

// Columns are 1-based in the model and 0-based in the library, as for rows.
lxw_col_t columnOf(int column)
{
    return static_cast<lxw_col_t>(column - 1);
}

// Gives the column letters followed by the row number, used only in error messages.
std::string cellName(CellPosition position)
{
    return columnLetters(position.column) + std::to_string(position.row);
}

// The library's record of the sheet's used range, put back as it was when this goes.
class SheetDimension {
public:
    // Copies the four used-range fields at construction, before the caller changes anything.
    explicit SheetDimension(lxw_worksheet* sheet)
        : m_sheet(sheet)
        , m_rows { sheet->dim_rowmin, sheet->dim_rowmax }
        , m_columns { sheet->dim_colmin, sheet->dim_colmax }
    {
    }
    // Copying is deleted so that only one object puts the record back.
    SheetDimension(const SheetDimension&) = delete;
    SheetDimension& operator=(const SheetDimension&) = delete;
    // Restores the saved range, undoing whatever widening the library did while this object was
    // alive.
    ~SheetDimension()
    {
        m_sheet->dim_rowmin = m_rows[0];
        m_sheet->dim_rowmax = m_rows[1];
        m_sheet->dim_colmin = m_columns[0];
        m_sheet->dim_colmax = m_columns[1];
    }

private:
    lxw_worksheet* m_sheet;
    std::array<lxw_row_t, 2> m_rows;
    std::array<lxw_col_t, 2> m_columns;
};

// Holds the target worksheet, the sheet being read and the shared formats; a writer is used once,
// through `write`.
class SheetWriter {
public:
    // Keeps references only, so the sheet and the formats must outlive the writer.
    SheetWriter(lxw_worksheet* target, const Sheet& sheet, XlsxFormats& formats)
        : m_target(target)
        , m_sheet(sheet)
        , m_formats(formats)
    {
    }

    void write()
    {
        // `LXW_FALSE` leaves the rows that have no data visible.
        worksheet_set_default_row(m_target, m_sheet.defaultRowHeight(), LXW_FALSE);
        writeColumns();
        writePageSetup();
        for (const Region& area : m_sheet.mergedAreas()) {
            // Only the area is recorded: an empty text and no format write no cell.
            worksheet_merge_range(m_target, rowOf(area.firstRow), columnOf(area.firstColumn), rowOf(area.lastRow),
                columnOf(area.lastColumn), "", nullptr);
        }
        writeViewAids();
        const Region& selection = m_sheet.selection();
        worksheet_set_selection(m_target, rowOf(selection.firstRow), columnOf(selection.firstColumn),
            rowOf(selection.lastRow), columnOf(selection.lastColumn));
        // Rows go strictly upward, and rows past the last stored one are never visited.
        for (int row = 1; row <= m_sheet.lastStoredRow(); ++row) {
            writeRow(row);
        }
    }

private:
    // Frozen panes and conditional formats.
    void writeViewAids()
    {
        const FrozenPanes& frozen = m_sheet.frozenPanes();
        // `frozen.rows` and `frozen.columns` are counts, passed without conversion as the first
        // unfrozen row and column. For example, 2 frozen rows keep model rows 1 and 2 fixed.
        if (frozen.any()) {
            worksheet_freeze_panes(
                m_target, static_cast<lxw_row_t>(frozen.rows), static_cast<lxw_col_t>(frozen.columns));
        }
        // In the model's order of comparisons.
        constexpr std::array<std::uint8_t, 6> kCriteria { LXW_CONDITIONAL_CRITERIA_EQUAL_TO,
            LXW_CONDITIONAL_CRITERIA_NOT_EQUAL_TO, LXW_CONDITIONAL_CRITERIA_GREATER_THAN,
            LXW_CONDITIONAL_CRITERIA_LESS_THAN, LXW_CONDITIONAL_CRITERIA_GREATER_THAN_OR_EQUAL_TO,
            LXW_CONDITIONAL_CRITERIA_LESS_THAN_OR_EQUAL_TO };
        for (const ConditionalFormat& condition : m_sheet.conditionalFormats()) {
            lxw_conditional_format rule {};
            rule.type = LXW_CONDITIONAL_TYPE_CELL;
            // The comparison's enum value indexes the table; `at` throws `std::out_of_range` for a
            // value past the six entries.
            rule.criteria = kCriteria.at(static_cast<std::size_t>(condition.comparison));
            rule.value = condition.operand;
            // Each rule gets a format of its own, because `conditionFont` makes a new one on every
            // call.
            rule.format = m_formats.conditionFont(condition.fontColorIndex);
            const Region& cells = condition.cells;
            const lxw_error error = worksheet_conditional_format_range(m_target, rowOf(cells.firstRow),
                columnOf(cells.firstColumn), rowOf(cells.lastRow), columnOf(cells.lastColumn), &rule);
            // A refused rule stops the whole sheet, and the message gives the range in relative A1
            // form.
            if (error != LXW_NO_ERROR) {
                throw std::runtime_error("the conditional format of " + formatAddress(cells, AddressStyle::Relative)
                    + " cannot be written: " + lxw_strerror(error));
            }
        }
    }

    // The pair that decides whether two neighbouring columns share one run; the defaults are the
    // workbook's width and style.
    struct ColumnLook {
        double width = kDefaultColumnWidthCharacters;
        StyleId style = kDefaultStyleId;
        bool operator==(const ColumnLook&) const = default;
    };

    ColumnLook columnLook(int column) const
    {
        // Past the model's own column limit, a column has no settings of its own and takes the
        // sheet's default width and style.
        if (column > kMaxColumns) {
            return { m_sheet.defaultColumnWidth(), m_sheet.sheetStyle() };
        }
        // A column with no style of its own falls back to the sheet's style.
        return { m_sheet.effectiveColumnWidth(column), m_sheet.columnStyle(column).value_or(m_sheet.sheetStyle()) };
    }

    // Every column in runs of equal width and format. Each carries a format, the default one
    // too, so that an empty cell shows the workbook's font and not the file format's default.
    // A column's format is not a cell: the sheet's dimension stays the range of its cells, as
    // before. (The library widens it to the last formatted column, XFD, and then scans that
    // width for every row it writes.)
    void writeColumns()
    {
        // Restored when `writeColumns` returns, so the column formats do not become the sheet's
        // used range.
        const SheetDimension cells(m_target);
        int first = 1;
        ColumnLook look = columnLook(1);
        // The loop runs one past the last column. At that point the sentinel look, with width -1,
        // can never equal a real one, which forces the final run to be written. For example,
        // columns 1–3 at width 10 and the rest at the default give two calls: 1–3, then 4–16384.
        for (int column = 2; column <= kXlsxColumns + 1; ++column) {
            const ColumnLook next = column <= kXlsxColumns ? columnLook(column) : ColumnLook { -1, 0 };
            if (next == look) {
                continue;
            }
            lxw_row_col_options options {};
            // A width of 0 is written as a hidden column.
            options.hidden = look.width == 0 ? LXW_TRUE : LXW_FALSE;
            worksheet_set_column_opt(
                m_target, columnOf(first), columnOf(column - 1), look.width, m_formats.format(look.style), &options);
            first = column;
            look = next;
        }
    }

    void writePageSetup()
    {
        const PageSetup& page = m_sheet.pageSetup();
        if (page.orientation == Orientation::Landscape) {
            worksheet_set_landscape(m_target);
        }
        worksheet_set_paper(m_target, static_cast<std::uint8_t>(page.paperSize));
        // A zoom and fit-to-pages are exclusive. A set zoom wins; otherwise the fit counts are
        // written as they stand.
        if (page.zoomPercent) {
            worksheet_set_print_scale(
                m_target, static_cast<std::uint16_t>(std::clamp(*page.zoomPercent, kSmallestScale, kLargestScale)));
        } else {
            worksheet_fit_to_pages(m_target, static_cast<std::uint16_t>(page.fitToPagesWide),
                static_cast<std::uint16_t>(page.fitToPagesTall));
        }
        worksheet_set_margins(
            m_target, page.leftMarginInches, page.rightMarginInches, page.topMarginInches, page.bottomMarginInches);
        lxw_header_footer_options header {};
        // A header margin of 0 becomes 0.001 inch. The header text stays empty; only the margin is
        // set.
        header.margin = std::max(page.headerMarginInches, kSmallestHeaderMargin);
        worksheet_set_header_opt(m_target, "", &header);
        lxw_header_footer_options footer {};
        footer.margin = std::max(page.footerMarginInches, kSmallestHeaderMargin);
        worksheet_set_footer_opt(m_target, "", &footer);
        // With no print area set, none is written.
        if (page.printArea) {
            const Region& area = *page.printArea;
            worksheet_print_area(m_target, rowOf(area.firstRow), columnOf(area.firstColumn), rowOf(area.lastRow),
                columnOf(area.lastColumn));
        }
    }

    void writeRow(int row)
    {
        const RowData* data = m_sheet.rowData(row);
        // A missing or empty row writes nothing at all, not even a row record.
        if (!data || data->isEmpty()) {
            return;
        }
        // A row record is written only for a custom height or a style. Its height falls back to
        // the sheet default, and a row without a style gets no format.
        if (data->heightPoints || data->style) {
            worksheet_set_row(m_target, rowOf(row), data->heightPoints.value_or(m_sheet.defaultRowHeight()),
                data->style ? m_formats.format(*data->style) : nullptr);
        }
        // `m_spans` is handed to `cellSpans` and then walked, so one vector serves every row.
        m_sheet.cellSpans(row, m_spans);
        for (const CellSpan& span : m_spans) {
            lxw_format* format = m_formats.format(span.style);
            // A span with content is written once, at its first column. A span without content is
            // written as one formatted blank per column, so empty cells keep their format.
            if (span.content) {
                writeContent({ row, span.firstColumn }, format, *span.content);
                continue;
            }
            for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
                check(worksheet_write_blank(m_target, rowOf(row), columnOf(column), format), { row, column });
            }
        }
    }

    // Picks the library call by the content's alternative. An alternative that none of these
    // branches takes leaves the error at `LXW_NO_ERROR` and writes nothing.
    void writeContent(CellPosition position, lxw_format* format, const CellContent& content)
    {
        const lxw_row_t row = rowOf(position.row);
        const lxw_col_t column = columnOf(position.column);
        lxw_error error = LXW_NO_ERROR;
        if (const double* number = std::get_if<double>(&content)) {
            // NaN and infinities cannot be stored as numbers, so they are written as the `Num`
            // error.
            error = std::isfinite(*number) ? worksheet_write_number(m_target, row, column, *number, format)
                                           : writeError(position, format, xl::ErrorValue::Num);
        } else if (const std::string* text = std::get_if<std::string>(&content)) {
            error = worksheet_write_string(m_target, row, column, text->c_str(), format);
        } else if (const bool* flag = std::get_if<bool>(&content)) {
            error = worksheet_write_boolean(m_target, row, column, *flag ? 1 : 0, format);
        } else if (const xl::ErrorValue* value = std::get_if<xl::ErrorValue>(&content)) {
            error = writeError(position, format, *value);
        } else if (const Formula* formula = std::get_if<Formula>(&content)) {
            error = writeFormula(position, format, *formula);
        }
        check(error, position);
    }

    // The file has no error constant: the cell gets a formula of that one error.
    lxw_error writeError(CellPosition position, lxw_format* format, xl::ErrorValue value)
    {
        // The error's text serves both as the formula and as its cached result.
        const std::string text(numberformat::errorText(value));
        return worksheet_write_formula_str(
            m_target, rowOf(position.row), columnOf(position.column), text.c_str(), format, text.c_str());
    }

    // The library stores a number result as a number and any other as its text.
    lxw_error writeFormula(CellPosition position, lxw_format* format, const Formula& formula)
    {
        std::string text;
        try {
            // The tokens are printed relative to this cell's position; `xl::Error` means they form
            // no formula.
            text = formatFormulaA1(formula.tokens, position);
        } catch (const xl::Error&) {
            // Tokens that form no formula (from a damaged file): as the .xls writer stores them.
            return writeError(position, format, xl::ErrorValue::Name);
        }
        const lxw_row_t row = rowOf(position.row);
        const lxw_col_t column = columnOf(position.column);
        const xl::Value& result = formula.cachedValue;
        // A finite cached number is stored as a number.
        if (const double* number = std::get_if<double>(&result); number && std::isfinite(*number)) {
            return worksheet_write_formula_num(m_target, row, column, text.c_str(), format, *number);
        }
        // A formula with no cached value is stored with a result of 0.
        if (std::holds_alternative<std::monostate>(result)) {
            return worksheet_write_formula_num(m_target, row, column, text.c_str(), format, 0.0);
        }
        std::string shown;
        if (const std::string* resultText = std::get_if<std::string>(&result)) {
            shown = *resultText;
        } else if (const bool* flag = std::get_if<bool>(&result)) {
            shown = *flag ? "TRUE" : "FALSE";
        } else {
            // Only a cached error or a non-finite number reaches this branch; a non-finite number
            // finds no error value and is shown as the `Num` error's text.
            const auto* error = std::get_if<xl::ErrorValue>(&result);
            shown = numberformat::errorText(error ? *error : xl::ErrorValue::Num);
        }
        return worksheet_write_formula_str(m_target, row, column, text.c_str(), format, shown.c_str());
    }

    // Turns any library error into a `std::runtime_error` that names the cell.
    static void check(lxw_error error, CellPosition position)
    {
        if (error != LXW_NO_ERROR) {
            throw std::runtime_error("the cell " + cellName(position) + " cannot be written: " + lxw_strerror(error));
        }
    }

    lxw_worksheet* m_target;
    const Sheet& m_sheet;
    XlsxFormats& m_formats;
    // A scratch buffer reused for every row's cell spans.
    std::vector<CellSpan> m_spans;
};

} // namespace

// Each call uses a fresh writer, so no state carries over from one sheet to the next.
void writeSheet(lxw_worksheet* target, const Sheet& sheet, XlsxFormats& formats)
{
    SheetWriter(target, sheet, formats).write();
}

} // namespace penmoor::xlsx
