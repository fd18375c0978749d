#pragma once

#include <chrono>

namespace qv {

/// Keeps frames to a rate by the wall clock.
class FramePacer {
public:
    static constexpr int kDefaultRate = 60;
    /// A longer stall is cut to this, so that the game does not leap.
    static constexpr float kMaxFrameSeconds = 0.1f;

    /// Sleeps until the next frame is due, and gives the seconds since the last one. The first frame is due at once,
    /// and counts as one period long. A hurried frame is due at once too, and the next one a period after it.
    float WaitForFrame(int framesPerSecond = kDefaultRate, bool hurried = false);

private:
    using Clock = std::chrono::steady_clock;

    bool m_bStarted = false;
    Clock::time_point m_pLastFrame;
    Clock::time_point m_pDue;
};

} // namespace qv
