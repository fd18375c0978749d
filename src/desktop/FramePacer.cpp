#include "desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qv {

float FramePacer::WaitForFrame(int framesPerSecond) {
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
    // Counting from the last due time keeps the rate exact, but frames that were missed are not made up for.
    m_pDue = std::max(m_pDue + period, Clock::now());
    std::this_thread::sleep_until(m_pDue);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(m_pLastFrame, now);
    return std::min(elapsed.count(), kMaxFrameSeconds);
}

} // namespace qv
