#include "core/time/Timer.h"

#include "core/log/Logger.h"
#include "core/pools/Pool.h"

namespace qv {

void Timer::ReStart(int count) {
    m_nCount = count;
    ReStart();
}

void Timer::Initialize(int count, float duration, Callback callback) {
    m_fDuration = duration;
    m_pCallback = std::move(callback);
    m_bHadCallback = static_cast<bool>(m_pCallback);
    ReStart(count);
}

bool Timer::Run(float delta) {
    if (!m_pCallback) {
        // A callback that has ended with its owner is no fault.
        if (!m_bHadCallback)
            Logger::LogError("time null == m_callback ");
        return false;
    }
    m_fLeftTime -= delta;
    if (m_fLeftTime > 0)
        return true;

    const bool last = m_nCount == 0 || m_nCount == 1;
    if (m_nCount > 1)
        --m_nCount;

    // The callback may remove this timer, and the pool may hand the object straight to a new one.
    const uint64_t use = m_nUse;
    Callback callback = std::move(m_pCallback);
    callback.plain();
    callback.withArgs(callback.args);
    if (use != m_nUse)
        return false;
    m_pCallback = std::move(callback);
    m_fLeftTime += m_fDuration;
    return !last;
}

void Timer::Dispose(std::shared_ptr<Timer> timer) {
    const Action onDestory = timer->OnDestory.Take();
    Pool<Timer>::Put(std::move(timer));
    Logger::Guard(onDestory);
}

void Timer::OnRecycle() {
    ++m_nUse;
    Name.clear();
    Initialize(0, 0, {});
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
