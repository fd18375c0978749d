/*
 * Counts one timer down, fires its callback and tells the scheduler whether to keep it. Timer
 * objects are reused, so each recycling raises a use number; `Run` and `TimerHandle` compare it to
 * notice that the object has passed to another timer.
 */
#include "core/time/Timer.h"

#include "core/log/Logger.h"
#include "core/pools/Pool.h"

namespace qv {

void Timer::ReStart(int count) {
    m_count = count;
    ReStart();
}

void Timer::Initialize(int count, float duration, Callback callback, TimerArgs args) {
    m_duration = duration;
    m_callback = std::move(callback);
    m_args = std::move(args);
    // Remembered now, because the callback can turn empty later, when its owner goes.
    m_bHadCallback = static_cast<bool>(m_callback);
    ReStart(count);
}

bool Timer::Run(float delta) {
    if (!m_callback) {
        // A callback that has ended with its owner is no fault.
        if (!m_bHadCallback)
            Logger::LogError("time null == m_callback ");
        return false;
    }
    m_leftTime -= delta;
    if (m_leftTime > 0)
        return true;

    const bool last = m_count == 0 || m_count == 1;
    if (m_count > 1)
        --m_count;

    // The callback may remove this timer, and the pool may hand the object straight to a new one.
    const uint64_t use = m_nUse;
    // Held locally while it runs, since recycling the timer clears the member and would destroy
    // the callback in mid-call.
    Callback callback = std::move(m_callback);
    TimerArgs args = std::move(m_args);
    callback.plain();
    callback.withArgs(args);
    if (use != m_nUse)
        return false;
    m_callback = std::move(callback);
    m_args = std::move(args);
    // Adds the period to the overshoot: with a period of 1 and -0.25 left, the next firing is 0.75
    // seconds away.
    m_leftTime += m_duration;
    return !last;
}

void Timer::Dispose(std::shared_ptr<Timer> timer) {
    // Taken first, because after `Put` the object may already serve another timer.
    const Action onDestory = timer->OnDestory.Take();
    Pool<Timer>::Put(std::move(timer));
    Logger::Guard(onDestory);
}

void Timer::OnRecycle() {
    ++m_nUse;
    Name.clear();
    Initialize(0, 0, {}, {});
}

Timer* TimerHandle::Get() const {
    const std::shared_ptr<Timer> timer = m_pTimer.lock();
    return timer && timer->m_nUse == m_nUse ? timer.get() : nullptr;
}

Timer* TimerHandle::operator->() const {
    if (Timer* timer = Get())
        return timer;
    throw MissingReference(TypeName<Timer>());
}

} // namespace qv
