#pragma once

#include "core/time/Timer.h"

namespace qv {

/// What `Countdowner` and `Counter` share: a run of steps on a repeating timer, which ends with this object.
class StepCounter : public Tracked {
public:
    /// Ends the run under way, if there is one, and reports that.
    void Stop();
    bool IsRunning() const { return m_bRunning; }

    /// Steps that fall into a pause are lost, not put off. The pause outlasts `Stop` and `Start`.
    void Pause() { m_bPause = true; }
    void Resume() { m_bPause = false; }
    bool IsPause() const { return m_bPause; }

    Action OnBegin;
    /// Once for each run, however it ends: starting again ends the one under way too.
    Action OnDone;

protected:
    /// Always true. With a negative interval the run never steps.
    bool Begin(float intervalMilliseconds);

private:
    /// Counts once and reports it.
    virtual void Step() = 0;
    virtual bool IsFinished() const = 0;

    void OnTimer();

    TimerHandle m_pTimer;
    bool m_bHasTimer = false;
    bool m_bRunning = false;
    bool m_bPause = false;
};

/// Counts down in fixed steps: started with 3, it reports 2, 1 and 0 and is done.
class Countdowner final : public StepCounter {
public:
    bool Start(int intervalMilliseconds, int count);
    int GetCounter() const { return m_nCount; }
    int GetMaxCounter() const { return m_nMaxCount; }

    Delegate<void(int)> OnTick;

private:
    void Step() override { OnTick(--m_nCount); }
    bool IsFinished() const override { return m_nCount <= 0; }

    int m_nMaxCount = 0;
    int m_nCount = 0;
};

/// Counts up in fixed steps, to a maximum unless that is 0. Started again, it goes on from where it stopped.
class Counter final : public StepCounter {
public:
    bool Start(unsigned intervalMilliseconds, unsigned maxCount);
    unsigned GetCounter() const { return m_nCount; }
    unsigned GetMaxCounter() const { return m_nMaxCount; }

    Delegate<void(unsigned)> OnTick;

private:
    void Step() override { OnTick(++m_nCount); }
    bool IsFinished() const override { return m_nMaxCount != 0 && m_nCount >= m_nMaxCount; }

    unsigned m_nMaxCount = 0;
    unsigned m_nCount = 0;
};

} // namespace qv
