// What bench/run.sh needs beside penmoor-build:
//   plan_tool items COUNT           prints the item list of a plan of COUNT items, a name a line
//   plan_tool describe IN.xls OUT   writes the sheet of IN.xls as a description for the peers
//   plan_tool open IN.xls           opens IN.xls with our reader, as a whole process to time
//
// The description is text, one record a line, fields separated by tabs; rows and columns count
// from 0, colours are palette indexes 1 to 56 (0: automatic, or no fill), lines are 0 none,
// 1 hair, 2 thin, 3 medium, 4 thick. In text fields "\\", "\t" and "\n" stand for a backslash,
// a tab and a line break.
//   palette  RRGGBB ... (56 colours)
//   style    ID FONT SIZE BOLD ITALIC FONTCOLOUR NUMBERFORMAT FILL
//            LEFTLINE LEFTCOLOUR RIGHTLINE RIGHTCOLOUR TOPLINE TOPCOLOUR BOTTOMLINE BOTTOMCOLOUR
//            HORIZONTAL(0 general, 1 left, 2 centre, 3 right) VERTICAL(0 top, 1 centre, 2 bottom) WRAP
//   sheet    NAME DEFAULTROWHEIGHT(points) DEFAULTCOLUMNWIDTH(characters)
//   c        FIRST LAST WIDTH(characters) STYLE          columns with a width or a format
//   page     LANDSCAPE PAPER ZOOM(percent, or - to fit) PAGESWIDE PAGESTALL
//            LEFT RIGHT TOP BOTTOM HEADER FOOTER (margins in inches)
//   area     FIRSTROW FIRSTCOLUMN LASTROW LASTCOLUMN    the print area
//   r        ROW HEIGHT(points, or -) STYLE(or -)       a row, followed by its cells:
//   b        FIRST LAST STYLE                           formatted blank cells
//   n        COLUMN STYLE NUMBER
//   s        COLUMN STYLE TEXT
//   f        COLUMN STYLE RESULT FORMULA                formula in A1 form, with "=", number result
#include "bench/plan.h"
#include "spreadsheet/formula/r1c1printer.h"
#include "spreadsheet/xls/xlsfile.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace penmoor::engine;

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string numberText(double number)
{
    char buffer[32];
    return { buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr };
}

bool isNamePart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// One coordinate of an R1C1 reference after its letter: nothing (offset 0), "[n]" or "n".
bool readPart(std::string_view text, std::size_t& at, ReferencePart& part)
{
    part = {};
    const bool bracketed = at < text.size() && text[at] == '[';
    const std::size_t start = at + (bracketed ? 1 : 0);
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), part.value);
    if (error != std::errc {}) {
        return !bracketed; // "R" or "C" alone
    }
    if (bracketed && (end == text.data() + text.size() || *end != ']')) {
        return false;
    }
    part.relative = bracketed;
    at = static_cast<std::size_t>(end - text.data()) + (bracketed ? 1 : 0);
    return true;
}

// The formula in A1 form for a cell at origin, from its R1C1 text.
std::string a1Formula(std::string_view r1c1, CellPosition origin)
{
    std::string out;
    bool quoted = false;
    for (std::size_t at = 0; at < r1c1.size();) {
        const char c = r1c1[at];
        if (c == '"') {
            quoted = !quoted;
        }
        CellReference reference;
        std::size_t end = at + 1;
        if (!quoted && c == 'R' && (at == 0 || !isNamePart(r1c1[at - 1])) && readPart(r1c1, end, reference.row)
            && end < r1c1.size() && r1c1[end] == 'C' && readPart(r1c1, ++end, reference.column)
            && (end == r1c1.size() || (!isNamePart(r1c1[end]) && r1c1[end] != '('))) {
            const auto dollar = [](const ReferencePart& part) { return part.relative ? "" : "$"; };
            out.append(dollar(reference.column))
                .append(columnLetters(reference.column.resolve(origin.column)))
                .append(dollar(reference.row))
                .append(std::to_string(reference.row.resolve(origin.row)));
            at = end;
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}

class Description {
public:
    explicit Description(const Workbook& book)
        : m_book(book)
        , m_sheet(book.sheet(book.activeSheetIndex()))
    {
    }

    std::string text()
    {
        writePalette();
        for (StyleId id = 0; id < m_book.styles().size(); ++id) {
            writeStyle(id);
        }
        line("sheet", escaped(m_sheet.name()), m_sheet.defaultRowHeight(), m_sheet.defaultColumnWidth());
        writeColumns();
        writePage();
        for (int row = 1; row <= m_sheet.lastStoredRow(); ++row) {
            writeRow(row);
        }
        return std::move(m_out);
    }

private:
    void field(std::string_view text) { m_out.append(text); }
    void field(const char* text) { m_out.append(text); }
    void field(double number) { m_out.append(numberText(number)); }
    void field(int number) { field(static_cast<double>(number)); }
    void field(unsigned number) { field(static_cast<double>(number)); }
    void field(std::uint8_t number) { field(static_cast<double>(number)); }
    void field(bool flag) { m_out += flag ? '1' : '0'; }

    // Appends each value as a field of the current record.
    template <class... Values> void put(const Values&... values) { ((m_out += '\t', field(values)), ...); }

    template <class... Values> void line(std::string_view kind, const Values&... values)
    {
        m_out.append(kind);
        put(values...);
        m_out += '\n';
    }

    void writePalette()
    {
        m_out += "palette";
        for (const std::uint32_t colour : m_book.palette()) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\t%06X", (colour & 0xFF) << 16 | (colour & 0xFF00) | colour >> 16);
            m_out += hex;
        }
        m_out += '\n';
    }

    void writeStyle(StyleId id)
    {
        const CellStyle& style = m_book.styles().style(id);
        m_out += "style";
        put(id, escaped(style.font.name), style.font.sizePoints, style.font.bold, style.font.italic,
            style.font.colorIndex, escaped(style.numberFormat), style.fillColorIndex);
        for (const Edge& edge : style.edges) {
            put(static_cast<int>(edge.line), edge.colorIndex);
        }
        put(static_cast<int>(style.horizontal), static_cast<int>(style.vertical), style.wrapText);
        m_out += '\n';
    }

    // Every column that carries a width or a format, in runs of equal columns; a format on the
    // whole sheet reaches every column that has none of its own.
    void writeColumns()
    {
        const bool sheetFormatted = m_sheet.sheetStyle() != kDefaultStyleId;
        const auto styleText = [&](int column) -> std::string {
            const auto style = m_sheet.columnStyle(column);
            if (style || sheetFormatted) {
                return std::to_string(style.value_or(m_sheet.sheetStyle()));
            }
            return "-";
        };
        int first = 1;
        for (int column = 1; column <= kMaxColumns; ++column) {
            const bool runEnds = column == kMaxColumns
                || m_sheet.effectiveColumnWidth(column + 1) != m_sheet.effectiveColumnWidth(first)
                || styleText(column + 1) != styleText(first);
            if (!runEnds) {
                continue;
            }
            if (m_sheet.columnWidth(first) || styleText(first) != "-") {
                line("c", first - 1, column - 1, m_sheet.effectiveColumnWidth(first), styleText(first));
            }
            first = column + 1;
        }
    }

    void writePage()
    {
        const PageSetup& page = m_sheet.pageSetup();
        if (page.comments != CommentPrinting::None) {
            throw std::runtime_error("the description has no form for printed comments");
        }
        const std::string zoom = page.zoomPercent ? std::to_string(*page.zoomPercent) : "-";
        line("page", page.orientation == Orientation::Landscape, page.paperSize, zoom, page.fitToPagesWide,
            page.fitToPagesTall, page.leftMarginInches, page.rightMarginInches, page.topMarginInches,
            page.bottomMarginInches, page.headerMarginInches, page.footerMarginInches);
        if (const auto& area = page.printArea) {
            line("area", area->firstRow - 1, area->firstColumn - 1, area->lastRow - 1, area->lastColumn - 1);
        }
        if (!m_sheet.mergedAreas().empty()) {
            throw std::runtime_error("the description has no form for merged cells");
        }
    }

    void writeRow(int row)
    {
        const RowData* data = m_sheet.rowData(row);
        if (!data || data->isEmpty()) {
            return;
        }
        const std::string height = data->heightPoints ? numberText(*data->heightPoints) : "-";
        const std::string style = data->style ? std::to_string(*data->style) : "-";
        line("r", row - 1, height, style);
        m_sheet.cellSpans(row, m_spans);
        for (const CellSpan& span : m_spans) {
            if (!span.content) {
                line("b", span.firstColumn - 1, span.lastColumn - 1, span.style);
            } else if (const double* number = std::get_if<double>(span.content)) {
                line("n", span.firstColumn - 1, span.style, *number);
            } else if (const std::string* text = std::get_if<std::string>(span.content)) {
                line("s", span.firstColumn - 1, span.style, escaped(*text));
            } else if (const Formula* formula = std::get_if<Formula>(span.content)) {
                writeFormula({ row, span.firstColumn }, span.style, *formula);
            } else {
                throw std::runtime_error("the description has no form for the cell in row " + std::to_string(row));
            }
        }
    }

    void writeFormula(CellPosition position, StyleId style, const Formula& formula)
    {
        const double* result = std::get_if<double>(&formula.cachedValue);
        if (!result && !std::holds_alternative<std::monostate>(formula.cachedValue)) {
            throw std::runtime_error("the description has no form for a formula result that is not a number");
        }
        line("f", position.column - 1, style, result ? *result : 0.0,
            a1Formula(formatFormulaR1C1(formula.tokens), position));
    }

    const Workbook& m_book;
    const Sheet& m_sheet;
    std::string m_out;
    std::vector<CellSpan> m_spans;
};

int usage()
{
    std::cerr << "usage: plan_tool items COUNT | describe IN.xls OUT | open IN.xls\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "items") {
            for (const std::string& name : penmoor::bench::planItemNames(std::stoi(std::string(arguments[1])))) {
                std::cout << name << '\n';
            }
        } else if (arguments.size() == 3 && arguments[0] == "describe") {
            const Workbook book = penmoor::xls::openXlsFile(std::string(arguments[1]));
            std::ofstream(std::string(arguments[2]), std::ios::binary) << Description(book).text();
        } else if (arguments.size() == 2 && arguments[0] == "open") {
            penmoor::xls::openXlsFile(std::string(arguments[1]));
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "plan_tool: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
