#pragma once

#include "core/time/DateTime.h"

#include <string>
#include <variant>
#include <vector>

namespace qv {

using PropertyValue = std::variant<int64_t, float, double, bool, std::string, DateTime>;

/// The named values of an analytics event or of a user, in the order in which they were first set:
/// `PropertyMap{{"level", 3}, {"page", "task"}}`.
class PropertyMap {
public:
    struct Entry {
        std::string key;
        PropertyValue value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    PropertyMap() = default;
    PropertyMap(std::initializer_list<Entry> entries);

    /// A key that is already there keeps its place.
    void Set(std::string_view key, PropertyValue value);
    /// Null when there is no such key.
    const PropertyValue* Find(std::string_view key) const;

    int Count() const { return static_cast<int>(m_pEntries.size()); }
    auto begin() const { return m_pEntries.begin(); }
    auto end() const { return m_pEntries.end(); }

    friend bool operator==(const PropertyMap&, const PropertyMap&) = default;

private:
    std::vector<Entry> m_pEntries;
};

} // namespace qv
