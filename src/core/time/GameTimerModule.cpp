/*
 * Counts game time from the frames handed to `Tick`, in whole seconds, and fires `ZeroClockEvent`
 * when the count reaches the next midnight. `Start` sets the first midnight; before that the limit
 * is the largest possible value and nothing is announced. A temporary time scale runs out inside
 * the same `Tick`, and the pause and continue calls measure absences apart from the clock.
 */
#include "core/time/GameTimerModule.h"

#include "core/events/CoreEvents.h"
#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/time/GameTime.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace qv {
namespace {

constexpr float kLongestUnannouncedAbsence = 3;

} // namespace

bool GameTimerModule::Initialize() {
    m_nGameTime = GameTime::LocalSeconds();
    return true;
}

bool GameTimerModule::Start() {
    m_nGameTime = GameTime::LocalSeconds();
    CalcNextDayZeroClock(0);
    return true;
}

void GameTimerModule::Tick(float delta) {
    // A change of scale made here does not change the clock's pace, unless it stops time altogether.
    AdvanceClock(m_bTimeScale && Time::TimeScale() != 0 ? Time::UnscaledDeltaTime() : delta);
    if (!m_bTimeScale)
        return;
    // Counted in unscaled time, so that even a scale of 0 comes to its end.
    m_fTimeScaleDuration -= Time::UnscaledDeltaTime();
    if (m_fTimeScaleDuration <= 0)
        RestoreTimeScale();
}

void GameTimerModule::AdvanceClock(float seconds) {
    m_delta += seconds;
    const int whole = SaturateCast(m_delta);
    if (whole < 1)
        return;
    // The remainder is kept so that short frames add up: of 2.25 seconds, 2 go to the clock and
    // 0.25 waits.
    m_delta -= static_cast<float>(whole);
    m_nGameTime += whole;
    if (m_nGameTime >= m_nNextZeroTime) {
        Logger::Log("zero clock");
        Events<ZeroClockEvent>::Fire();
        // Counts from the midnight that was due, not from the clock, so an overshoot does not
        // shift the next one.
        CalcNextDayZeroClock(m_nNextZeroTime);
    }
}

void GameTimerModule::CalcNextDayZeroClock(int64_t nowTime) {
    const int64_t from = nowTime != 0 ? nowTime : GameTime::GetZeroClockTime(GameTime::Now()).TotalSeconds();
    m_nNextZeroTime = from + DateTime::kSecondsPerDay;
}

void GameTimerModule::SetTimeScale(float scale, float maxDuration) {
    Time::SetTimeScale(scale);
    m_fTimeScaleDuration = maxDuration;
    m_bTimeScale = true;
}

void GameTimerModule::RestoreTimeScale() {
    Time::SetTimeScale(1);
    m_fTimeScaleDuration = 0;
    m_bTimeScale = false;
}

float GameTimerModule::GetTimeScale() const {
    return Time::TimeScale();
}

void GameTimerModule::RecordGamePauseTime() {
    m_pauseTime = Time::RealtimeSinceStartup();
}

void GameTimerModule::RecordGameContinueTime() {
    const auto away = static_cast<float>(Time::RealtimeSinceStartup() - m_pauseTime);
    // Moves the mark, so a second continue without a pause between does not report the same
    // absence again.
    RecordGamePauseTime();
    if (away > kLongestUnannouncedAbsence)
        Events<DataGameRemainTimeChangeEvent>::Fire({away});
}

} // namespace qv
