#pragma once

#include "core/pools/IRecyclable.h"
#include "engine/base/Delegate.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

using TimerArgs = std::vector<std::any>;

template <class T>
using TimeoutEvent = Delegate<void(const T&)>;

/// One pooled timer of the `Scheduler`. It fires at most once a frame, and carries what is left of a frame into its
/// next period, so one that has fallen behind catches up frame by frame.
class Timer final : public IRecyclable {
public:
    /// Starts the period afresh.
    void ReStart() { m_leftTime = m_duration; }
    /// Also sets the firings that remain; a negative count never ends.
    void ReStart(int count);

    /// A free label.
    std::string Name;
    /// Called once, after the timer has ended or was removed.
    Action OnDestory;

private:
    friend class Scheduler;
    friend class TimerHandle;

    /// A callback in either form.
    struct Callback {
        Action plain;
        TimeoutEvent<TimerArgs> withArgs;

        explicit operator bool() const { return plain || withArgs; }
    };

    void Initialize(int count, float duration, Callback callback, TimerArgs args);
    /// False when the timer has ended.
    bool Run(float delta);
    static void Dispose(std::shared_ptr<Timer> timer);
    void OnRecycle() override;

    int m_count = 0;
    float m_duration = 0;
    float m_leftTime = 0;
    Callback m_callback;
    /// Handed to the callback at every firing.
    TimerArgs m_args;
    bool m_bHadCallback = false;
    /// Tells this object's uses apart.
    uint64_t m_nUse = 0;
};

/// Names one started timer. It reads as empty once that has ended, whatever becomes of the pooled object, and
/// following an empty one raises `MissingReference`.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(std::nullptr_t) {}

    Timer* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Timer* operator->() const;

private:
    friend class Scheduler;

    explicit TimerHandle(const std::shared_ptr<Timer>& timer) : m_pTimer(timer), m_nUse(timer->m_nUse) {}

    std::weak_ptr<Timer> m_pTimer;
    uint64_t m_nUse = 0;
};

} // namespace qv
