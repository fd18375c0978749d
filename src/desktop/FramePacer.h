#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Delegate.h"

#include <memory>

namespace qv {

/// Keeps frames to a rate by a clock that never jumps. The frames of the start may run back to back instead, for a
/// while.
class FramePacer {
public:
    static constexpr int kDefaultRate = 60;
    /// A longer stall is cut to this, so that the game does not leap.
    static constexpr float kMaxFrameSeconds = 0.1f;
    /// The start runs back to back no longer than this after the pacer was made, so that a start that shows no
    /// screen, or waits long for a server, does not keep a processor busy.
    static constexpr double kLongestHurrySeconds = 1;

    /// By the device's clock, sleeping the thread.
    FramePacer();
    /// Reads `clock`, and waits by calling `sleep` with the seconds to wait.
    FramePacer(std::shared_ptr<const IClock> clock, Delegate<void(double seconds)> sleep);

    /// Sleeps until the next frame is due, and gives the seconds since the last one. The first frame is due at once,
    /// and counts as one period long. While `starting`, and for `kLongestHurrySeconds` at most, a frame is due at once
    /// too, and the next one a period after it.
    float WaitForFrame(int framesPerSecond = kDefaultRate, bool starting = false);

private:
    std::shared_ptr<const IClock> m_pClock;
    Delegate<void(double seconds)> m_pSleep;
    double m_dMadeSeconds;
    bool m_bStarted = false;
    double m_dLastFrameSeconds = 0;
    double m_dDueSeconds = 0;
};

} // namespace qv
