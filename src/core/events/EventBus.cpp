#include "core/events/EventBus.h"

#include "core/log/Logger.h"

#include <algorithm>
#include <utility>

namespace qv {

EventBus::EventBus() = default;
EventBus::~EventBus() = default;

void EventBus::Register(std::unique_ptr<ISlot> slot) {
    // Before the list grows, look for handlers that have ended with their owners: the record may never be fired.
    m_bHasUnregister |= m_pHandlers.size() == m_pHandlers.capacity();
    m_pHandlers.push_back(std::move(slot));
    Compact();
}

void EventBus::Unregister(const ISlot& slot) {
    for (const auto& handler : m_pHandlers) {
        if (handler->Equals(slot))
            m_bHasUnregister = handler->unregistered = true;
    }
    Compact();
}

void EventBus::Fire(const void* event) {
    ++m_nFiring;
    // Walk by index: a handler registered during a fire must run in that same fire.
    for (size_t i = 0; i < m_pHandlers.size(); ++i) {
        const ISlot& handler = *m_pHandlers[i];
        if (!handler.unregistered)
            Logger::Guard([&] { handler.Call(event); });
    }
    --m_nFiring;
    Compact();
}

void EventBus::Compact() {
    // Never under a walk, an outer one included: closing a gap would make it skip a handler.
    if (m_nFiring > 0 || !std::exchange(m_bHasUnregister, false))
        return;
    // The ended ones are freed last, because what a handler has captured may use this bus as it goes.
    std::vector<std::unique_ptr<ISlot>> ended;
    for (auto& handler : m_pHandlers) {
        if (handler->unregistered || !handler->IsLive())
            ended.push_back(std::move(handler));
    }
    std::erase(m_pHandlers, nullptr);
}

} // namespace qv
