#pragma once

#include "engine/base/AsyncOperation.h"
#include "engine/base/Delegate.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace qv {

class Routine;

/// What a routine waits for at a `co_yield`: one of the named waits, another routine, or an operation.
struct Wait {
    static Wait Frame() { return {}; }
    /// Scaled seconds.
    static Wait Seconds(float seconds);
    /// After this frame's late steps and layout.
    static Wait EndOfFrame();

    Wait() = default;
    Wait(Routine nested);
    template <std::derived_from<AsyncOperation> T>
    Wait(std::shared_ptr<T> operation) : operation(std::move(operation)) {}

    float seconds = 0;
    bool endOfFrame = false;
    std::unique_ptr<Routine> routine;
    std::shared_ptr<const AsyncOperation> operation;
};

/// A function that runs in stages, frame by frame: `co_yield Wait::Seconds(2);`. It is created suspended. It outlives
/// its call, so it takes its parameters by value and is never a lambda with captures.
class Routine {
public:
    struct promise_type {
        Wait current;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait wait) {
            current = std::move(wait);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_pFrame(std::exchange(other.m_pFrame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_pFrame, other.m_pFrame);
        return *this;
    }
    ~Routine();

    /// False for a default-made or moved-from routine.
    explicit operator bool() const { return static_cast<bool>(m_pFrame); }

    /// Runs to the next `co_yield` (true) or to the end (false), whatever it was waiting for. A failure inside ends
    /// the routine and is raised from here.
    bool Advance();
    /// What it last yielded; a plain frame wait before the first advance.
    Wait& Current();

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_pFrame(frame) {}

    Frame m_pFrame;
};

} // namespace qv
