#pragma once

#include "gameplay/buffers/IBuffer.h"

namespace qv {

/// A buffer that acts when it starts and when it stops, and is finished when its duration has passed.
class TimeBuffer : public ITimeBuffer {
public:
    void SetDuration(int duration) override { m_nDuration = duration; }
    int GetDuration() const override { return m_nDuration; }
    int GetElapse() const override { return m_nElapsed; }
    void SetTag(std::string tag) override { m_strTag = std::move(tag); }
    const std::string& GetTag() const override { return m_strTag; }
    bool IsPause() const override { return m_bPause; }
    void Pause() override { m_bPause = true; }
    void Resume() override { m_bPause = false; }

    bool Start() override;
    void Stop() override { m_bPause = false; }
    bool Step(int milliseconds) override;
    void OnRecycle() override;

private:
    int m_nDuration = 0;
    int m_nElapsed = 0;
    bool m_bPause = false;
    std::string m_strTag;
};

/// A timed buffer that also executes once a period. Periods that one long step skips are not made up for.
class PeriodTimeBuffer : public TimeBuffer {
public:
    /// It finishes with the last of `loops` periods; 0 or less is no limit.
    void SetPeriod(int interval, int loops);

    bool Step(int milliseconds) override;
    void OnRecycle() override;

private:
    int m_nIntval = 1;
    int m_nLoop = -1;
    int m_nCounter = 0;
};

} // namespace qv
