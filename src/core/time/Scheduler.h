#pragma once

#include "core/time/Timer.h"

namespace qv {

/// Runs the game's timers on the frame's scaled time, newest first; one added during the walk waits for the next
/// frame. A timer ends with the owner of its callback, and when that fails. Durations are seconds: a negative one
/// starts nothing and gives an empty handle.
class Scheduler {
public:
    static Scheduler& Get();
    Scheduler();

    TimerHandle AddOnceTimer(float duration, Action handler);
    TimerHandle AddOnceTimer(float duration, TimeoutEvent<TimerArgs> handler, TimerArgs args);
    /// A count of 0 fires once too.
    TimerHandle AddCountTimer(float duration, Action handler, unsigned count);
    TimerHandle AddCountTimer(float duration, TimeoutEvent<TimerArgs> handler, unsigned count, TimerArgs args);
    TimerHandle AddRepeatTimer(float duration, Action handler);
    TimerHandle AddRepeatTimer(float duration, TimeoutEvent<TimerArgs> handler, TimerArgs args);

    /// Does nothing for an empty handle or a timer that has ended.
    void RemoveTimer(const TimerHandle& timer);
    bool IsRunning(const TimerHandle& timer) const { return static_cast<bool>(timer); }

    /// From the next frame on. No time is made up for afterwards.
    void Pause() { m_bIsPaused = true; }
    void Resume() { m_bIsPaused = false; }
    bool IsPaused() const { return m_bIsPaused; }

    void Update();

private:
    using TimerList = std::vector<std::shared_ptr<Timer>>;

    TimerHandle Internal_AddTimer(int count, float duration, Timer::Callback callback, TimerArgs args = {});
    /// From the pool.
    static std::shared_ptr<Timer> CreateTimer();
    /// Disposes the timer there.
    void Internal_RemoveTimer(TimerList::iterator position);

    /// Oldest first.
    TimerList m_TimerList;
    /// Where the walk under way stands: it visits the timer before this index next, and this many are left to it.
    size_t m_curTimer = 0;
    bool m_bIsPaused = false;
};

} // namespace qv
