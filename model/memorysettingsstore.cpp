/*
 * Keeps settings in an ordered map for one run; a read of an absent key returns the caller's
 * default without storing it, and either write replaces any earlier value.
 */
#include "model/memorysettingsstore.h"

#include <utility>

namespace penmoor {

std::string MemorySettingsStore::read(const std::string& key, const std::string& defaultValue) const
{
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? defaultValue : entry->second;
}

void MemorySettingsStore::write(const std::string& key, const std::string& value)
{
    m_entries[key] = value;
}

void MemorySettingsStore::write(std::string&& key, std::string&& value)
{
    m_entries.insert_or_assign(std::move(key), std::move(value));
}

} // namespace penmoor
