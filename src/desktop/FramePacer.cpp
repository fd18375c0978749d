#include "desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qv {

float FramePacer::WaitForFrame(int framesPerSecond, bool hurried) {
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
    if (!std::exchange(m_bStarted, true)) {
        // Nothing has been shown yet, so there is nothing to keep in step with.
        m_pLastFrame = Clock::now() - period;
        m_pDue = m_pLastFrame;
    }
    // Counting from the last due time keeps the rate exact, but frames that were missed are not made up for.
    m_pDue = hurried ? Clock::now() : std::max(m_pDue + period, Clock::now());
    std::this_thread::sleep_until(m_pDue);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(m_pLastFrame, now);
    return std::min(elapsed.count(), kMaxFrameSeconds);
}

} // namespace qv
