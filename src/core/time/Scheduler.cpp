#include "core/time/Scheduler.h"

#include "core/log/Logger.h"
#include "core/pools/Pool.h"
#include "engine/base/Time.h"

namespace qv {
namespace {

constexpr int kTimerPoolSize = 32;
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
    return AddTimer(static_cast<int>(count), duration, {.plain = std::move(handler)});
}

TimerHandle Scheduler::AddCountTimer(float duration, TimeoutEvent<TimerArgs> handler, unsigned count, TimerArgs args) {
    return AddTimer(static_cast<int>(count), duration, {.withArgs = std::move(handler), .args = std::move(args)});
}

TimerHandle Scheduler::AddRepeatTimer(float duration, Action handler) {
    return AddTimer(kForever, duration, {.plain = std::move(handler)});
}

TimerHandle Scheduler::AddRepeatTimer(float duration, TimeoutEvent<TimerArgs> handler, TimerArgs args) {
    return AddTimer(kForever, duration, {.withArgs = std::move(handler), .args = std::move(args)});
}

TimerHandle Scheduler::AddTimer(int count, float duration, Timer::Callback callback) {
    if (duration < 0)
        return nullptr;
    m_pTimerList.push_back(Pool<Timer>::Fetch());
    m_pTimerList.back()->Initialize(count, duration, std::move(callback));
    return TimerHandle(m_pTimerList.back());
}

void Scheduler::RemoveTimer(const TimerHandle& timer) {
    const auto found = std::ranges::find(m_pTimerList, timer.Get(), [](const auto& live) { return live.get(); });
    if (found == m_pTimerList.end())
        return;
    if (static_cast<size_t>(found - m_pTimerList.begin()) < m_nUnvisited)
        --m_nUnvisited;
    std::shared_ptr<Timer> removed = std::move(*found);
    m_pTimerList.erase(found);
    Timer::Dispose(std::move(removed));
}

void Scheduler::Update() {
    if (m_bIsPaused)
        return;
    const float delta = Time::DeltaTime();
    for (m_nUnvisited = m_pTimerList.size(); m_nUnvisited > 0;) {
        const std::shared_ptr<Timer> timer = m_pTimerList[--m_nUnvisited];
        const TimerHandle handle(timer);
        bool goesOn = false;
        Logger::Guard([&] { goesOn = timer->Run(delta); });
        if (!goesOn)
            RemoveTimer(handle);
    }
}

} // namespace qv
