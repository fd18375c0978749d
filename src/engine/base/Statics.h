#pragma once

#include <atomic>

namespace qv {

namespace detail {
/// Fills an empty `slot` with `make()` and enrols it for the next reset.
void* CreateStatic(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));
} // namespace detail

/// The process's one `T`, made on first use and destroyed by `ResetStatics`. All global state lives behind this, so
/// that a test can boot the game again in the same process. Any thread may ask; `T` does its own locking.
template <class T>
T& Static() {
    static std::atomic<void*> slot{nullptr};
    void* instance = slot.load(std::memory_order_acquire);
    if (!instance) {
        instance = detail::CreateStatic(
            slot, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); });
    }
    return *static_cast<T*>(instance);
}

/// Destroys every `Static<T>()`, newest first. No other thread may be using one.
void ResetStatics();

} // namespace qv
