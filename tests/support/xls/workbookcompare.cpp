/*
 * Compares two workbooks by turning each property into text and collecting the mismatches. Cells
 * are read through their effective style and content. Formulas are compared as their encoded token
 * bytes plus cached value, so token arrays that encode alike count as equal. A Differences object
 * receives every check in order and writes out only the first sixty. workbookDifferences checks
 * workbook-wide values, then hands each pair of sheets at the same index to compareSheets.
 */
#include "tests/support/xls/workbookcompare.h"

#include "spreadsheet/xls/formulatokens.h"
#include "tests/support/xls/recorddump.h"

#include <algorithm>
#include <sstream>

namespace penmoor::xls::test {

namespace {

using namespace engine;

std::string name(CellPosition position)
{
    return columnLetters(position.column) + std::to_string(position.row);
}

std::string valueText(const xl::Value& value)
{
    std::ostringstream out;
    // Seventeen significant digits print each double precisely enough to tell two different
    // doubles apart.
    out.precision(17);
    if (const double* n = std::get_if<double>(&value))
        out << "number " << *n;
    else if (const std::string* s = std::get_if<std::string>(&value))
        out << "text \"" << *s << "\"";
    else if (const bool* b = std::get_if<bool>(&value))
        out << (*b ? "TRUE" : "FALSE");
    else if (const xl::ErrorValue* e = std::get_if<xl::ErrorValue>(&value))
        out << "error " << static_cast<int>(*e);
    else
        out << "empty";
    return out.str();
}

std::string contentText(const CellContent* content, CellPosition position)
{
    if (!content)
        return "empty";
    if (const Formula* formula = std::get_if<Formula>(content)) {
        // Encoded at the cell's own position. An empty result shows as not storable, which equals
        // another not storable formula with the same cached value.
        const auto bytes = encodeFormula(formula->tokens, position);
        return "formula [" + (bytes ? hex(*bytes) : std::string("not storable"))
            + "] = " + valueText(formula->cachedValue);
    }
    // The other alternatives of the content variant are wrapped in xl::Value. The Formula branch
    // only keeps the visitor compiling, since formulas returned above.
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Formula>)
                return "";
            else
                return valueText(xl::Value { value });
        },
        *content);
}

std::string styleText(const CellStyle& style)
{
    std::ostringstream out;
    out << style.font.name << " " << style.font.sizePoints << (style.font.bold ? " bold" : "")
        << (style.font.italic ? " italic" : "") << " colour " << static_cast<int>(style.font.colorIndex) << " fill "
        << (style.fillColorIndex == kNoFill ? "none" : std::to_string(style.fillColorIndex)) << " format \""
        << style.numberFormat << "\" align " << static_cast<int>(style.horizontal) << "/"
        << static_cast<int>(style.vertical) << (style.wrapText ? " wrap" : "") << (style.locked ? "" : " unlocked")
        << " edges";
    // Each edge prints its line style, plus a colour only when it has a line. Edges without a line
    // therefore compare equal whatever colour they hold.
    for (const Edge& edge : style.edges) {
        out << " " << static_cast<int>(edge.line);
        if (edge.line != LineStyle::None)
            out << ":" << static_cast<int>(edge.colorIndex);
    }
    return out.str();
}

template <typename T> std::string optionalText(const std::optional<T>& value)
{
    if (!value)
        return "unset";
    std::ostringstream out;
    out << *value;
    return out.str();
}

std::string regionText(const Region& region)
{
    return formatAddress(region);
}

std::string conditionsText(const Sheet& sheet)
{
    std::ostringstream out;
    for (const ConditionalFormat& format : sheet.conditionalFormats()) {
        out << regionText(format.cells) << " " << static_cast<int>(format.comparison) << " " << format.operand
            << " colour " << static_cast<int>(format.fontColorIndex) << "; ";
    }
    return out.str();
}

std::string pageText(const PageSetup& page)
{
    std::ostringstream out;
    out << "print area " << (page.printArea ? regionText(*page.printArea) : "none") << " margins "
        << page.leftMarginInches << " " << page.rightMarginInches << " " << page.topMarginInches << " "
        << page.bottomMarginInches << " " << page.headerMarginInches << " " << page.footerMarginInches
        << " orientation " << static_cast<int>(page.orientation) << " paper " << page.paperSize << " zoom "
        << optionalText(page.zoomPercent) << " fit " << page.fitToPagesWide << "x" << page.fitToPagesTall
        << " comments " << static_cast<int>(page.comments);
    return out.str();
}

class Differences {
public:
    // Mismatches beyond this many are counted but not written.
    static constexpr int kShown = 60;

    template <typename T> void check(const std::string& what, const T& expected, const T& actual)
    {
        // m_count counts only mismatches. With the post-increment, the first 60 are written, and
        // the 61st sees 60 >= 60 and is only counted.
        if (expected == actual || m_count++ >= kShown)
            return;
        std::ostringstream out;
        out << what << ": expected " << expected << ", got " << actual << "\n";
        m_text += out.str();
    }
    std::string text() const
    {
        // With 61 mismatches the text ends in "(1 more)". With none it is the empty string.
        return m_count > kShown ? m_text + "(" + std::to_string(m_count - kShown) + " more)\n" : m_text;
    }

private:
    std::string m_text;
    int m_count = 0;
};

std::vector<std::string> mergedAreas(const Sheet& sheet)
{
    std::vector<std::string> areas;
    for (const Region& area : sheet.mergedAreas())
        areas.push_back(regionText(area));
    // Sorted so that the same merged areas held in a different order compare equal.
    std::sort(areas.begin(), areas.end());
    return areas;
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += item + " ";
    return text;
}

void compareSheets(
    Differences& diff, const Workbook& wantBook, const Sheet& want, const Workbook& gotBook, const Sheet& got)
{
    const std::string at = "sheet \"" + want.name() + "\" ";
    diff.check(at + "default row height", want.defaultRowHeight(), got.defaultRowHeight());
    diff.check(at + "default column width", want.defaultColumnWidth(), got.defaultColumnWidth());
    // Every column up to kMaxColumns is checked, whether or not a width is set.
    for (int column = 1; column <= kMaxColumns; ++column)
        diff.check(at + "width of column " + columnLetters(column), optionalText(want.columnWidth(column)),
            optionalText(got.columnWidth(column)));
    // Rows are checked up to two past the last stored row of either sheet, capped at kMaxRows. A
    // height or format just after the data is therefore still compared.
    const int lastRow = std::min(kMaxRows, std::max(want.lastStoredRow(), got.lastStoredRow()) + 2);
    for (int row = 1; row <= lastRow; ++row) {
        diff.check(at + "height of row " + std::to_string(row), optionalText(want.rowHeight(row)),
            optionalText(got.rowHeight(row)));
        // Every column of each such row is checked, so whole-row and whole-sheet formats are
        // compared cell by cell.
        for (int column = 1; column <= kMaxColumns; ++column) {
            const CellPosition position { row, column };
            diff.check(at + name(position) + " format",
                styleText(wantBook.styles().style(want.effectiveStyle(position))),
                styleText(gotBook.styles().style(got.effectiveStyle(position))));
            // Both sides use the same position, so encoded formula bytes differ only when the
            // tokens do.
            diff.check(at + name(position), contentText(want.content(position), position),
                contentText(got.content(position), position));
        }
    }
    diff.check(at + "merged areas", joined(mergedAreas(want)), joined(mergedAreas(got)));
    diff.check(at + "page setup", pageText(want.pageSetup()), pageText(got.pageSetup()));
    diff.check(at + "selection", regionText(want.selection()) + " at " + name(want.activeCell()),
        regionText(got.selection()) + " at " + name(got.activeCell()));
    diff.check(at + "frozen panes",
        std::to_string(want.frozenPanes().rows) + "/" + std::to_string(want.frozenPanes().columns),
        std::to_string(got.frozenPanes().rows) + "/" + std::to_string(got.frozenPanes().columns));
    diff.check(at + "conditional formats", conditionsText(want), conditionsText(got));
}

} // namespace

std::string workbookDifferences(const Workbook& expected, const Workbook& actual)
{
    Differences diff;
    diff.check("sheet count", expected.sheetCount(), actual.sheetCount());
    diff.check("active sheet", expected.activeSheetIndex(), actual.activeSheetIndex());
    for (int k = 1; k <= kPaletteSize; ++k)
        diff.check("palette colour " + std::to_string(k), expected.color(k), actual.color(k));
    // Only sheets present in both are compared; a different count is already reported above.
    for (int index = 0; index < std::min(expected.sheetCount(), actual.sheetCount()); ++index) {
        diff.check(
            "name of sheet " + std::to_string(index + 1), expected.sheet(index).name(), actual.sheet(index).name());
        compareSheets(diff, expected, expected.sheet(index), actual, actual.sheet(index));
    }
    return diff.text();
}

} // namespace penmoor::xls::test
