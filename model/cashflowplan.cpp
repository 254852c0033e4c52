/*
 * Turns bare names into items: all names are moved in first, and only then is the index built over
 * the whole list, so deriveFields sees the full list for every item.
 */
#include "model/cashflowplan.h"

#include "model/itemindex.h"
#include "model/linkage.h"

#include <utility>

namespace penmoor {

std::vector<TemplateItem> planItems(std::vector<std::string> names)
{
    std::vector<TemplateItem> items(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        items[index].name = std::move(names[index]);
    }
    ItemIndex index;
    index.rebuild(items);
    for (TemplateItem& item : items) {
        deriveFields(item, index);
    }
    return items;
}

} // namespace penmoor
