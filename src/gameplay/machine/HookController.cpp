/*
 * Drives the hook's claws and what it holds, while the rope sets its position and rotation from
 * outside. Contacts are reported through OnCollisionBuridCallback only between StartWork and
 * StopWork, and the listener answers with CaughtBuridItem to make the hook hold the item. From
 * then on each SetLocalPosition carries the item along. Opening the claws runs over frames in
 * OnFrame, and Grasp cuts it short.
 */
#include "gameplay/machine/HookController.h"

#include "data/state/GameState.h"
#include "engine/base/Time.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/physics/KinematicBody.h"
#include "engine/render/Camera.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"

namespace qv {

// Records the claws' angles as they are at creation; these count as shut from then on, so the
// object must be created with its claws closed.
void HookController::OnCreate() {
    m_rigidBody = Object().Get<KinematicBody>();
    m_pHookPoint = Object().Find("checkpoint");
    m_plefttra = Object().Find("gouzi_left");
    m_prighttra = Object().Find("gouzi_right");
    m_quaLeft = m_plefttra ? m_plefttra->LocalAngle() : 0;
    m_quaRight = m_prighttra ? m_prighttra->LocalAngle() : 0;
    StopWork();
}

void HookController::StartWork() {
    m_bWork = true;
    if (m_rigidBody)
        m_rigidBody->WakeUp();
}

void HookController::StopWork() {
    m_bWork = false;
    if (m_rigidBody)
        m_rigidBody->Sleep();
    Grasp();
}

void HookController::Grasp() {
    m_bSpread = false;
    SetClawAngles(m_quaLeft, m_quaRight);
}

void HookController::Spread(float angle, float duration) {
    if (m_bSpread)
        return;
    m_bSpread = true;
    // Each claw takes half. With 60 degrees over 0.2 seconds, one claw heads for 30 and stands at
    // 7.5 after 0.05 seconds.
    m_fSpreadAngle = angle / 2;
    m_fSpreadDuration = duration;
    m_fSpreadElapsed = 0;
}

void HookController::OnFrame() {
    if (!m_bSpread || !GameState::Instance().MachineIsWork())
        return;
    m_fSpreadElapsed += Time::DeltaTime();
    m_bSpread = m_fSpreadElapsed < m_fSpreadDuration;
    // The last frame sets the full angle itself, so a long frame cannot overshoot. It also means
    // that a duration of 0 opens the claws at once without dividing by it.
    const float angle = m_bSpread ? m_fSpreadElapsed * m_fSpreadAngle / m_fSpreadDuration : m_fSpreadAngle;
    SetClawAngles(-angle, angle);
}

void HookController::SetClawAngles(float left, float right) {
    if (m_plefttra)
        m_plefttra->SetLocalAngle(left);
    if (m_prighttra)
        m_prighttra->SetLocalAngle(right);
}

void HookController::OnContactEnter(Collider& other) {
    if (const Handle<BuriedItem> item = other.Object().Get<BuriedItem>(); item && m_bWork)
        OnCollisionBuridCallback(item);
}

// The item counts as held while OnCaught runs, and is let go again if that refuses. A null item
// leaves the hook empty with its claws shut.
void HookController::CaughtBuridItem(Handle<BuriedItem> pBuried) {
    m_pHoldBuriedItem = pBuried;
    Grasp();
    if (!pBuried || !pBuried->OnCaught())
        return ReleaseBuridItem();
    // It passes in front of the other items on its way in.
    if (const Handle<SpriteRenderer> sprite = pBuried->Object().Get<SpriteRenderer>())
        sprite->SetSortingOrder(sprite->SortingOrder() + 1);
}

void HookController::SetLocalPosition(Vec2 pos) {
    Object().SetLocalPosition(pos);
    // Comes before the test for a held item, because an override may catch something during this
    // very move, and the item is then carried at once. A hook that holds something does not report
    // leaving the screen; an empty one does so on each move outside it, so the listener must bear
    // repeats.
    OnMove();
    if (m_pHoldBuriedItem)
        CarryHeldItem();
    else if (!IsOnScreen())
        OnOutOfScreen();
}

void HookController::SetRotation(float angle) {
    Object().SetAngle(angle);
    OnRotation();
}

bool HookController::IsOnScreen() const {
    const CameraView view = UICamera ? UICamera->View() : Camera::MainView();
    return view.WorldRect().Contains(Object().Position().XY());
}

void HookController::CarryHeldItem() {
    const auto buried = m_pHoldBuriedItem->OwnerComponent<ActorBuriedComponent>();
    const Vec2 up = Object().Up();
    const Vec3 hookPoint = m_pHookPoint ? m_pHookPoint->Position() : Object().Position();

    // The offset is in design units, as the world is, so it needs no scaling to the screen.
    SceneObject& item = m_pHoldBuriedItem->Object();
    // The item hangs below the hook point along the rope: upright and with an offset of 40, it
    // sits 40 units under it.
    item.SetPosition(hookPoint - up * (buried ? buried->GetBuryOffset().y : 0));
    item.SetUp(up);
    // An item can set how far the claws close around it. Zero leaves them at the shut angles that
    // Grasp gave them.
    if (const float angle = buried ? buried->Data()->bury_angle : 0; angle != 0)
        SetClawAngles(angle, -angle);
}

} // namespace qv
