/*
 * Keeps the live timers in one list and gives each frame's scaled time to them, from the end of
 * the list to its start. The different `Add` calls all end in `Internal_AddTimer`, which takes a
 * `Timer` from the pool, fills it and returns a handle. Callbacks may add or remove timers during
 * the walk, so its position is a member that removal corrects.
 */
#include "core/time/Scheduler.h"

#include "core/log/Logger.h"
#include "core/pools/Pool.h"
#include "engine/base/Time.h"

namespace qv {
namespace {

constexpr int kTimerPoolSize = 32;
// `Timer::Run` counts down only from values above 1, so a negative count stays as it is and the
// timer repeats.
constexpr int kForever = -1;

} // namespace

Scheduler& Scheduler::Get() {
    return Static<Scheduler>();
}

Scheduler::Scheduler() {
    Pool<Timer>::Initialize(kTimerPoolSize);
}

TimerHandle Scheduler::AddOnceTimer(float duration, Action handler) {
    return AddCountTimer(duration, std::move(handler), 1);
}

TimerHandle Scheduler::AddOnceTimer(float duration, TimeoutEvent<TimerArgs> handler, TimerArgs args) {
    return AddCountTimer(duration, std::move(handler), 1, std::move(args));
}

TimerHandle Scheduler::AddCountTimer(float duration, Action handler, unsigned count) {
    return Internal_AddTimer(static_cast<int>(count), duration, {.plain = std::move(handler)});
}

TimerHandle Scheduler::AddCountTimer(float duration, TimeoutEvent<TimerArgs> handler, unsigned count, TimerArgs args) {
    return Internal_AddTimer(static_cast<int>(count), duration, {.withArgs = std::move(handler)}, std::move(args));
}

TimerHandle Scheduler::AddRepeatTimer(float duration, Action handler) {
    return Internal_AddTimer(kForever, duration, {.plain = std::move(handler)});
}

TimerHandle Scheduler::AddRepeatTimer(float duration, TimeoutEvent<TimerArgs> handler, TimerArgs args) {
    return Internal_AddTimer(kForever, duration, {.withArgs = std::move(handler)}, std::move(args));
}

TimerHandle Scheduler::Internal_AddTimer(int count, float duration, Timer::Callback callback, TimerArgs args) {
    if (duration < 0)
        return nullptr;
    const std::shared_ptr<Timer> timer = CreateTimer();
    timer->Initialize(count, duration, std::move(callback), std::move(args));
    m_TimerList.push_back(timer);
    return TimerHandle(timer);
}

std::shared_ptr<Timer> Scheduler::CreateTimer() {
    return Pool<Timer>::Fetch();
}

void Scheduler::RemoveTimer(const TimerHandle& timer) {
    // An empty handle gives null here, which matches no live timer.
    const auto found = std::ranges::find(m_TimerList, timer.Get(), [](const auto& live) { return live.get(); });
    if (found != m_TimerList.end())
        Internal_RemoveTimer(found);
}

void Scheduler::Internal_RemoveTimer(TimerList::iterator position) {
    // Erasing below the walk's position shifts the unvisited timers down. With 3 left and index 1
    // removed, the position becomes 2, so the timer that was at index 2 is still visited next.
    if (static_cast<size_t>(position - m_TimerList.begin()) < m_curTimer)
        --m_curTimer;
    // Out of the list before it is disposed: `OnDestory` may add or remove timers itself, which
    // would invalidate the position.
    std::shared_ptr<Timer> removed = std::move(*position);
    m_TimerList.erase(position);
    Timer::Dispose(std::move(removed));
}

void Scheduler::Update() {
    if (m_bIsPaused)
        return;
    const float delta = Time::DeltaTime();
    for (m_curTimer = m_TimerList.size(); m_curTimer > 0;) {
        const std::shared_ptr<Timer> timer = m_TimerList[--m_curTimer];
        // Taken before the run. If the callback removes this timer and the pool reuses the object,
        // the handle reads empty and the new timer is left alone.
        const TimerHandle handle(timer);
        // Stays false when `Run` throws, so a failing timer is removed.
        bool goesOn = false;
        Logger::Guard([&] { goesOn = timer->Run(delta); });
        if (!goesOn)
            RemoveTimer(handle);
    }
}

} // namespace qv
