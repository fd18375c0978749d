#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"

namespace qv {

/// Spins its object; `Speed` is the seconds that a turn takes.
class RotateZAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("Speed", &RotateZAction::Speed);
        field("AutoRun", &RotateZAction::AutoRun);
        field("Clockwise", &RotateZAction::Clockwise);
    }

    void StartRotate() { bRotate = true; }
    void StopRotate() { bRotate = false; }

private:
    void OnFirstFrame() override { bRotate = AutoRun; }
    void OnFrame() override;

    float Speed = 5;
    bool AutoRun = true;
    bool Clockwise = true;
    bool bRotate = false;
};

/// Spins a wheel anticlockwise to a given angle, with vibration. Its speed is `rotateCoefficient` degrees a second
/// times the curve, which is stretched to last (total degrees / `riseMul`) seconds. A curve that ends at 0 must have
/// covered the way by then.
class SimulateWheelAction final : public Component {
public:
    static void Fields(auto&& field) {
        field("animationCurve", &SimulateWheelAction::animationCurve);
        field("target", &SimulateWheelAction::target);
        field("rotateCounts", &SimulateWheelAction::rotateCounts);
        field("riseMul", &SimulateWheelAction::riseMul);
        field("rotateCoefficient", &SimulateWheelAction::rotateCoefficient);
    }

    /// Completes the turn that the wheel is in, makes `rotateCounts` more, and stops just past `endangle`.
    void StartSimulate(float endangle);

    Action endCallback;

private:
    void OnFrame() override;
    void Turn(float seconds);
    void Finish();

    Curve animationCurve{1};
    Handle<SceneObject> target;
    int rotateCounts = 4;
    float riseMul = 100;
    float rotateCoefficient = 100;

    bool isstop = true;
    float totalAngel = 0;
    float rotateAngle = 0; ///< How much of the total it has turned.
    float timerAngle = 0;  ///< The curve's clock, which runs at `riseMul`.
    float temp_angle = 0;  ///< The same clock, since the last vibration.
};

} // namespace qv
