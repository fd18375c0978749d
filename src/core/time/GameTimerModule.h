#pragma once

#include "core/host/IGameModule.h"

#include <cstdint>
#include <limits>

namespace qv {

/// Keeps the game clock, which starts at the local wall clock and then counts only the frames that are played. It
/// announces that clock's midnight and absences of more than three seconds, and changes the time scale for a while.
/// Clock values are local seconds; see `GameTime::LocalSeconds`.
class GameTimerModule final : public IGameModule {
public:
    bool Initialize() override;
    bool Start() override;
    void Tick(float delta) override;

    int64_t GetGameTime() const { return m_nGameTime; }
    /// The next midnight is a day after `nowTime`; for 0, the wall clock's coming one.
    void CalcNextDayZeroClock(int64_t nowTime);

    /// The scale returns to 1 after `maxDuration` real seconds.
    void SetTimeScale(float scale, float maxDuration);
    void RestoreTimeScale();
    float GetTimeScale() const;

    /// The game goes to the background, or behind a video.
    void RecordGamePauseTime();
    void RecordGameContinueTime();

private:
    void AdvanceClock(float seconds);

    int64_t m_nNextZeroTime = std::numeric_limits<int64_t>::max();
    int64_t m_nGameTime = 0;
    /// The part of a second that the clock has yet to count.
    float m_delta = 0;
    float m_fTimeScaleDuration = 0;
    bool m_bTimeScale = false;
    double m_pauseTime = 0;
};

} // namespace qv
