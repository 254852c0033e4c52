/*
 * Turns the sheet rows of two items into an R1C1 relative reference, so that a formula in one
 * item's row can point at another item's row.
 */
#include "report/itemreferences.h"

#include "automation/contract/error.h"

namespace penmoor {

namespace {

int sheetRowAt(const std::vector<TemplateItem>& items, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > items.size()) {
        throw xl::Error("There is no item " + std::to_string(position) + " in the item list, which holds "
            + std::to_string(items.size()) + " items.");
    }
    return items[static_cast<std::size_t>(position - 1)].sheetRow;
}

} // namespace

int RowOffset(const std::vector<TemplateItem>& items, int target, int current)
{
    // Target is checked before current; with target row 12 and current row 20 this gives -8, and
    // RelativeRef with column offset 2 then gives "R[-8]C[2]".
    return sheetRowAt(items, target) - sheetRowAt(items, current);
}

std::string RelativeRef(const std::vector<TemplateItem>& items, int target, int current, int columnOffset)
{
    return relativeReference(RowOffset(items, target, current), columnOffset);
}

std::string relativeReference(int rowOffset, int columnOffset)
{
    return "R[" + std::to_string(rowOffset) + "]C[" + std::to_string(columnOffset) + "]";
}

} // namespace penmoor
