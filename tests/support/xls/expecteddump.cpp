/*
 * Derives, from a workbook model alone, the lines an xlrd-based dump script should print, and
 * compares such line lists. expectedXlrdDump walks the palette, then each sheet's stored rows,
 * columns, merged areas and frozen panes, then every print area. The helpers above it turn model
 * values into the dump's text: bytes as hex, numbers with 17 significant digits, colours as six
 * hex digits, and a style as one line of fields. lineDifferences treats both lists as multisets,
 * so order does not matter but repeated lines do.
 */
#include "tests/support/xls/expecteddump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace penmoor::xls::test {

namespace {

using namespace engine;

std::string hexed(const std::string& text)
{
    // An empty text prints '-' so every field stays one space-separated word; otherwise each byte
    // becomes two lowercase hex digits, so "Ab" gives "4162".
    if (text.empty())
        return "-";
    std::string out;
    char digits[3];
    for (unsigned char c : text) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        out += digits;
    }
    return out;
}

std::string number(double value)
{
    char text[40];
    // Seventeen significant digits are enough to round-trip any double, so 0.1 prints as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string rgb(const Workbook& book, int colorIndex)
{
    if (colorIndex == kAutomaticColor)
        return "auto";
    char text[8];
    const std::uint32_t colour = book.color(colorIndex);
    // The lowest byte is printed first, so a colour value 0x0000FF prints FF0000; the buffer fits
    // six digits and the terminator.
    std::snprintf(text, sizeof text, "%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

// The XF record's line style codes as the format documents them (MS-XLS, XF border styles).
int lineCode(LineStyle line)
{
    const std::pair<LineStyle, int> documented[] = {
        { LineStyle::None, 0 },
        { LineStyle::Thin, 1 },
        { LineStyle::Medium, 2 },
        { LineStyle::Thick, 5 },
        { LineStyle::Hair, 7 },
    };
    for (const auto& [style, code] : documented) {
        if (style == line)
            return code;
    }
    return -1;
}

std::string formatText(const Workbook& book, StyleId id)
{
    const CellStyle& style = book.styles().style(id);
    // Font size goes out in twentieths of a point, rounded, so 10 points prints 200.
    std::string text = "font=" + hexed(style.font.name) + "/" + std::to_string(std::lround(style.font.sizePoints * 20))
        + "/" + (style.font.bold ? "bold" : "regular") + "/" + (style.font.italic ? "italic" : "upright") + "/"
        + rgb(book, style.font.colorIndex);
    text += " fill=" + (style.fillColorIndex == kNoFill ? std::string("none") : rgb(book, style.fillColorIndex));
    const char* names[] = { "left", "right", "top", "bottom" };
    for (std::size_t side = 0; side < 4; ++side) {
        // An edge with no line prints '-' for its colour, so whatever colour index it holds does
        // not change the text.
        const Edge& edge = style.edges[side];
        text += std::string(" ") + names[side] + "=" + std::to_string(lineCode(edge.line)) + ":"
            + (edge.line == LineStyle::None ? std::string("-") : rgb(book, edge.colorIndex));
    }
    const char* horizontal[] = { "general", "left", "center", "right" };
    const char* vertical[] = { "top", "center", "bottom" };
    // The arrays are indexed by the enums' integer values, so their names must follow the enums'
    // order.
    text += std::string(" align=") + horizontal[static_cast<int>(style.horizontal)] + "/"
        + vertical[static_cast<int>(style.vertical)] + "/" + (style.wrapText ? "wrap" : "nowrap");
    return text + " numfmt=" + hexed(style.numberFormat) + " locked=" + (style.locked ? "1" : "0");
}

std::string valueText(const xl::Value& value)
{
    if (const double* n = std::get_if<double>(&value))
        return "number " + number(*n);
    if (const std::string* s = std::get_if<std::string>(&value))
        return "text " + hexed(*s);
    if (const bool* b = std::get_if<bool>(&value))
        return std::string("boolean ") + (*b ? "1" : "0");
    if (const xl::ErrorValue* e = std::get_if<xl::ErrorValue>(&value))
        return "error " + std::to_string(static_cast<int>(*e));
    // Any alternative of the value not matched above prints as number 0.
    return "number 0";
}

std::string contentText(const CellContent& content)
{
    if (const double* n = std::get_if<double>(&content))
        return valueText(*n);
    if (const std::string* s = std::get_if<std::string>(&content))
        return valueText(*s);
    if (const bool* b = std::get_if<bool>(&content))
        return valueText(*b);
    if (const xl::ErrorValue* e = std::get_if<xl::ErrorValue>(&content))
        return valueText(*e);
    // A formula shows only its cached value; any other content prints blank -.
    if (const Formula* f = std::get_if<Formula>(&content))
        return valueText(f->cachedValue);
    return "blank -";
}

// Column widths in 1/256 of the digit width with Excel's 5-pixel padding, a 7-pixel digit.
int fileWidth(double characters)
{
    // For 8.43 characters: (59.01 + 5) / 7 * 256 = 2340.94, truncated to 2340.
    return static_cast<int>(std::trunc((characters * 7 + 5) / 7 * 256));
}

// Whether every column gets a COLINFO for the default width: DEFCOLWIDTH holds whole
// characters, which Excel widens to a multiple of 8 pixels with the padding.
bool defaultWidthInColumns(double characters)
{
    // For 8.43: rounded to 8, 61 pixels round up to 64, and (64 - 5) / 7 to hundredths is 8.43
    // again, so no COLINFO per column; 10 gives 80 pixels and 10.71, so every column needs one.
    const double pixels = std::ceil((static_cast<double>(std::lround(characters)) * 7 + 5) / 8) * 8;
    return std::round((pixels - 5) / 7 * 100) / 100 != characters;
}

} // namespace

std::vector<std::string> expectedXlrdDump(const Workbook& book)
{
    std::vector<std::string> lines;
    // Palette slots 8 to 63 map to the workbook's colour indices 1 to 56.
    for (int icv = 8; icv < 64; ++icv)
        lines.push_back("palette " + std::to_string(icv) + " " + rgb(book, icv - 7));
    std::vector<CellSpan> spans;
    for (int index = 0; index < book.sheetCount(); ++index) {
        const Sheet& sheet = book.sheet(index);
        const std::string s = std::to_string(index);
        lines.push_back("sheet " + s + " " + hexed(sheet.name()));
        // Model rows and columns count from 1 and the dump from 0, hence the -1 on each.
        for (int row = 1; row <= sheet.lastStoredRow(); ++row) {
            const RowData* data = sheet.rowData(row);
            // Rows without data, or with nothing in them, produce no lines at all.
            if (!data || data->isEmpty())
                continue;
            const std::string r = std::to_string(row - 1);
            sheet.cellSpans(row, spans);
            for (const CellSpan& span : spans) {
                for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
                    const std::string cell = s + " " + r + " " + std::to_string(column - 1);
                    // A span covers a run of columns; each column gets its own cell and format
                    // line, and a span without content prints blank -.
                    lines.push_back("cell " + cell + " " + (span.content ? contentText(*span.content) : "blank -"));
                    lines.push_back("format " + cell + " " + formatText(book, span.style));
                }
            }
            const double height = data->heightPoints.value_or(sheet.defaultRowHeight());
            // A height of zero means hidden; the row then reports the default height, so a hidden
            // row on a 15-point default prints 300 twips with hidden flag 1, and the custom flag
            // is 1 only when a height is stored.
            const bool hidden = height == 0;
            const long twips = std::lround((hidden ? sheet.defaultRowHeight() : height) * 20);
            lines.push_back("row " + s + " " + r + " " + std::to_string(twips) + " " + (data->heightPoints ? "1" : "0")
                + " " + (hidden ? "1" : "0") + " " + (data->style ? formatText(book, *data->style) : "-"));
        }
        // A sheet style other than the default, or a default width that DEFCOLWIDTH cannot hold,
        // puts a column line on every column.
        const bool everyColumn
            = sheet.sheetStyle() != kDefaultStyleId || defaultWidthInColumns(sheet.defaultColumnWidth());
        for (int column = 1; column <= kMaxColumns; ++column) {
            const auto width = sheet.columnWidth(column);
            const auto style = sheet.columnStyle(column);
            if (!width && !style && !everyColumn)
                continue;
            // A zero width means hidden and is reported with the default width, as for rows.
            const bool hidden = width.value_or(sheet.defaultColumnWidth()) == 0;
            const double characters = hidden ? sheet.defaultColumnWidth() : width.value_or(sheet.defaultColumnWidth());
            lines.push_back("column " + s + " " + std::to_string(column - 1) + " "
                + std::to_string(fileWidth(characters)) + " " + (hidden ? "1" : "0") + " "
                + formatText(book, style.value_or(sheet.sheetStyle())));
        }
        for (const Region& area : sheet.mergedAreas()) {
            lines.push_back("merged " + s + " " + std::to_string(area.firstRow - 1) + " "
                + std::to_string(area.lastRow - 1) + " " + std::to_string(area.firstColumn - 1) + " "
                + std::to_string(area.lastColumn - 1));
        }
        if (const FrozenPanes& frozen = sheet.frozenPanes(); frozen.any()) {
            // The pane that scrolls both ways is active: 0 with rows and columns, 2 or 1 with one.
            const int active = frozen.rows == 0 ? 1 : frozen.columns == 0 ? 2 : 0;
            const std::string rows = std::to_string(frozen.rows);
            const std::string columns = std::to_string(frozen.columns);
            lines.push_back(
                "pane " + s + " 1 " + rows + " " + columns + " " + rows + " " + columns + " " + std::to_string(active));
        }
    }
    // Print areas come after every sheet's lines, each naming its sheet's index twice.
    for (int index = 0; index < book.sheetCount(); ++index) {
        if (const auto& area = book.sheet(index).pageSetup().printArea) {
            const std::string s = std::to_string(index);
            lines.push_back("name Print_Area " + s + " " + s + " " + std::to_string(area->firstRow - 1) + " "
                + std::to_string(area->lastRow - 1) + " " + std::to_string(area->firstColumn - 1) + " "
                + std::to_string(area->lastColumn - 1));
        }
    }
    return lines;
}

std::string lineDifferences(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    // Multisets keep repeats, so a line expected twice but read once shows up once as missing.
    const std::multiset<std::string> want(expected.begin(), expected.end());
    const std::multiset<std::string> got(actual.begin(), actual.end());
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(missing));
    std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(extra));
    // At most a screenful, each line cut short: long texts would bury the point.
    std::string text;
    int shown = 0;
    auto show = [&](const char* label, const std::string& line) {
        // shown counts every difference, including those past 40, so 45 differences print 40 lines
        // and "(5 more differences)".
        if (++shown <= 40)
            text += label + line.substr(0, 200) + (line.size() > 200 ? "..." : "") + "\n";
    };
    for (const std::string& line : missing)
        show("  expected: ", line);
    for (const std::string& line : extra)
        show("  but read: ", line);
    if (shown > 40)
        text += "  (" + std::to_string(shown - 40) + " more differences)\n";
    return text;
}

} // namespace penmoor::xls::test
