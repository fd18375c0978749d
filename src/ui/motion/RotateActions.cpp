/*
 * Turns objects a little each frame, either endlessly or, for the wheel, until a precomputed
 * number of degrees is used up. `StartSimulate` sets that total and clears the counters, `Turn`
 * adds steps whose size follows the curve, and `Finish` stops the vibration and reports.
 */
#include "ui/motion/RotateActions.h"

#include "core/log/Logger.h"
#include "data/audio/AudioSettingMgr.h"
#include "engine/base/Time.h"
#include "platform/native/Platform.h"

namespace qv {
namespace {

constexpr float kFullTurn = 360;

void TurnBy(SceneObject& object, float degrees) {
    // `fmod` keeps the sign, so the angle stays between -360 and 360, both excluded.
    object.SetLocalAngle(std::fmod(object.LocalAngle() + degrees, kFullTurn));
}

} // namespace

void RotateZAction::OnFrame() {
    // A `Speed` of 5 gives 72 degrees a second; 0 stands still instead of dividing by zero.
    if (bRotate && Speed != 0)
        TurnBy(Object(), Time::DeltaTime() / Speed * (Clockwise ? -kFullTurn : kFullTurn));
}

void SimulateWheelAction::StartSimulate(float endangle) {
    const float angle = std::fmod(target->LocalAngle(), kFullTurn);
    // From 90 with 4 turns and an end at 45 the total is 270 + 1440 + 45 = 1755, and 90 + 1755 is
    // five turns and 45. From -30 the first part is 30.
    totalAngel = (angle > 0 ? kFullTurn - angle : -angle) + static_cast<float>(rotateCounts) * kFullTurn + endangle;
    rotateAngle = timerAngle = 0;
    isstop = false;
    Logger::LogDebugFormat("total angel:{0}-------{1}", totalAngel, endangle);
}

void SimulateWheelAction::OnFrame() {
    if (isstop || !target)
        return;
    // Tested before the step, so the last step may overshoot the total, and `Finish` comes a frame
    // later.
    if (rotateAngle < totalAngel)
        Turn(Time::DeltaTime());
    else
        Finish();
}

void SimulateWheelAction::Turn(float seconds) {
    timerAngle += seconds * riseMul;
    temp_angle += seconds * riseMul;
    const float speed = animationCurve.Evaluate(timerAngle / totalAngel * animationCurve.Duration());
    const float step = speed * seconds * rotateCoefficient;
    rotateAngle += step;
    // This counts clock units, not degrees of the wheel: at `riseMul` 100 it allows a vibration
    // about every tenth of a second.
    if (AudioSettingMgr::ShakeEnabled() && temp_angle > 10) {
        temp_angle = 0;
        Platform::Instance()->StartShock(std::vector<int64_t>{0, int64_t{SaturateCast(step)} * 10}, -1);
    }
    TurnBy(*target, step);
}

void SimulateWheelAction::Finish() {
    // Set before the callback, so that the callback can start the next spin.
    isstop = true;
    if (AudioSettingMgr::ShakeEnabled())
        Platform::Instance()->StopShock();
    Logger::LogDebugFormat("total angel-----------:{0}", target->LocalAngle());
    endCallback();
}

} // namespace qv
