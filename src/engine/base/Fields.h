#pragma once

#include <string_view>

namespace qv {

/// A record publishes its fields once, by name, and that one table serves XML rows, JSON records and template values:
///
///     static void Fields(auto&& field) {
///         Base::Fields(field);
///         field("speed", &Rope::m_fSpeed);
///     }
///
/// Calls `visit(name, value)` for each of them, in order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    Record::Fields([&](std::string_view name, auto member) { visit(name, record.*member); });
}

/// Calls `visit(value)` for the field of that exact name; false when there is none.
template <class Record, class Visit>
bool VisitField(Record& record, std::string_view name, Visit&& visit) {
    bool found = false;
    ForEachField(record, [&](std::string_view fieldName, auto& value) {
        if (!found && fieldName == name) {
            found = true;
            visit(value);
        }
    });
    return found;
}

template <class T>
concept HasFields = requires {
    T::Fields([](std::string_view, auto) {});
};

} // namespace qv
