/*
 * Classifies item names for the cash-flow rules. System rows and repeated totals are found under
 * the item name matching, while headings and total kinds compare names exactly.
 */
#include "model/itemrules.h"

#include "model/namematching.h"

#include <algorithm>

namespace penmoor {

bool IsSystemItem(std::string_view name)
{
    return std::any_of(kSystemItemNames.begin(), kSystemItemNames.end(),
        [&](std::string_view systemName) { return namesMatch(name, systemName); });
}

bool namesATotalTwice(const std::vector<std::string>& names)
{
    // One flag per entry of kTotalItemNames. A name matching no total is skipped, and the second
    // name matching the same total returns true at once.
    std::array<bool, kTotalItemNames.size()> seen {};
    for (const std::string& name : names) {
        const auto total = std::find_if(kTotalItemNames.begin(), kTotalItemNames.end(),
            [&](std::string_view totalName) { return namesMatch(name, totalName); });
        if (total == kTotalItemNames.end()) {
            continue;
        }
        bool& before = seen[static_cast<std::size_t>(total - kTotalItemNames.begin())];
        if (before) {
            return true;
        }
        before = true;
    }
    return false;
}

bool IsHeadingItem(std::string_view name)
{
    return name == kCashReceiptsHeading || name == kCashPaidOutHeading || name == kOperatingDataHeading;
}

TotalKind ItemOperation(std::string_view name)
{
    // Cash on Hand is a total item but gets Other rather than Sum or Dif. Any name not listed
    // here, including system rows such as Cash Sales, gives None.
    if (name == kCashOnHand) {
        return TotalKind::Other;
    }
    if (name == kTotalCashReceipts || name == kTotalCashAvailable || name == kSubtotal || name == kTotalCashPaidOut) {
        return TotalKind::Sum;
    }
    if (name == kCashPosition) {
        return TotalKind::Dif;
    }
    return TotalKind::None;
}

} // namespace penmoor
