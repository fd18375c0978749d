#pragma once

#include "core/events/Events.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv {

/// Keeps every record of one type that is fired while it lives.
template <class T>
class EventRecorder : public Tracked {
public:
    EventRecorder() {
        Events<T>::Register({this, [this](const T& event) { m_pEvents.push_back(event); }});
    }

    int Count() const { return static_cast<int>(m_pEvents.size()); }
    const std::vector<T>& All() const { return m_pEvents; }
    /// Raises when there is none.
    const T& Last() const { return m_pEvents.at(m_pEvents.size() - 1); }
    void Clear() { m_pEvents.clear(); }

private:
    std::vector<T> m_pEvents;
};

/// Notes what happened in which order, as words with blanks between them.
class Trace : public Tracked {
public:
    void Add(std::string_view word) { m_strWords += (m_strWords.empty() ? "" : " ") + std::string(word); }
    /// A callback of any signature that adds the word.
    auto Adds(std::string word) {
        return [this, word = std::move(word)](const auto&...) { Add(word); };
    }
    /// From now on, adds the name of each of these records when it is fired.
    template <class... T>
    void Watch() {
        (Events<T>::Register({this, Adds(std::string(TypeName<T>()))}), ...);
    }

    /// The words since the last call.
    std::string Take() { return std::exchange(m_strWords, {}); }

private:
    std::string m_strWords;
};

} // namespace qv
