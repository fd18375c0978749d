#include "core/time/Counters.h"

#include "core/time/Scheduler.h"

#include <utility>

namespace qv {

bool StepCounter::Begin(float intervalMilliseconds) {
    Stop();
    // `OnDone` may have started a run of its own, whose timer would go on beside this one's.
    Scheduler::Get().RemoveTimer(m_pTimer);
    m_pTimer = Scheduler::Get().AddRepeatTimer(intervalMilliseconds / 1000, {this, &StepCounter::OnTimer});
    m_bHasTimer = static_cast<bool>(m_pTimer);
    m_bRunning = true;
    OnBegin();
    return true;
}

void StepCounter::Stop() {
    m_bRunning = false;
    if (!std::exchange(m_bHasTimer, false))
        return;
    Scheduler::Get().RemoveTimer(m_pTimer);
    OnDone();
}

void StepCounter::OnTimer() {
    if (m_bPause)
        return;
    const Handle<StepCounter> self = this; // The listener may destroy it.
    Step();
    if (self && IsFinished())
        Stop();
}

bool Countdowner::Start(int intervalMilliseconds, int count) {
    m_nMaxCount = m_nCount = count;
    return Begin(static_cast<float>(intervalMilliseconds));
}

bool Counter::Start(unsigned intervalMilliseconds, unsigned maxCount) {
    m_nMaxCount = maxCount;
    return Begin(static_cast<float>(intervalMilliseconds));
}

} // namespace qv
