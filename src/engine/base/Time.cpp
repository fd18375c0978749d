/*
 * Keeps the frame clock in one `TimeState` behind `Static`, so `ResetStatics` returns it to its
 * defaults. `BeginFrame` advances it and the frame getters read what it left;
 * `RealtimeSinceStartup` asks the clock itself.
 */
#include "engine/base/Time.h"

#include "engine/base/Statics.h"

#include <algorithm>

namespace qv {
namespace {

struct TimeState {
    std::shared_ptr<const IClock> clock = std::make_shared<SystemClock>();
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    int64_t frame = 0;
};

TimeState& State() {
    return Static<TimeState>();
}

} // namespace

float Time::DeltaTime() {
    return State().delta;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
double Time::Now() {
    return State().now;
}
double Time::RealtimeSinceStartup() {
    return Clock().ElapsedSeconds();
}
int64_t Time::FrameCount() {
    return State().frame;
}
float Time::TimeScale() {
    return State().scale;
}
void Time::SetTimeScale(float scale) {
    // With 0 as the first argument, NaN becomes 0 just as a negative scale does.
    State().scale = std::max(0.f, scale);
}
const IClock& Time::Clock() {
    return *State().clock;
}
void Time::SetClock(std::shared_ptr<const IClock> clock) {
    State().clock = std::move(clock);
}

void Time::BeginFrame(float unscaledSeconds) {
    TimeState& state = State();
    state.unscaledDelta = unscaledSeconds;
    // At scale 0.5 a frame of 0.02 seconds adds 0.01 to `now`.
    state.delta = unscaledSeconds * state.scale;
    state.now += state.delta;
    ++state.frame;
}

} // namespace qv
