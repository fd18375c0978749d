/*
 * Scrolls two objects together and, when the distance travelled reaches `m_dNextOffset`, moves one
 * of them behind the other. `SetInfo` has to place the pair and set the first threshold before
 * `StartAction`; with `runOnAwake` the first frame does both. `OnFrame` adds up the distance and
 * calls `Swap`, which reports to `m_cbSwap` while looping and otherwise stops the action.
 */
#include "ui/motion/SwapMoveAction.h"

#include "engine/base/Time.h"

namespace qv {
namespace {

float HeightOf(const SceneObject& object) {
    // An object without height counts as 1, so that the threshold still lies ahead of the distance
    // at the start.
    return object.Size().y > 0 ? object.Size().y : 1;
}

} // namespace

void SwapMoveAction::SetInfo(Handle<SceneObject> forward, Handle<SceneObject> back) {
    if (!back) {
        back = forward->Clone(forward->Parent());
        // When this component is part of what scrolls, its copy would clone itself in turn, for ever.
        for (const Handle<SwapMoveAction>& copy : back->GetAllInChildren<SwapMoveAction>(true)) {
            // Only a copy that would scroll the clone itself is removed; those that drive other
            // objects stay.
            if (copy->forwardSceneObject == back)
                copy->DestroyImmediate();
        }
    }
    SetInfo(forward, back, HeightOf(*forward), HeightOf(*back));
}

void SwapMoveAction::SetInfo(Handle<SceneObject> forward, Handle<SceneObject> back, float forwardHeight,
                             float backHeight) {
    forwardSceneObject = forward;
    backSceneObject = back;
    forwardObjectHeight = forwardHeight;
    backObjectHeight = backHeight;
    // With forward at y 0 and 100 high, back starts at -100, or at 100 when inverse.
    back->SetLocalPosition(forward->LocalPosition() - Travel(forwardHeight));
    m_dNextOffset = forwardHeight;
}

void SwapMoveAction::StopAction() {
    // A second stop does not report again, and the callback finds the action already stopped.
    if (std::exchange(m_bRunning, false))
        m_cbFinish();
}

void SwapMoveAction::ResetAction() {
    // A threshold of 0 makes a swap due on the next running frame, so `SetInfo` must come before
    // another `StartAction`.
    m_dOffset = m_dNextOffset = 0;
    m_bInverseForward = m_bRunning = false;
}

void SwapMoveAction::OnFirstFrame() {
    if (!runOnAwake || !forwardSceneObject)
        return;
    SetInfo(forwardSceneObject, backSceneObject);
    StartAction();
}

void SwapMoveAction::OnFrame() {
    if (!m_bRunning || !forwardSceneObject || !backSceneObject)
        return;
    const float distance = Time::DeltaTime() * speed;
    m_dOffset += distance;
    for (SceneObject* object : {forwardSceneObject.Get(), backSceneObject.Get()})
        object->SetLocalPosition(object->LocalPosition() + Travel(distance));
    if (m_dOffset >= m_dNextOffset)
        Swap();
}

void SwapMoveAction::Swap() {
    // The flag flips first, so the first swap after a reset sends the forward object behind.
    const bool forwardLeft = m_bInverseForward = !m_bInverseForward;
    SceneObject& gone = forwardLeft ? *forwardSceneObject : *backSceneObject;
    const SceneObject& leader = forwardLeft ? *backSceneObject : *forwardSceneObject;
    Vec3 position = gone.LocalPosition();
    // The gap is the leader's height: behind a back object at y 0 that is 60 high, forward goes to
    // -60, or to 60 when inverse. Its x and z stay.
    position.y = leader.LocalPosition().y - Travel(forwardLeft ? backObjectHeight : forwardObjectHeight).y;
    gone.SetLocalPosition(position);
    m_dNextOffset += forwardLeft ? forwardObjectHeight : backObjectHeight;
    if (loop)
        m_cbSwap(forwardLeft);
    else
        StopAction();
}

} // namespace qv
