/*
 * Moves objects frame by frame, each position being worked out from a remembered start and the
 * share of the way, so that rounding does not pile up. `MoveAction` alternates between `OnFrame`
 * and the routine `Rest`, with `moving` telling whose turn it is. The easing actions run from
 * `StartAction` to `StopAction`, and a subclass changes only the curve.
 */
#include "ui/motion/MoveActions.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void MoveAction::OnCreate() {
    m_vStart = Object().LocalPosition().XY();
    if (moveDirection == MoveDirection::Vertical)
        OneMoveX = 0;
    if (moveDirection == MoveDirection::Horizontal)
        OneMoveY = 0;
}

void MoveAction::OnFrame() {
    if (!moving)
        return;
    timer += Time::DeltaTime() * OneMoveSpeed;
    // With `OneMoveX` 700 and `timer` at 0.5 the object is 350 left of its start. At a speed of
    // 0.05 the whole way takes 20 seconds.
    Object().SetLocalPosition(m_vStart + Vec2{-OneMoveX, Index % 2 == 1 ? OneMoveY : -OneMoveY} * timer);
    if (timer < 1)
        return;
    // Holds `OnFrame` back until `Rest` has put the object at its start again.
    moving = false;
    timer = 0;
    endCallback();
    StartRoutine(Rest());
}

Routine MoveAction::Rest() {
    co_yield Wait::Seconds(IntervalTime);
    Object().SetLocalPosition(m_vStart);
    moving = Loop;
    if (!Loop)
        Object().SetActive(false);
}

void EaseMoveAction::StartAction() {
    // A second start is ignored; it would take a place in mid-move for the origin.
    if (std::exchange(m_bRunning, true))
        return;
    m_elapsed = 0;
    m_origPos = Object().LocalPosition();
}

void EaseMoveAction::StopAction() {
    // Cleared before the callback, which may therefore start the action again.
    if (!std::exchange(m_bRunning, false))
        return;
    Object().SetLocalPosition(m_origPos + offset);
    m_cbFinish();
}

float EaseMoveAction::RevisePercent(float percent) const {
    const float angle = percent * kPi / 2;
    // Halfway in time, the slow start has covered 1 - cos 45° = 0.29 of the way, and the slow end
    // sin 45° = 0.71.
    return inverse ? std::sin(angle) : 1 - std::cos(angle);
}

void EaseMoveAction::OnFirstFrame() {
    if (!runOnAwake)
        return;
    if (offset.Length() <= 0.001f)
        offset = {0, Object().Size().y > 0 ? Object().Size().y : 1};
    StartAction();
}

void EaseMoveAction::OnFrame() {
    if (!m_bRunning)
        return;
    m_elapsed += Time::DeltaTime();
    // A duration of 0 ends here on the first frame, before anything is divided by it.
    if (m_elapsed >= duration)
        StopAction();
    else if (const float share = RevisePercent(m_elapsed / duration); share > 0)
        Object().SetLocalPosition(m_origPos + offset * share);
}

float EaseExponentialMoveAction::RevisePercent(float percent) const {
    // With `exponential` 10, half the time gives 2^-5 = 0.03 of the way, or 0.97 when inverse. The
    // curve misses 0 or 1 by 2^-10, and the jump in `StopAction` closes the gap at the end.
    return Inverse() ? 1 - std::exp2(-exponential * percent) : std::exp2(exponential * (percent - 1));
}

} // namespace qv
