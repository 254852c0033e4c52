#include "report/itemrows.h"

#include "automation/contract/constants.h"
#include "automation/contract/error.h"
#include "model/itemrules.h"
#include "model/namematching.h"
#include "report/columnletters.h"
#include "report/itemreferences.h"
#include "report/sheetlayout.h"
#include "report/sheetlook.h"
#include "report/totalformula.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace penmoor {

namespace {

constexpr double kSpacerRowHeight = 8;
constexpr double kItemRowHeight = 18;
constexpr double kTotalRowHeight = 24;

// The numbered items as their rows are written, with the position of the cash position, which
// every opening balance carries over (0 when the list has none).
struct NumberedItems {
    const std::vector<TemplateItem>& items;
    int cashPosition = 0;

    const TemplateItem& at(int position) const { return items[static_cast<std::size_t>(position - 1)]; }
};

// The last position whose name matches name under the item name matching, 0 when none does.
int lastPositionOf(std::string_view name, const std::vector<TemplateItem>& items)
{
    for (std::size_t position = items.size(); position > 0; --position) {
        if (namesMatch(items[position - 1].name, name)) {
            return static_cast<int>(position);
        }
    }
    return 0;
}

// The name on the sheet: a leading "_" lets two items print the same label.
std::string labelOf(const std::string& name)
{
    return !name.empty() && name.front() == '_' ? name.substr(1) : name;
}

void setRowHeight(SheetWriter& sheet, const std::string& row, double height)
{
    sheet.SetRowHeight(row + ":" + row, height);
}

// The opening balance of each period is the cash position of the period before, in the column
// to the left. The item of the opening balance is the first one in every list the editor makes,
// unless a line was inserted above it; its row carries the balance over all the same.
std::string openingCashFormula(const NumberedItems& list, int position)
{
    // Without that item its position is 0, which RelativeRef refuses as no item of the list.
    std::string formula = "=";
    formula += RelativeRef(list.items, list.cashPosition, position, -1);
    return formula;
}

// The positions that the linkage list of the item at position names, in list order. Raises
// xl::Error for an element that is not a number; RowOffset refuses positions outside the list.
std::vector<int> linkedPositions(const NumberedItems& list, int position)
{
    const TemplateItem& item = list.at(position);
    std::vector<int> positions;
    std::string_view rest = item.linkage;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view element = rest.substr(0, comma);
        int linked = 0;
        const auto [end, error] = std::from_chars(element.data(), element.data() + element.size(), linked);
        if (element.empty() || error != std::errc() || end != element.data() + element.size()) {
            throw xl::Error("The total \"" + item.name + "\" combines \"" + std::string(element)
                + "\", which is not the number of an item.");
        }
        positions.push_back(linked);
        if (comma == std::string_view::npos) {
            return positions;
        }
        rest.remove_prefix(comma + 1);
    }
}

std::string combinedFormula(const NumberedItems& list, int position, Combination combination)
{
    std::vector<int> rowOffsets;
    for (const int linked : linkedPositions(list, position)) {
        rowOffsets.push_back(RowOffset(list.items, linked, position));
    }
    return totalFormula(combination, rowOffsets);
}

// The formula of the total at position, the same text for every column of its row.
std::string totalRowFormula(const NumberedItems& list, int position)
{
    switch (list.at(position).totalKind) {
    case TotalKind::Other:
        return openingCashFormula(list, position);
    case TotalKind::Sum:
        return combinedFormula(list, position, Combination::Sum);
    case TotalKind::Dif:
        return combinedFormula(list, position, Combination::Difference);
    case TotalKind::None:
        break;
    }
    return {};
}

void writeTotalFormulas(
    SheetWriter& sheet, const NumberedItems& list, int position, const std::string& row, int lastColumn)
{
    const std::string formula = totalRowFormula(list, position);
    if (formula.empty()) {
        return;
    }
    for (int column = firstFormulaColumn(list.at(position)); column <= lastColumn; ++column) {
        sheet.PutCell(ColumnLetters(column) + row, formula, true);
    }
}

// A thin row above a section heading, without vertical lines.
void writeSpacerRow(SheetWriter& sheet, const std::string& row)
{
    setRowHeight(sheet, row, kSpacerRowHeight);
    sheet.ClearBorder(xl::kEdgeLeft);
    sheet.ClearBorder(xl::kEdgeRight);
    sheet.ClearBorder(xl::kInsideVertical);
}

} // namespace

int firstFormulaColumn(const TemplateItem& item)
{
    if (item.linkage.empty()) {
        return 0;
    }
    switch (item.totalKind) {
    case TotalKind::Other:
        // The pre-startup column has no period before it: its opening cash is typed in.
        return kFirstPeriodColumn;
    case TotalKind::Sum:
    case TotalKind::Dif:
        return kPreStartupColumn;
    case TotalKind::None:
        break;
    }
    return 0;
}

int numberItemRows(std::vector<TemplateItem>& items)
{
    int rowCounter = 0;
    for (TemplateItem& item : items) {
        if (item.section) {
            ++rowCounter;
        }
        ++rowCounter;
        item.sheetRow = rowCounter + kHeaderRows;
    }
    return rowCounter;
}

void writeItemRows(SheetWriter& sheet, const std::vector<TemplateItem>& items, int lastColumn)
{
    const NumberedItems list { items, lastPositionOf(kCashPosition, items) };
    const std::string last = ColumnLetters(lastColumn);
    int rowCounter = 0;
    for (int position = 1; position <= static_cast<int>(items.size()); ++position) {
        const TemplateItem& item = list.at(position);
        if (item.section) {
            ++rowCounter;
            writeSpacerRow(sheet, std::to_string(rowCounter + kHeaderRows));
        }
        ++rowCounter;
        const std::string row = std::to_string(rowCounter + kHeaderRows);
        const bool isTotal = !item.linkage.empty();

        setRowHeight(sheet, row, kItemRowHeight);
        sheet.PutCell("B" + row, labelOf(item.name), true, CellEntry::Literal);
        if (item.section) {
            // A heading row is shaded across the table, without inner vertical lines.
            sheet.SetFill("B" + row + ":" + last + row, kSectionHeadingColor);
            sheet.ClearBorder(xl::kInsideVertical);
        }
        if (item.section || isTotal) {
            sheet.Select("B" + row);
            sheet.SetFont(kBold, kHeadingFontSize, xl::kColorIndexAutomatic);
        }
        if (isTotal) {
            sheet.SetAlignment(false, true, true);
            sheet.SetFill({}, kColumnHeadingColor);
            setRowHeight(sheet, row, kTotalRowHeight);
            sheet.SetFill("C" + row + ":" + last + row, kTotalFiguresColor);
            writeTotalFormulas(sheet, list, position, row, lastColumn);
        }
    }
}

} // namespace penmoor
