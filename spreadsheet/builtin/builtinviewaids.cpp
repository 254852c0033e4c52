/*
 * Backs the contract's conditional-format and window objects with the sheet model.
 * FormatConditions adds a cell-value comparison to the sheet's list of conditional formats. It
 * hands back a FormatCondition that names the new entry by its place in that list, and that
 * object's Font looks the entry up again on each call. The window reads and writes the frozen
 * panes of whichever sheet is active at the moment it is called.
 */
#include "spreadsheet/builtin/builtinviewaids.h"

#include "automation/contract/constants.h"
#include "automation/contract/error.h"
#include "spreadsheet/builtin/contractvalues.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace penmoor::engine {

namespace {

// Maps a contract comparison constant onto the model's comparison; any value without a case here
// raises xl::Error.
Comparison comparisonFrom(int comparison)
{
    switch (comparison) {
    case xl::kOperatorEqual:
        return Comparison::Equal;
    case xl::kOperatorNotEqual:
        return Comparison::NotEqual;
    case xl::kOperatorGreater:
        return Comparison::Greater;
    case xl::kOperatorLess:
        return Comparison::Less;
    case xl::kOperatorGreaterEqual:
        return Comparison::GreaterOrEqual;
    case xl::kOperatorLessEqual:
        return Comparison::LessOrEqual;
    default:
        break;
    }
    throw xl::Error("The comparison " + std::to_string(comparison)
        + " is not supported in a conditional format (only 3 to 8, a comparison with one value).");
}

// The number a condition compares with, written "=0" or "0".
double operandFrom(const std::string& formula)
{
    // One leading '=' is dropped so "=0" and "0" parse alike. The rest must be read whole as a
    // number: "=A1" and "0x" leave characters unread and are refused, "1e999" is out of range,
    // "inf" parses but fails the finite check, and "=" alone leaves empty text.
    std::string_view text = formula;
    if (!text.empty() && text.front() == '=') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw xl::Error("The condition's value \"" + formula + "\" is not supported: it must be a number, such as =0.");
    }
    return value;
}

// The font of a conditional format, which sets only a colour here.
class ConditionFont : public xl::Font {
public:
    ConditionFont(SheetHandle sheet, std::size_t index)
        : m_sheet(std::move(sheet))
        , m_index(index)
    {
    }

    std::string Name() const override { refuse(); }
    void setName(const std::string&) override { refuse(); }
    std::string FontStyle() const override { refuse(); }
    void setFontStyle(const std::string&) override { refuse(); }
    double Size() const override { refuse(); }
    void setSize(double) override { refuse(); }
    int ColorIndex() const override { return fontColorToContract(format().fontColorIndex); }
    void setColorIndex(int colorIndex) override { format().fontColorIndex = fontColorFrom(colorIndex); }

private:
    // Marked noreturn so the overrides that must return a value can end in this call without a
    // return statement.
    [[noreturn]] static void refuse()
    {
        throw xl::Error("A conditional format's font takes only a colour (ColorIndex).");
    }
    // The entry is looked up afresh on each use and its index checked, so a condition whose format
    // has been dropped raises instead of reading past the list.
    ConditionalFormat& format() const
    {
        std::vector<ConditionalFormat>& formats = m_sheet.sheet().conditionalFormats();
        if (m_index >= formats.size()) {
            throw xl::Error("The conditional format no longer exists: its cells were cleared.");
        }
        return formats[m_index];
    }

    SheetHandle m_sheet;
    std::size_t m_index;
};

} // namespace

BuiltinFormatConditions::BuiltinFormatConditions(SheetHandle sheet, const Region& region)
    : m_sheet(std::move(sheet))
    , m_region(region)
{
}

int BuiltinFormatConditions::count() const
{
    int covering = 0;
    for (const ConditionalFormat& format : m_sheet.sheet().conditionalFormats()) {
        // Only formats whose block equals this block exactly are counted; one on a larger or
        // overlapping block is not.
        covering += format.cells == m_region ? 1 : 0;
    }
    return covering;
}

std::unique_ptr<xl::FormatCondition> BuiltinFormatConditions::Add(int type, int comparison, const std::string& formula1)
{
    // The type is checked before the comparison and value are parsed, so the type error is the one
    // reported first.
    if (type != xl::kConditionCellValue) {
        throw xl::Error("The condition type " + std::to_string(type)
            + " is not supported (only 1, a comparison of the cell's value).");
    }
    ConditionalFormat format { m_region, comparisonFrom(comparison), operandFrom(formula1) };
    std::vector<ConditionalFormat>& formats = m_sheet.sheet().conditionalFormats();
    // The new entry goes last, so its index at this moment is size minus one, which the returned
    // condition keeps.
    formats.push_back(format);
    return std::make_unique<BuiltinFormatCondition>(m_sheet, formats.size() - 1);
}

BuiltinFormatCondition::BuiltinFormatCondition(SheetHandle sheet, std::size_t index)
    : m_sheet(std::move(sheet))
    , m_index(index)
{
}

std::unique_ptr<xl::Font> BuiltinFormatCondition::Font()
{
    return std::make_unique<ConditionFont>(m_sheet, m_index);
}

BuiltinWindow::BuiltinWindow(std::shared_ptr<ApplicationState> application)
    : m_application(std::move(application))
{
}

bool BuiltinWindow::FreezePanes() const
{
    return activeSheet(m_application).sheet().frozenPanes().any();
}

void BuiltinWindow::setFreezePanes(bool frozen)
{
    Sheet& sheet = activeSheet(m_application).sheet();
    // Unfreezing sets an empty split and does not depend on the active cell.
    if (!frozen) {
        sheet.setFrozenPanes({});
        return;
    }
    // The active cell is the first cell that scrolls: rows above it and columns left of it stay
    // fixed. So an active C3 stores {2, 2} and B1 stores {0, 1}. At A1 both counts would be zero,
    // hence the refusal.
    const CellPosition split = sheet.activeCell();
    if (split.row == 1 && split.column == 1) {
        throw xl::Error("The panes cannot be frozen at A1: select the cell below and right of what stays in view.");
    }
    sheet.setFrozenPanes({ split.row - 1, split.column - 1 });
}

} // namespace penmoor::engine
