#include "desktop/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace qv {

FramePacer::FramePacer()
    : FramePacer(std::make_shared<SystemClock>(),
                 [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(std::shared_ptr<const IClock> clock, Delegate<void(double seconds)> sleep)
    : m_pClock(std::move(clock)), m_pSleep(std::move(sleep)), m_dMadeSeconds(m_pClock->ElapsedSeconds()) {}

float FramePacer::WaitForFrame(int framesPerSecond, bool starting) {
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
    const double called = m_pClock->ElapsedSeconds();
    if (!std::exchange(m_bStarted, true)) {
        // Nothing has been shown yet, so there is nothing to keep in step with.
        m_dLastFrameSeconds = called - period;
        m_dDueSeconds = m_dLastFrameSeconds;
    }
    // Counting from the last due time keeps the rate exact, but frames that were missed are not made up for.
    const bool hurried = starting && called - m_dMadeSeconds < kLongestHurrySeconds;
    m_dDueSeconds = hurried ? called : std::max(m_dDueSeconds + period, called);
    if (m_dDueSeconds > called)
        m_pSleep(m_dDueSeconds - called);

    const double now = m_pClock->ElapsedSeconds();
    const double elapsed = now - std::exchange(m_dLastFrameSeconds, now);
    return std::min(static_cast<float>(elapsed), kMaxFrameSeconds);
}

} // namespace qv
