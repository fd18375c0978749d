#pragma once

#include "core/records/JsonRecords.h"

namespace qv {

/// A place in a parsed JSON text, for picking through a reply whose shape cannot be trusted. A step that leads nowhere
/// gives a missing place, and a value of another kind reads as none. It keeps the parsed text alive.
class JsonView {
public:
    /// A missing place.
    JsonView() = default;
    /// Missing for the empty text. Raises for a malformed one.
    static JsonView Parse(std::string_view text);

    JsonView operator[](std::string_view key) const;
    /// Empty unless it is an object.
    std::vector<std::pair<std::string, JsonView>> Members() const;
    /// A copy without the members of that name, at any depth.
    JsonView Without(std::string_view key) const;

    /// It may be null.
    bool Exists() const { return m_pValue != nullptr; }
    /// It exists and is not null.
    bool HasValue() const;
    bool IsObject() const;
    bool IsArray() const;

    std::optional<bool> Flag() const;
    /// Written without a fraction or an exponent. It saturates.
    std::optional<int> Integer() const;
    /// An integer or a real.
    std::optional<double> Number() const;
    std::optional<std::string> Text() const;
    /// A value of any kind as `JsonUtil::ToString` shows it; empty when there is none.
    std::string TextForm() const;

    /// Maps it as `JsonRecords` does, and raises as that does.
    template <class T>
    T As() const {
        return m_pValue ? JsonRecords::Read<T>(*m_pValue) : T{};
    }

private:
    explicit JsonView(std::shared_ptr<const Json> value) : m_pValue(std::move(value)) {}

    std::shared_ptr<const Json> m_pValue;
};

} // namespace qv
