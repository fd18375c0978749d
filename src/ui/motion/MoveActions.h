#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Values.h"

namespace qv {

/// Slides left, down or both at an even pace, rests, and jumps back: to slide again or, without `Loop`, to vanish.
class MoveAction final : public Component {
public:
    enum class MoveDirection { Horizontal, Vertical, Custom };

    static void Fields(auto&& field) {
        field("OneMoveX", &MoveAction::OneMoveX);
        field("OneMoveY", &MoveAction::OneMoveY);
        field("OneMoveSpeed", &MoveAction::OneMoveSpeed);
        field("IntervalTime", &MoveAction::IntervalTime);
        field("moveDirection", &MoveAction::moveDirection);
        field("Loop", &MoveAction::Loop);
        field("Index", &MoveAction::Index);
    }

    /// At the end of each slide.
    Action endCallback;

private:
    void OnCreate() override;
    void OnFirstFrame() override { moving = true; }
    void OnFrame() override;
    Routine Rest();

    float OneMoveX = 700;
    float OneMoveY = 300;
    float OneMoveSpeed = 0.05f; ///< The share of the way in a second.
    float IntervalTime = 2;
    MoveDirection moveDirection = MoveDirection::Horizontal;
    bool Loop = true;
    int Index = 0; ///< An odd one goes up rather than down.

    bool moving = false;
    float timer = 0; ///< The share of the way so far.
    Vec2 m_vStart;
};

inline EnumNames<MoveAction::MoveDirection> NamesOf(MoveAction::MoveDirection) {
    using enum MoveAction::MoveDirection;
    return {{"horizontal", Horizontal}, {"vertical", Vertical}, {"custom", Custom}};
}

/// Moves by `offset` in `duration` seconds, starting slowly or, with `inverse`, ending slowly.
class EaseMoveAction : public Component {
public:
    static void Fields(auto&& field) {
        field("offset", &EaseMoveAction::offset);
        field("duration", &EaseMoveAction::duration);
        field("inverse", &EaseMoveAction::inverse);
        field("runOnAwake", &EaseMoveAction::runOnAwake);
    }

    void StartAction();
    /// Jumps to the end, and reports it.
    void StopAction();
    bool IsRunning() const { return m_bRunning; }

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    bool Inverse() const { return inverse; }
    void SetInverse(bool value) { inverse = value; }
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value) { offset = value; }

    /// Runs when it stops.
    const Action& OnFinish() const { return m_cbFinish; }
    void SetOnFinish(Action done) { m_cbFinish = std::move(done); }

protected:
    /// From the share of the time to the share of the way.
    virtual float RevisePercent(float percent) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Vec3 offset; ///< With `runOnAwake`, zero stands for the object's height, upward.
    float duration = 1;
    bool inverse = false;
    bool runOnAwake = false;

    Vec3 m_origPos;
    float m_elapsed = 0;
    bool m_bRunning = false;
    Action m_cbFinish;
};

/// The same on an exponential curve.
class EaseExponentialMoveAction final : public EaseMoveAction {
public:
    static void Fields(auto&& field) {
        EaseMoveAction::Fields(field);
        field("exponential", &EaseExponentialMoveAction::exponential);
    }

    float Exponential() const { return exponential; }
    void SetExponential(float value) { exponential = value; }

private:
    float RevisePercent(float percent) const override;

    float exponential = 10;
};

} // namespace qv
