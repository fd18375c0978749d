#pragma once

#include "engine/base/Delegate.h"

namespace qv {

/// The queue through which work reaches the main thread.
class Executor {
public:
    /// Any thread may post. The action runs once, in posting order, at the start of the next frame.
    static void Post(Action action);
    /// Runs what has been posted so far; what that posts waits for the next call. A failing action is logged.
    static void Execute();
};

} // namespace qv
