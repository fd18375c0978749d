#pragma once

#include "engine/tween/Ease.h"

#include <algorithm>

namespace qv {

/// A value that is keyed over time. Before the first key and after the last, that key's value holds.
template <class T>
class Keyed {
public:
    struct Key {
        float time = 0;
        T value{};
        /// Shapes the way to this key.
        EEase ease = EEase::Linear;
    };

    Keyed() = default;
    explicit Keyed(T constant) { Add({0, std::move(constant)}); }

    /// Raises when the key is earlier than the last. Two keys at one time make a jump.
    void Add(Key key) {
        if (!m_pKeys.empty() && key.time < Duration())
            throw std::invalid_argument("keys must rise in time");
        m_pKeys.push_back(std::move(key));
    }

    /// Adds a key written as "TIME:VALUE" or "TIME:VALUE:EASE".
    void Add(const ValueText& source, EEase defaultEase) {
        const std::vector<ValueText> pieces = source.Split(':');
        if (pieces.size() != 2 && pieces.size() != 3)
            source.Fail("TIME:VALUE or TIME:VALUE:EASE");
        Key key{.ease = defaultEase};
        ReadValue(pieces[0], key.time);
        ReadValue(pieces[1], key.value);
        if (pieces.size() == 3)
            ReadValue(pieces[2], key.ease);
        Add(std::move(key));
    }

    const std::vector<Key>& Keys() const { return m_pKeys; }
    bool IsEmpty() const { return m_pKeys.empty(); }
    /// The time of the last key; 0 without keys.
    float Duration() const { return IsEmpty() ? 0 : m_pKeys.back().time; }

    /// `T{}` without keys.
    T Evaluate(float time) const {
        if (IsEmpty())
            return T{};
        const auto next = After(time);
        if (next == m_pKeys.begin() || next == m_pKeys.end())
            return Held(time);
        const Key& last = *(next - 1);
        return Lerp(last.value, next->value, Ease(next->ease, (time - last.time) / (next->time - last.time)));
    }

    /// The value of the key that was passed last, for values that cannot be blended. There must be a key.
    const T& Held(float time) const {
        const auto next = After(time);
        return (next == m_pKeys.begin() ? next : next - 1)->value;
    }

private:
    auto After(float time) const { return std::ranges::upper_bound(m_pKeys, time, {}, &Key::time); }

    std::vector<Key> m_pKeys;
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

/// "0:0;0.2:1.3:out-back;1:0", or a lone value for a constant.
template <class T>
void ReadValue(const ValueText& source, Keyed<T>& keyed) {
    keyed = {};
    if (source.text.find(':') == std::string_view::npos) {
        T constant{};
        ReadValue(source, constant);
        keyed.Add({0, constant});
        return;
    }
    for (const ValueText& key : source.Split(';'))
        keyed.Add(key, EEase::Linear);
}

} // namespace qv
