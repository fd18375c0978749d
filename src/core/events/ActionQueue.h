#pragma once

#include "engine/base/Delegate.h"

#include <mutex>
#include <vector>

namespace qv {

/// Actions that any thread posts and one thread runs.
class ActionQueue {
public:
    void Post(Action action);
    /// Runs what has been posted so far, in order; what that posts waits for the next call. A failing action is logged.
    void Run();

private:
    std::mutex m_lock;
    // Two lists that change places, so that a warm frame allocates nothing and no action runs under the lock.
    std::vector<Action> m_actions;
    std::vector<Action> m_buffers;
};

} // namespace qv
