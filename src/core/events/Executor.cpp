/*
 * Passes both calls to one shared queue, whose own type MainQueue gives it a Static entry of its
 * own.
 */
#include "core/events/Executor.h"

#include "core/events/ActionQueue.h"
#include "engine/base/Statics.h"

namespace qv {
namespace {

struct MainQueue : ActionQueue {};

} // namespace

void Executor::Post(Action action) {
    Static<MainQueue>().Post(std::move(action));
}

void Executor::Execute() {
    Static<MainQueue>().Run();
}

} // namespace qv
