#pragma once

#include "core/events/EventBus.h"
#include "core/events/Executor.h"
#include "engine/base/Statics.h"

namespace qv {

/// The bus of one event record: `Events<FooEvent>::Register({this, &Bar::OnFoo})`, `Events<FooEvent>::Fire({...})`.
///
/// Handlers run at once, in the order of their registering. One registered during a fire runs in that fire; one
/// unregistered before its turn does not; one that fails is logged and the rest still run. A handler whose owner is
/// `Tracked` ends with it. Main thread only, but for `FireAsync`.
template <class T>
class Events {
public:
    using EventHandler = Delegate<void(const T&)>;

    /// A handler that is registered twice runs twice.
    static void Register(const EventHandler& handler) { Static<Bus>().Register(std::make_unique<Slot>(handler)); }
    /// Removes every handler that equals this one.
    static void Unregister(const EventHandler& handler) { Static<Bus>().Unregister(Slot(handler)); }

    static void Fire(T event = {}) { Static<Bus>().Fire(&event); }
    /// Fires a copy at the start of the next frame. Any thread may call it.
    static void FireAsync(T event = {}) {
        Executor::Post([event] { Fire(event); });
    }

private:
    struct Bus : EventBus {};

    struct Slot final : EventBus::ISlot {
        explicit Slot(EventHandler handler) : handler(std::move(handler)) {}

        bool IsLive() const override { return static_cast<bool>(handler); }
        bool Equals(const ISlot& other) const override { return handler == static_cast<const Slot&>(other).handler; }
        void Call(const void* event) const override { handler(*static_cast<const T*>(event)); }

        EventHandler handler;
    };
};

} // namespace qv
