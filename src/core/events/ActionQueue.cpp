#include "core/events/ActionQueue.h"

#include "core/log/Logger.h"

namespace qv {

void ActionQueue::Post(Action action) {
    const std::lock_guard lock(m_pMutex);
    m_pPending.push_back(std::move(action));
}

void ActionQueue::Run() {
    {
        const std::lock_guard lock(m_pMutex);
        if (!m_pPending.empty())
            m_pPending.swap(m_pRunning);
    }
    for (const Action& action : m_pRunning)
        Logger::Guard(action);
    m_pRunning.clear();
}

} // namespace qv
