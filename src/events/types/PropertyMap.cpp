/*
 * Keeps the named values in a plain vector and finds a key by linear search, so a pointer from
 * `Find` holds only until the next insertion.
 */
#include "events/types/PropertyMap.h"

#include <algorithm>

namespace qv {

// A repeated key keeps its first place but takes its last value.
PropertyMap::PropertyMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        Set(entry.key, entry.value);
}

void PropertyMap::Set(std::string_view key, PropertyValue value) {
    if (const auto found = std::ranges::find(m_pEntries, key, &Entry::key); found != m_pEntries.end())
        found->value = std::move(value);
    else
        m_pEntries.push_back({std::string(key), std::move(value)});
}

const PropertyValue* PropertyMap::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_pEntries, key, &Entry::key);
    return found != m_pEntries.end() ? &found->value : nullptr;
}

} // namespace qv
