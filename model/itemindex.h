#pragma once

#include "model/templateitem.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace penmoor {

// Finds items by name under the item name matching in constant time, so that lookups and the
// recomputation of every derived field stay linear in the list size. Rebuilt after every change
// of names or positions. The index views the names it was built from without copying them:
// they must stay as they are until the next rebuild.
class ItemIndex {
public:
    ItemIndex() = default;
    // A copy would view the names of the list it was copied from.
    ItemIndex(const ItemIndex&) = delete;
    ItemIndex& operator=(const ItemIndex&) = delete;

    void rebuild(const std::vector<TemplateItem>& items);
    // The names in list order.
    void rebuild(std::vector<std::string_view> names);

    // The names indexed, in list order.
    const std::vector<std::string_view>& names() const { return m_names; }

    // The highest 1-based position whose name matches name; 0 when none does.
    int lastPosition(std::string_view name) const;

    // Every 1-based position whose name matches name, ascending.
    std::vector<int> positions(std::string_view name) const;

    // The lowest position whose name matches that of an earlier one; 0 when the names are
    // distinct.
    int firstRepeat() const;

private:
    // The slot of the key of name: the one holding its highest position, else the empty one
    // where it would go.
    std::size_t slotFor(std::string_view name) const;

    std::vector<std::string_view> m_names;
    // Open addressing with linear probing over a power-of-two table at most half full: each
    // key's highest position, 0 for an empty slot.
    std::vector<int> m_slots;
    // For position p at index p - 1: the next lower position with the same key, 0 when none.
    std::vector<int> m_previousSameKey;
};

} // namespace penmoor
