/*
 * Runs the rope as a state machine that in each working frame either turns the object or changes
 * its length. `Swing` moves the angle to and fro between two bounds, or towards a target set by
 * `RotationTo`. `Move` turns time into a step for `Stretch` or `Retract`, and both go through
 * `SetLength`, which keeps the object's height, the hook and the aim line in agreement. Ends and
 * targets are reported through callbacks, and it is for their receivers to choose the next state.
 */
#include "gameplay/machine/RopeController.h"

#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "engine/base/Time.h"
#include "gameplay/machine/HookController.h"

namespace qv {
namespace {

constexpr float kSpreadSeconds = 1;

float MachineDeltaTime() {
    return Time::DeltaTime() * GameState::Instance().MachineTimeScale();
}

} // namespace

void RopeController::DoSwing(float swingSpeed) {
    if (m_eState == ERopeState::Idle)
        return;
    m_eState = ERopeState::Idle;
    m_fRotateSpeed = swingSpeed;
}

void RopeController::DoStretch(float stretchSpeed, float length) {
    m_fMoveSpeed = stretchSpeed;
    m_fMaxLength = length;
    m_bHookSpreading = false;
    m_eState = ERopeState::Move;
    m_eMoveMode = RopeMoveMode::Stretch;
}

void RopeController::DoShirk(float shirkSpeed) {
    m_fMoveSpeed = shirkSpeed;
    // The base for the shares that `Retract` reports, so a second call during a retraction
    // measures from the length left by then.
    m_tempLength = m_fStrechLength;
    m_eState = ERopeState::Move;
    m_eMoveMode = RopeMoveMode::Retraction;
}

void RopeController::RotationTo(float angle, Action done, float timeScale) {
    // Already there: no turn starts, and one under way goes on.
    if (angle == m_fRotateAngle)
        return done();
    m_bRotateTo = true;
    // With bounds of -70 and 70, a request for 90 ends at 70.
    m_fRotateToTarget = std::clamp(angle, m_fMinAngle, m_fMaxAngle);
    m_fRotateToTimeScale = timeScale;
    m_pRotateToDone = std::move(done);
    m_eSwingWise = m_fRotateAngle < angle ? ERopeSwingWise::Anticlockwise : ERopeSwingWise::ClockWise;
}

void RopeController::ImmediatelyRotationTo(float angle) {
    m_fRotateAngle = angle;
    Object().SetAngle(angle);
}

Vec2 RopeController::GetLineBottomPos() const {
    // Turns the up direction of the first frame by the present angle and goes down that line by
    // the full height, which includes the length at rest.
    return Object().AnchoredPosition() - m_origUpVec.Rotated(GetRotation()).Normalized() * Object().Size().y;
}

void RopeController::OnFirstFrame() {
    m_origUpVec = Object().Up();
    // `SetLength` adds the paid-out length to this height, so a length of 0 restores it.
    m_fOrigLength = Object().Size().y;
    m_pHookController = Object().GetInChildren<HookController>();
    if (m_pHookController)
        m_origHookPosition = m_pHookController->Object().LocalPosition();
    m_pSight = Object().Find("Sight");
    // `HideSight` may have been called before the child was found, when it could only store the
    // flag. This applies it.
    HideSight(m_bSightHidden);
}

void RopeController::HideSight(bool hidden) {
    m_bSightHidden = hidden;
    if (m_pSight)
        m_pSight->SetActive(!hidden && m_fStrechLength <= 0);
}

void RopeController::OnFrame() {
    if (m_bPause || !GameState::Instance().MachineIsWork())
        return;
    if (m_eState == ERopeState::Move)
        Move();
    else if (m_eState == ERopeState::Idle)
        Swing();
}

void RopeController::Swing() {
    const float seconds = m_bRotateTo ? Time::UnscaledDeltaTime() * m_fRotateToTimeScale : MachineDeltaTime();
    const auto direction = static_cast<float>(m_eSwingWise);
    // The enum's values, 1 and -1, give the sign: at 50 degrees a second, 0.02 seconds turn the
    // rope by 1 degree.
    float angle = m_fRotateAngle + direction * seconds * m_fRotateSpeed;

    // A fast turn covers degrees in a frame, so it must stop on its target or an aimed throw would miss.
    const bool arrived = m_bRotateTo && direction * (angle - m_fRotateToTarget) >= 0;
    // The factor `direction` lets one test serve both ways. Turning clockwise to -30 and reaching
    // -31 gives -1 * (-31 + 30) = 1, which counts as arrived.
    if (arrived)
        angle = m_fRotateToTarget;

    if (angle >= m_fMaxAngle)
        m_eSwingWise = ERopeSwingWise::ClockWise;
    else if (angle <= m_fMinAngle)
        m_eSwingWise = ERopeSwingWise::Anticlockwise;
    ImmediatelyRotationTo(std::clamp(angle, m_fMinAngle, m_fMaxAngle));

    if (arrived) {
        // The flag is cleared and the action taken out before it runs, so the action can itself
        // start another turn.
        m_bRotateTo = false;
        m_pRotateToDone.Take()();
    }
}

void RopeController::Move() {
    m_tempTimer += MachineDeltaTime();
    const float step = m_tempTimer * m_fMoveSpeed;
    // With a time scale of 0 the step is 0: nothing moves and the timer is not reset.
    if (!(step > 0))
        return;
    m_tempTimer = 0;
    if (m_eMoveMode == RopeMoveMode::Stretch)
        Stretch(step);
    else
        Retract(step);
}

void RopeController::Stretch(float step) {
    const GameConfiguration& config = GameConfiguration::Instance();
    const float length = m_fStrechLength + step;
    // The flag lets the hook spread once in a stretch, though this is passed in every later frame.
    // `DoStretch` clears it.
    if (!m_bHookSpreading && m_pHookController && length >= config.HOOK_SPREAD_START_DIS) {
        m_bHookSpreading = true;
        m_pHookController->Spread(config.HOOK_SPREAD_ANGLE, kSpreadSeconds);
    }
    if (length < m_fMaxLength)
        return SetLength(length);

    SetLength(m_fMaxLength);
    if (m_pHookController)
        m_pHookController->OnEndPoint();
    OnStrechCompletedCallback();
}

void RopeController::Retract(float step) {
    // A step of 5 in a retraction that began at 100 reports 0.05. A step that equals or exceeds
    // what is left goes on to the end below, so the length never drops under 0 here.
    if (m_fStrechLength > step) {
        SetLength(m_fStrechLength - step);
        return OnShrinkMovePercentCallback(step / m_tempLength);
    }
    SetLength(0);
    if (m_pHookController)
        m_pHookController->OnOriginPoint();
    OnShirkCompletdCallback();
}

void RopeController::SetLength(float length) {
    m_fStrechLength = length;
    Object().SetSize({Object().Size().x, m_fOrigLength + length});
    if (m_pHookController)
        m_pHookController->SetLocalPosition({m_origHookPosition.x, m_origHookPosition.y - length});
    // The aim line hangs at a fixed place below the pivot: once the rope is out it would point past the hook.
    HideSight(m_bSightHidden);
}

} // namespace qv
