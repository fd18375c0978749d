/*
 * Builds endless tween sequences when a component first runs, and a short bounce on each matching
 * press or release. The sequences are created with their component as owner and need no frame
 * code.
 */
#include "ui/motion/TweenActions.h"

#include "engine/scene/SceneObject.h"

namespace qv {

void BubbleAction::OnFirstFrame() {
    // From scale 1 between 0.5 and 1.2 the share is about 0.71, so shrinking keeps the pace of the
    // pulse. The small addend avoids a division by zero when both scales are equal.
    const float share = (Object().LocalScale().x - minScale) / (maxScale - minScale + 0.0001f);
    Sequence::Create(this)
        .Append(Tween::Scale(&Object(), minScale, std::max(0.f, duration * share)))
        .OnComplete({this, &BubbleAction::Pulse});
}

void BubbleAction::Pulse() {
    Sequence::Create(this)
        .Append(Tween::Scale(&Object(), maxScale, duration))
        .Append(Tween::Scale(&Object(), minScale, duration))
        .SetLoops(Tween::kEndless);
}

void FloatingAction::OnFirstFrame() {
    // Both moves are relative and cancel out, so each loop ends where it began.
    Sequence::Create(this)
        .Append(Tween::LocalMoveY(&Object(), offsetValue, duration).SetRelative())
        .Append(Tween::LocalMoveY(&Object(), -offsetValue, duration).SetRelative())
        .SetLoops(Tween::kEndless);
}

void ShakeAction::OnFirstFrame() {
    // Starts at one end of the swing: 30 degrees begin at +15, pass 0 to -15 and return. Each of
    // the four steps lasts half of `shakeTime`, which makes one way two steps.
    Object().SetLocalAngles(Object().LocalAngles() + shakeValue / 2);
    const Sequence swing = Sequence::Create(this);
    for (const float share : {-0.5f, -0.5f, 0.5f, 0.5f})
        swing.Append(Tween::Rotate(&Object(), shakeValue * share, shakeTime / 2).SetRelative());
    swing.SetLoops(Tween::kEndless);
}

void UIAnimMoveAction::OnCreate() {
    m_target = &Object();
}

void UIAnimMoveAction::OnFirstFrame() {
    // The goal is an absolute local y, and the yoyo brings the object back to where it started.
    Sequence::Create(this)
        .Append(Tween::LocalMoveY(m_target, -m_offecty, m_time))
        .SetLoops(Tween::kEndless, ELoop::Yoyo);
}

void ClickScaleAction::OnPointerDown(const PointerEventData&) {
    if (!isup)
        Bounce();
}

void ClickScaleAction::OnPointerUp(const PointerEventData&) {
    if (isup)
        Bounce();
}

void ClickScaleAction::Bounce() {
    // One that began in the middle of another would come back to the wrong scale.
    m_pBounce.Complete();
    // Two yoyo loops go there and back, so the bounce lasts twice `duration`.
    m_pBounce = Tween::Scale(&Object(), endvalue, duration).SetLoops(2, ELoop::Yoyo);
}

} // namespace qv
