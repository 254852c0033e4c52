#pragma once

#include "model/itemindex.h"
#include "model/templateitem.h"

#include <string>
#include <string_view>

namespace penmoor {

// The linkage list of an item named name in the list that index describes: the positions of
// the items a total or balance combines, joined by ",". Empty for every name without a rule.
// A rule's item that is not in the list contributes nothing (and no stray separator).
// In a list that names each total and balance item once, as every list the program accepts
// does, the six linkage lists of a list of N items hold at most 4N + 4 positions together: four
// ranges of at most N positions, and four single positions.
std::string linkageFor(std::string_view name, const ItemIndex& index);

// Sets the fields an item derives from its name: linkage list, total kind and section flag, in
// the list that index describes.
void deriveFields(TemplateItem& item, const ItemIndex& index);

} // namespace penmoor
