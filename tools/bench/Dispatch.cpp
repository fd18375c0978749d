/*
 * Measures what it costs to reach sixteen listeners through events, timers and posted actions.
 * Each road is wrapped in one round that calls every listener, and Measure turns many rounds into
 * an allocation count and a time per call.
 */
#include "bench/Allocations.h"
#include "bench/Measurements.h"
#include "core/events/Events.h"
#include "core/time/Scheduler.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "events/ProgressionEvents.h"

namespace qv {
namespace {

constexpr int kListeners = 16;
constexpr int kRounds = 20'000;

struct Listener : Tracked {
    void OnGold(const DataGoldChangedEvent&) { ++calls; }
    void OnCall() { ++calls; }

    int calls = 0;
};

using Listeners = std::array<Listener, kListeners>;

/// `round` must call every listener.
void Measure(const std::string& name, Listeners& listeners, const Action& round, Figures& figures) {
    const Action rounds = [&] {
        for (int i = 0; i < kRounds; ++i)
            round();
    };
    // A first run lets containers grow and one-time setup happen, so the count below reflects
    // steady use.
    rounds();
    listeners.back().calls = 0;
    figures.push_back({name + "_allocations", static_cast<double>(CountAllocations(rounds)), 0});
    const int calls = listeners.back().calls;
    // The last listener stands for all of them and must have been called at least once per round.
    if (calls < kRounds)
        throw std::runtime_error(name + ": the listeners were not called");
    // Calls per listener times the number of listeners: 20,000 calls each make 320,000 in all.
    figures.push_back({name + "_ns", MeasureSeconds(rounds) * 1e9 / calls / kListeners});
}

} // namespace

Figures MeasureDispatch() {
    const Engine engine({});
    Time::BeginFrame(1.f / 60);
    // Declared after the engine, so the listeners are destroyed before it.
    Listeners listeners;
    for (Listener& listener : listeners) {
        Events<DataGoldChangedEvent>::Register({&listener, &Listener::OnGold});
        Scheduler::Get().AddRepeatTimer(0.05f, {&listener, &Listener::OnCall});
    }

    const auto fire = [] { Events<DataGoldChangedEvent>::Fire({1, 2}); };
    const auto runTimers = [&] {
        // A delay of zero makes these timers due in the Update that follows.
        for (Listener& listener : listeners)
            Scheduler::Get().AddOnceTimer(0, {&listener, &Listener::OnCall});
        Scheduler::Get().Update();
    };
    const auto drainActions = [&] {
        for (Listener& listener : listeners)
            Executor::Post({&listener, &Listener::OnCall});
        Executor::Execute();
    };

    Figures figures;
    Measure("event", listeners, fire, figures);
    Measure("timer", listeners, runTimers, figures);
    Measure("action", listeners, drainActions, figures);
    return figures;
}

} // namespace qv
