#pragma once

#include "engine/scene/SceneObject.h"

namespace qv {

class HookController;

enum class ERopeState {
    None, ///< Held still.
    Idle, ///< Swinging.
    Move  ///< Stretching or retracting.
};

enum class RopeMoveMode { Stretch = 1, Retraction = -1 };

enum class ERopeSwingWise { ClockWise = -1, Anticlockwise = 1 };

/// Swings the hook, pays the rope out and reels it in; its object's height is the rope's length. Lengths are design
/// units; angles are degrees, anticlockwise, 0 pointing straight down. It stands still while the machine is paused. Its
/// aim line, the child "Sight", shows only while the rope is not out and the machine does not hide it.
class RopeController final : public Component {
public:
    /// Degrees a second. A rope that already swings keeps its speed.
    void DoSwing(float swingSpeed);
    void ResumeSwing() { m_eState = ERopeState::Idle; }
    void StopSwing() { m_eState = ERopeState::None; }
    void ResumeMove() { m_eState = ERopeState::Move; }
    void StopMove() { m_eState = ERopeState::None; }

    /// Both take units a second. The rope stays in `Move` at either end, and reports that end in every frame until it
    /// is told something else.
    void DoStretch(float stretchSpeed, float length);
    void DoShirk(float shirkSpeed);

    /// Turns to `angle`, clamped to the swing's bounds, at `timeScale` times the swing's speed and whatever the slow
    /// motion. It replaces a turn under way, and runs only while the rope swings. To the angle where the rope stands,
    /// it calls `done` at once and leaves a turn under way alone.
    void RotationTo(float angle, Action done, float timeScale);
    void ImmediatelyRotationTo(float angle);

    /// Hides the aim line whatever the rope's length, or lets it show again while the rope is in.
    void HideSight(bool hidden);

    bool IsPause() const { return m_bPause; }
    void Pause() { m_bPause = true; }
    void Resume() { m_bPause = false; }

    bool IsMoving() const { return m_eState == ERopeState::Move; }
    /// In the world. It differs from the swing's angle after someone has turned the object itself.
    float GetRotation() const { return Object().Angle(); }
    float GetRotationAngle() const { return m_fRotateAngle; }
    /// Beyond its length at rest.
    float GetRopeMoveLength() const { return m_fStrechLength; }
    /// The rope's lower end, counted like its anchored position.
    Vec2 GetLineBottomPos() const;

    float MaxAngle() const { return m_fMaxAngle; }
    void SetMaxAngle(float angle) { m_fMaxAngle = angle; }
    float MinAngle() const { return m_fMinAngle; }
    void SetMinAngle(float angle) { m_fMinAngle = angle; }

    Action OnStrechCompletedCallback;
    Action OnShirkCompletdCallback;
    /// The share of the pull that a frame has reeled in. The last frame reports none.
    Delegate<void(float)> OnShrinkMovePercentCallback;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Swing();
    void Move();
    void Stretch(float step);
    void Retract(float step);
    void SetLength(float length);

    ERopeState m_eState = ERopeState::None;
    RopeMoveMode m_eMoveMode = RopeMoveMode::Stretch;
    ERopeSwingWise m_eSwingWise = ERopeSwingWise::Anticlockwise;
    float m_fMoveSpeed = 50;
    float m_fRotateSpeed = 50;
    float m_fMaxLength = 10000;
    /// How far it was out when the retraction began.
    float m_tempLength = 0;
    float m_fMaxAngle = 70;
    float m_fMinAngle = -70;
    float m_fStrechLength = 0;
    float m_fRotateAngle = 0;
    bool m_bRotateTo = false;
    float m_fRotateToTarget = 0;
    float m_fRotateToTimeScale = 1;
    Action m_pRotateToDone;
    Vec2 m_origUpVec{0, 1};
    float m_fOrigLength = 0;
    Handle<HookController> m_pHookController;
    Vec3 m_origHookPosition;
    /// The aim line, when there is one.
    Handle<SceneObject> m_pSight;
    bool m_bSightHidden = false;
    /// Seconds that have not been turned into movement yet.
    float m_tempTimer = 0;
    bool m_bPause = false;
    bool m_bHookSpreading = false;
};

} // namespace qv
