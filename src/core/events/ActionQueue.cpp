/*
 * Gathers actions under a lock and runs them after releasing it, so an action may itself call Post
 * without a deadlock.
 */
#include "core/events/ActionQueue.h"

#include "core/log/Logger.h"

namespace qv {

void ActionQueue::Post(Action action) {
    const std::lock_guard lock(m_lock);
    m_actions.push_back(std::move(action));
}

void ActionQueue::Run() {
    {
        const std::lock_guard lock(m_lock);
        if (!m_actions.empty())
            m_actions.swap(m_buffers);
    }
    for (const Action& action : m_buffers)
        Logger::Guard(action);
    m_buffers.clear();
}

} // namespace qv
