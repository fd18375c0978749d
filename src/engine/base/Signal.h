#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace qv {

/// A list of listeners, such as a button's click. They run in the order of their adding; one that fails is logged
/// and the rest still run. A listener added during an emit waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) { m_pListeners.push_back(std::move(listener)); }

    /// Removes every listener that equals `listener`.
    void Remove(const Listener& listener) {
        std::replace(m_pListeners.begin(), m_pListeners.end(), listener, Listener());
        Compact();
    }

    void Clear() {
        std::fill(m_pListeners.begin(), m_pListeners.end(), Listener());
        Compact();
    }

    void Emit(Args... args) {
        ++m_nEmitting;
        for (size_t i = 0, count = m_pListeners.size(); i < count; ++i)
            Guarded([&] { m_pListeners[i](args...); });
        --m_nEmitting;
        Compact();
    }

private:
    void Compact() {
        if (m_nEmitting == 0)
            std::erase_if(m_pListeners, [](const Listener& listener) { return !listener; });
    }

    std::vector<Listener> m_pListeners;
    int m_nEmitting = 0;
};

} // namespace qv
