// The missile prop of `MachineController`: launch, flight and blast.

#include "core/events/Events.h"
#include "core/log/Logger.h"
#include "core/scene/TransformUtil.h"
#include "core/text/GameEnv.h"
#include "data/audio/AudioManager.h"
#include "data/effects/EffectModule.h"
#include "data/resources/ResHelper.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/GameKeys.h"
#include "engine/skeleton/Skeleton.h"
#include "events/LevelEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/machine/BezierRotateComponent.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/MachineModule.h"
#include "gameplay/machine/MachinePowerController.h"
#include "gameplay/machine/MachineSkeletonController.h"
#include "gameplay/machine/RopeController.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {
namespace {

constexpr char kMissileTemplate[] = "machine/missile";
constexpr int kLauncherTrack = 1;
/// The template is drawn to look right at this scale.
constexpr float kFlightScale = 150;
constexpr float kGrowSeconds = 0.1f;
constexpr float kMissileLength = 20;
constexpr float kBlastEffectSeconds = 5;

} // namespace

// Only the bulge and the callback are known at this point. LaunchMissile fills in the rest of the
// shot once it accepts it.
Routine MachineController::MissleMove(float mul, Action callback) {
    MissileShot shot;
    shot.mul = mul;
    shot.callback = std::move(callback);
    // The routine runs on its caller, who may outlive the machine.
    return RunMissile(this, std::move(shot));
}

// Static and given a handle because the machine can be destroyed between two frames. The handle is
// therefore tested again after each wait, and the routine simply ends once the machine is gone.
Routine MachineController::RunMissile(Handle<MachineController> machine, MissileShot shot) {
    if (!machine || !machine->LaunchMissile(shot))
        co_return;
    // OnShootingPoint ends this wait, so the missile leaves in step with the launch animation.
    while (machine && !machine->m_bshoot)
        co_yield Wait::Frame();
    if (machine)
        machine->FlyMissile(std::move(shot));
}

// Checks everything before it changes anything, so a refusal leaves the machine, its time scale
// and a missile already in flight untouched.
bool MachineController::LaunchMissile(MissileShot& shot) {
    if (missleRun)
        return false;
    const Handle<BuriedItem> held = HeldItem();
    if (!held)
        CommonHintUtil::ShowTips(GameEnv::GetValue(GameKeys::KEY_HUOJIANDAN_UNAVALIBLE_0));
    // An empty hook has already shown the tip. A held item in any state other than the pull is
    // refused silently.
    if (!held || m_eState != EMachineState::E_MACHINE_STATE_WORK_UP)
        return false;

    // One side test picks both the launcher here and the animation below, so the missile leaves
    // from the arm that is seen moving.
    const bool left = TransformUtil::Vector3Cross(held->Object(), -Object().Up(), Object().Position());
    const Handle<SceneObject> launcher = left ? missle_left : missle_right;
    shot.startpos = launcher->Position();
    shot.endpos = held->Object().Position();
    // The shot remembers which pull it belongs to. If that pull ends during the flight, the
    // counter no longer matches and OnMissileArrived skips the blast.
    shot.pull = m_nPullsEnded;
    shot.missle = ResHelper::LoadAsset<SceneObject>(kMissileTemplate)->Clone(launcher);
    // The missile waits hidden at the launcher until FlyMissile shows it.
    shot.missle->SetActive(false);
    shot.missle->SetLocalScale(1);
    shot.missle->SetLocalPosition({});

    missleRun = true;
    // Must be cleared before the animation starts. A value left over from the previous missile
    // would let RunMissile fire at once.
    m_bshoot = false;
    // Stays in force through launch and flight until BlastHeldItem sets the scale back to 1.
    GameState::Instance().SetMachineTimeScale(GameConfiguration::Instance().GAME_TIME_SCALE);
    const auto animation = left ? MachineSkeletonAnimNames::missile_left : MachineSkeletonAnimNames::missile_right;
    machineSkeletonController->PlaySkeletonAnim(animation, false, kLauncherTrack)
        ->completed.Add({this, &MachineController::SkeletonCallback});
    machineSkeletonController->AddAnimationEvent({this, &MachineController::SkeletonAnimEventCallback});
    AudioManager::Instance()->Play("missile_ready");
    return true;
}

void MachineController::SkeletonAnimEventCallback(TrackEntry&, const std::string& event) {
    if (event != "shoot")
        return;
    Logger::LogDebug("触发了shoot事件点");
    OnShootingPoint();
}

// Takes itself off the entry, then calls OnShootingPoint even if the "shoot" event already did.
// RunMissile's wait thus ends with the animation at the latest, event or not.
void MachineController::SkeletonCallback(TrackEntry& entry) {
    if (entry.TrackIndex() != kLauncherTrack)
        return;
    entry.completed.Remove({this, &MachineController::SkeletonCallback});
    OnShootingPoint();
    machineSkeletonController->PlayIdleAnim();
}

void MachineController::OnShootingPoint() {
    m_bshoot = true;
    machineSkeletonController->RemoveAnimationEvent({this, &MachineController::SkeletonAnimEventCallback});
}

void MachineController::FlyMissile(MissileShot shot) {
    AudioManager::Instance()->Play("missile_fire");
    shot.missle->SetActive(true);
    // The rope kept moving during the launch animation, so the target is read again. With nothing
    // held any more, the position from the launch still serves as the end point.
    if (const Handle<BuriedItem> held = HeldItem())
        shot.endpos = held->Object().Position();

    const float seconds = GameConfiguration::Instance().MISSLE_FLY_TIME;
    // The control point scales the end's x by the bulge factor and takes a third of the summed
    // heights. With a start y of 6, an end of (2, -3) and mul 1.5, it lies at x = 3 and y = 1.
    const Vec3 mid{shot.endpos.x * shot.mul, (shot.startpos.y + shot.endpos.y) / 3, shot.endpos.z};
    // The component and the tween below get the same points and duration. Change them together, or
    // the missile's turning no longer fits its path.
    shot.missle->GetOrAdd<BezierRotateComponent>()->SetTargetInfo(shot.missle, seconds, shot.startpos, mid, shot.endpos,
                                                                  kMissileLength);
    // The missile grows first and flies afterwards, so it arrives kGrowSeconds plus
    // MISSLE_FLY_TIME after the shot. The closing lambda holds its own copy of the shot, which
    // keeps the callback and end points available until then.
    Sequence::Create(this)
        .Append(Tween::Scale(shot.missle, kFlightScale, kGrowSeconds))
        .Append(Tween::MoveAlong(shot.missle, EPath::CubicBezier, {shot.startpos, mid, shot.endpos}, seconds))
        .OnComplete({this, [this, shot] { OnMissileArrived(shot); }});
}

void MachineController::OnMissileArrived(const MissileShot& shot) {
    shot.missle->Destroy();
    // Cleared before the pull is compared, so a missile that comes too late still makes room for
    // the next one.
    missleRun = false;
    // Once its pull has ended, the rope is idle or out on another throw.
    if (shot.pull != m_nPullsEnded)
        return;
    BlastHeldItem();
    shot.callback();
}

void MachineController::BlastHeldItem() {
    // A weight of 0 leaves just the hook's own load, so the rope comes in at its unladen speed
    // from here on.
    const float shirk = GameConfiguration::MetreToUnit(MachineModule::CalcMachineUpSpeed(0));
    ropeController->DoShirk(shirk);
    GameState::Instance().SetMachineTimeScale(1);
    powerController->SetHPDec(MachineModule::CalcMachineUpPowerCast(
        GameConfiguration::Instance().HOOK_GRAVITY_DEF_VALUE, shirk, ropeController->GetRopeMoveLength()));

    // The handle is taken before the hook lets go, because OnBlowUphBuridItem still needs the item
    // after ReleaseBuridItem.
    const Handle<BuriedItem> held = HeldItem();
    if (!held)
        return;
    if (const auto buried = held->OwnerComponent<ActorBuriedComponent>())
        Events<BuriedItemBlastedEvent>::Fire({buried->GetBuryId()});
    // Played under the item's parent at the item's local position, so the effect is not attached
    // to the item being blown up.
    EffectModule::PlayUITransformEffect("rocket_baozha_effect", held->Object().Parent(), held->Object().LocalPosition(),
                                        EffectRecycleStrategy::EFFECT_RECYCLE_AUTO, kBlastEffectSeconds);
    AudioManager::Instance()->Play("rocket");
    hookController->ReleaseBuridItem();
    OnBlowUphBuridItem(held);
}

} // namespace qv
