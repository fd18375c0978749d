#include "core/events/Executor.h"

#include "core/log/Logger.h"
#include "engine/base/Statics.h"

#include <mutex>
#include <vector>

namespace qv {
namespace {

/// Two lists that change places, so that a warm frame allocates nothing and no action runs under the lock.
struct ActionQueue {
    std::mutex mutex;
    std::vector<Action> pending;
    std::vector<Action> running;
};

} // namespace

void Executor::Post(Action action) {
    ActionQueue& queue = Static<ActionQueue>();
    const std::lock_guard lock(queue.mutex);
    queue.pending.push_back(std::move(action));
}

void Executor::Execute() {
    ActionQueue& queue = Static<ActionQueue>();
    {
        const std::lock_guard lock(queue.mutex);
        if (!queue.pending.empty())
            queue.pending.swap(queue.running);
    }
    for (const Action& action : queue.running)
        Logger::Guard(action);
    queue.running.clear();
}

} // namespace qv
