/*
 * A hash index from names to 1-based list positions. rebuild fills an open-addressing table with
 * each key's highest position, and a chain array linking each position to the next lower one with
 * the same key. Lookups probe the table; positions walks the chain down and reverses it. The index
 * views the names, so any change to them needs a rebuild.
 */
#include "model/itemindex.h"

#include "model/namematching.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace penmoor {

void ItemIndex::rebuild(const std::vector<TemplateItem>& items)
{
    // Reuses the old name vector's storage rather than allocating a new one.
    std::vector<std::string_view> names = std::move(m_names);
    names.clear();
    names.reserve(items.size());
    for (const TemplateItem& item : items) {
        names.push_back(item.name);
    }
    rebuild(std::move(names));
}

void ItemIndex::rebuild(std::vector<std::string_view> names)
{
    m_names = std::move(names);
    // Twice the name count, at least 16, rounded up to a power of two. This lets slotFor wrap with
    // a mask and keeps the table at most half full, so probing always reaches an empty slot: 20
    // names give 64 slots.
    m_slots.assign(std::bit_ceil(std::max<std::size_t>(2 * m_names.size(), 16)), 0);
    m_previousSameKey.assign(m_names.size(), 0);
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        int& slot = m_slots[slotFor(m_names[i])];
        m_previousSameKey[i] = slot;
        slot = static_cast<int>(i) + 1;
    }
}

std::size_t ItemIndex::slotFor(std::string_view name) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = nameMatchHash(name) & mask;; at = (at + 1) & mask) {
        const int position = m_slots[at];
        if (position == 0 || namesMatch(m_names[static_cast<std::size_t>(position) - 1], name)) {
            return at;
        }
    }
}

int ItemIndex::lastPosition(std::string_view name) const
{
    // Before the first rebuild there is no table.
    return m_slots.empty() ? 0 : m_slots[slotFor(name)];
}

std::vector<int> ItemIndex::positions(std::string_view name) const
{
    std::vector<int> found;
    for (int position = lastPosition(name); position != 0; position = m_previousSameKey[position - 1]) {
        found.push_back(position);
    }
    std::reverse(found.begin(), found.end());
    return found;
}

int ItemIndex::firstRepeat() const
{
    const auto repeat = std::find_if(m_previousSameKey.begin(), m_previousSameKey.end(), [](int p) { return p != 0; });
    return repeat == m_previousSameKey.end() ? 0 : static_cast<int>(repeat - m_previousSameKey.begin()) + 1;
}

} // namespace penmoor
