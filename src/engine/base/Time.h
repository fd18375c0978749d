#pragma once

#include "engine/base/Clock.h"

#include <memory>

namespace qv {

/// The frame's time. Durations are seconds.
class Time {
public:
    /// The length of this frame, multiplied by the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// The sum of all scaled frames so far.
    static double Now();
    /// Real time since start-up, which also counts in the background.
    static double RealtimeSinceStartup();
    static int64_t FrameCount();

    static float TimeScale();
    /// Takes effect with the next frame.
    static void SetTimeScale(float scale);

    /// The real clocks unless others were set.
    static const IClock& Clock();
    static void SetClock(std::shared_ptr<const IClock> clock);

    static void BeginFrame(float unscaledSeconds);
};

} // namespace qv
