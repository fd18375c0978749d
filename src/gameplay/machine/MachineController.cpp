/*
 * Runs the machine's throw from the tap to the collected item, and m_eState follows it through
 * idle, down and up. OnTouchPanel leads to PreparCatch, which picks the target and prices the
 * pull, and from there to DoCatch or to the repair screen, whose continuation returns to DoCatch.
 * A catch goes through OnHookCaughtBuried to DoShirk, and the rope's return ends in
 * OnGrapCompleted, which hands the item over and lets the rope swing again. While the
 * lock-position prop is active, the rope waits straight down and a touch first turns it to the
 * finger. The hook carries the length and the cost of the current throw between these steps.
 */
#include "gameplay/machine/MachineController.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/scene/TransformUtil.h"
#include "data/audio/AudioManager.h"
#include "data/effects/EffectModule.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/CollimatorController.h"
#include "gameplay/machine/DamageUIPanel.h"
#include "gameplay/machine/HookRayController.h"
#include "gameplay/machine/MachineModule.h"
#include "gameplay/machine/MachinePowerController.h"
#include "gameplay/machine/MachineSkin.h"
#include "gameplay/machine/RopeController.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

using enum EMachineState;

/// Up to this level the guide decides when input starts.
constexpr int kLastGuidedLevel = 1004;
/// Longer than any screen, so that a throw ends at its target or at the edge.
constexpr float kLeastStretch = 5000;
// Times the swing's speed.
constexpr float kAimTurnScale = 5;
constexpr float kReturnTurnScale = 2;
constexpr float kAimEffectSeconds = 3;
/// A random item must pay more gold than this to please the machine.
constexpr double kPleasingGold = 100;

std::shared_ptr<ActorBuriedComponent> BuriedOf(const Handle<BuriedItem>& item) {
    return item ? item->OwnerComponent<ActorBuriedComponent>() : nullptr;
}

/// Null for any but a random item.
std::shared_ptr<ActorRandomBuriedComponent> DrawOf(const ActorBuriedComponent& buried) {
    // The type is tested first, so the component is looked up for random items alone.
    const bool random = buried.GetBuryType() == EBuriedItemType::RANDOM;
    return random ? buried.Owner()->GetComponent<ActorRandomBuriedComponent>() : nullptr;
}

// The weight that the energy is charged for. A random item is charged by what was drawn for it,
// whereas DoShirk takes the item's own weight for the speed of the pull.
float PricedWeightOf(const ActorBuriedComponent& buried) {
    const auto draw = DrawOf(buried);
    return draw ? draw->Weight() : static_cast<float>(buried.GetBuryWeight());
}

/// The machine's animation for pulling that item in; it may be empty.
std::string ReactionTo(const ActorBuriedComponent& buried) {
    const auto draw = DrawOf(buried);
    if (draw && draw->RewardId() == static_cast<int>(EEffectType::DAMAGE))
        return "injured";
    // The limit itself does not please: a draw of 100 gives "sad", and 101 gives "happy".
    if (draw && draw->RewardId() == static_cast<int>(EEffectType::GOLD))
        return draw->RewardValue() > kPleasingGold ? "happy" : "sad";
    return buried.Data()->bury_skeleton;
}

} // namespace

void MachineController::OnCreate() {
    Global<MachineController>::SetValue(this);
    floatingtexttra = Object().Find("MachineSkin_1/piaozi");
    TransformUtil::BindButton(Object(), "Button", {this, &MachineController::OnTouchPanel});
    if (const Handle<SceneObject> object = Scene::Find("UICamera"))
        uiCamera = object->Get<Camera>();
    if (const Handle<SceneObject> object = Scene::FindWithTag(PanelManager::TAG_UICANGAS))
        canvas = object->Get<Canvas>();
    if (const Handle<SceneObject> object = Object().Find("Decorations/collimator"))
        collimatorControler = object->GetOrAdd<CollimatorController>();

    m_pLevelModule = GameApp::GetModule<LevelModule>();
    if (m_pLevelModule && m_pLevelModule->MapLevelId() <= kLastGuidedLevel)
        PointerDispatcher::SetEnabled(false);

    // Needs uiCamera, which it passes on to the hook, so it has to come after the camera lookup
    // above.
    LoadRoleSkin();
    missle_left = Object().Find("MachineSkin_1/MachineCollider/missle_left");
    missle_right = Object().Find("MachineSkin_1/MachineCollider/missle_right");
    AudioManager::Instance()->Play("ditty_idle");
    Events<LevelDepthMoveStartEvent>::Register({this, &MachineController::OnLevelDepthMoveStartEvent});
    Events<LevelDepthMoveEndEvent>::Register({this, &MachineController::OnLevelDepthMoveEndEvent});
}

void MachineController::OnDestroy() {
    Events<LevelDepthMoveStartEvent>::Unregister({this, &MachineController::OnLevelDepthMoveStartEvent});
    Events<LevelDepthMoveEndEvent>::Unregister({this, &MachineController::OnLevelDepthMoveEndEvent});
    // The time scale lives in the global state and would outlast this machine.
    if (missleRun)
        GameState::Instance().SetMachineTimeScale(1);
    // Another machine may have registered itself in the meantime, and its entry must stay.
    if (Global<MachineController>::Value().Get() == this)
        Global<MachineController>::SetValue(nullptr);
}

// Connects the controllers of the current skin to this machine. On a change of skin the new one
// must already be a child: the old one is destroyed at once, so that the searches below find the
// new parts. The state goes back to idle, and the callbacks are set again because the new
// controllers have none of them yet.
void MachineController::LoadRoleSkin() {
    if (roleController)
        roleController->DestroyImmediate();
    roleController = Object().GetInChildren<MachineSkin>();
    ropeController = Object().GetInChildren<RopeController>();
    hookController = Object().GetInChildren<HookRayController>();
    powerController = Object().GetInChildren<MachinePowerController>();
    machineSkeletonController = Object().GetInChildren<MachineSkeletonController>();
    m_eState = E_MACHINE_STATE_IDLE;

    if (hookController) {
        hookController->UICamera = uiCamera;
        hookController->OnCollisionBuridCallback = {this, &MachineController::OnHookCaughtBuried};
        hookController->OnOutOfScreenCallback = {this, &MachineController::OnHookOutOfScreen};
    }
    if (ropeController) {
        ropeController->OnStrechCompletedCallback = {this, &MachineController::OnStrechComplected};
        ropeController->OnShirkCompletdCallback = {this, &MachineController::OnShirkComplected};
        ropeController->OnShrinkMovePercentCallback = {&*powerController,
                                                       &MachinePowerController::OnMoveOneUnitCallback};
        ropeController->DoSwing(GameConfiguration::Instance().HOOK_ROTATE_DEF_SPEED);
    }
}

// An aiming turn counts as work too, although m_eState is still idle during it.
bool MachineController::IsWorking() const {
    return m_bLockPosIng || m_eState == E_MACHINE_STATE_WORK_DWON || m_eState == E_MACHINE_STATE_WORK_UP;
}

Vec3 MachineController::GetFloatingStartPos() const {
    return floatingtexttra ? floatingtexttra->Position() : Object().Position();
}

Handle<BuriedItem> MachineController::HeldItem() const {
    return hookController ? hookController->HoldBuriedItem() : nullptr;
}

// Aiming.

void MachineController::OnTouchPanel() {
    // A tap counts only when nothing else has hold of the rope: no scroll between depths, no throw
    // or aiming turn under way, and no pause of grabbing.
    if (LevelSceneManager::Instance()->IsMoving() || m_eState != E_MACHINE_STATE_IDLE ||
        !GameState::Instance().MachineIsWork() || m_bLockPosIng || m_bPauseGrab || !ropeController || !hookController)
        return;
    // With the prop active the rope stands paused, and neither a turn nor a throw could start from
    // that.
    ropeController->Resume();
    if (m_bLockPos && Input::TouchCount() > 0)
        TurnTowards(Input::Touches().front().position);
    else
        PreparCatch();
}

void MachineController::TurnTowards(Vec2 screenPoint) {
    const Vec2 point = TransformUtil::ScreenPointToLocalPos(ropeController->Object(), screenPoint);
    // The point is relative to the rope, so its angle from straight down is added to the rope's
    // present one. A point at (100, -100) lies 45 degrees off, and with the rope at 10 the goal is
    // 55.
    const float angle = ropeController->GetRotation() + std::atan2(point.x, -point.y) * kRadToDeg;
    const auto onTurned = [this] {
        m_bLockPosIng = false;
        PreparCatch();
    };
    // Set before the turn starts, since the end of the turn clears it and throws. Until then it
    // keeps further taps out.
    m_bLockPosIng = true;
    // The guide may have stopped the swing, and then the turn would never end.
    ropeController->ResumeSwing();
    ropeController->RotationTo(angle, {this, onTurned}, kAimTurnScale);

    if (canvas) {
        EffectModule::PlayUITransformEffect("miaozhun_effect", &canvas->Object(),
                                            TransformUtil::ScreenPointToLocalPos(canvas->Object(), screenPoint),
                                            EffectRecycleStrategy::EFFECT_RECYCLE_AUTO, kAimEffectSeconds);
    }
}

// Works out the throw completely before anything moves. Length and cost are stored on the hook
// before the energy is checked, because a throw resumed after a repair goes straight to DoCatch
// and relies on them.
void MachineController::PreparCatch() {
    const GameState& state = GameState::Instance();
    float stretch = 0;
    const Handle<BuriedItem> target =
        hookController->RaycastForwardBuriedItem(GameConfiguration::MetreToUnit(state.MachineStretchLength()), stretch);
    const auto buried = BuriedOf(target);

    const float weight = buried ? PricedWeightOf(*buried) : 0;
    // Measured in design units for an item and for an empty throw alike, so the price of a pull
    // does not depend on the device's resolution.
    const float distance = buried ? Distance(GameConfiguration::Instance().DESIGN_HOOK_POINT, buried->GetBuryPos())
                                  : DistanceToScreenEdge();
    const float metres = GameConfiguration::UnitToMetre(distance);
    const float cost = MachineModule::CalcMachineUpPowerCast(weight, MachineModule::CalcMachineUpSpeed(weight), metres);
    const float energy = state.MachineHP();
    // A lower bound and not a limit: an item 800 pixels away still gets a rope of 5000.
    stretch = std::max(buried ? stretch : distance, kLeastStretch);
    Logger::LogDebugFormat("距离为:{0} 屏幕距离:{1} 当前重量:{2}", metres, stretch, weight);
    Logger::LogDebugFormat("本次所需能量:{0} 当前能量:{1} 计算后能量:{2}", cost, energy, energy - cost);

    hookController->RequirePower = buried && buried->GetBuryType() == EBuriedItemType::MINE ? 0 : cost;
    hookController->StretchLength = stretch;
    // A little energy is enough for an expensive pull: with 3 left and a cost of 10 the throw goes
    // ahead, and only at 0 does the repair screen come up. A pull that costs nothing is allowed
    // even then.
    if (energy < cost && energy <= 0)
        AskForRepair(target);
    else
        DoCatch(target);
}

float MachineController::DistanceToScreenEdge() const {
    // The pivot from the left and the bottom edge, as if the view had the design's size.
    const Rect view = (uiCamera ? uiCamera->View() : Camera::MainView()).WorldRect();
    const Vec2 pivot = ropeController->Object().Position().XY() - view.Min();
    const float x = pivot.x / view.width * GameConfiguration::DESIGN_WIDTH;
    const float y = pivot.y / view.height * GameConfiguration::DESIGN_HEIGHT;

    // The angle from straight down to the lower corner decides which edge the rope meets first.
    // With 540 to the side and 1000 to the bottom it is about 28.4 degrees.
    const float cornerAngle = std::atan2(x, y) * kRadToDeg;
    const float angle = std::abs(ropeController->GetRotationAngle());
    Logger::LogDebugFormat("angle:{0}", cornerAngle);
    // Beyond the corner the side edge ends the rope, otherwise the bottom does. With the same
    // numbers, 30 degrees give 540 / 0.5 = 1080, and 0 degrees give 1000. The left distance serves
    // both directions, so the pivot has to be in the middle of the width.
    return cornerAngle < angle ? x / std::sin(angle * kDegToRad) : y / std::cos(angle * kDegToRad);
}

void MachineController::AskForRepair(Handle<BuriedItem> target) {
    Events<MachineFixNoticeEvent>::Fire();
    // Keeps the target and the angle of the refused throw, so that the resumed one goes the same
    // way without a new cast. If the machine is busy by then, the throw is dropped.
    const auto resumeThrow = [this, target, angle = ropeController->GetRotation()] {
        if (IsWorking())
            return;
        // The rope has swung on while the screen was loading.
        ropeController->Resume();
        ropeController->ImmediatelyRotationTo(angle);
        DoCatch(target);
    };
    // If the screen does not open, nothing holds the continuation and the throw is simply lost.
    PanelManager::OpenPanelAsync<DamageUIPanel>([next = Action(this, resumeThrow)](Handle<DamageUIPanel> screen) {
        if (screen)
            screen->SetCallback(next);
    });
}

// The throw and the pull.

void MachineController::DoCatch(Handle<BuriedItem> target) {
    // The target has to be known before DoGrab sets the hook to work, as the hook may test for it
    // on its first move.
    hookController->SetCaughtTargetBuriedItem(std::move(target));
    DoGrab(hookController->StretchLength);
    AudioManager::Instance()->Play("hook");
}

void MachineController::DoGrab(float screendis) {
    if (!ropeController)
        return;
    // Set before the rope moves: DoShirk pulls in only from this state, so a catch on the very
    // first step would otherwise be ignored.
    m_eState = E_MACHINE_STATE_WORK_DWON;
    hookController->StartWork();
    ropeController->DoStretch(GameConfiguration::MetreToUnit(GameState::Instance().MachineStretchSpeed()), screendis);
}

void MachineController::OnHookCaughtBuried(Handle<BuriedItem> item) {
    if (hookController) {
        machineSkeletonController->PlaySkeletonAnim("working", true, 0);
        AudioManager::Instance()->Play("hook_back");

        // Read first: a mine is gone once it is caught.
        const auto buried = BuriedOf(item);
        const HookCatchBuryItemEvent caught{buried ? buried->GetBuryId() : 0,
                                            item ? item->Object().Position() : Vec3{}};
        // The hook must hold the item before DoShirk runs, which reads the held item to choose the
        // speed. If the item refuses, the hook comes back as an empty one.
        hookController->CaughtBuridItem(item);
        hookController->StopWork();
        // An id of 0 stands for a catch without buried data, which is not announced.
        if (caught.buryid != 0)
            Events<HookCatchBuryItemEvent>::Fire(caught);
    }
    DoShirk();
}

// Turns a throw into a pull. It may be called again during the pull or when idle; the state check
// then leaves the rope alone, and only the hook is stopped once more.
void MachineController::DoShirk() {
    if (hookController)
        hookController->StopWork();
    if (m_eState != E_MACHINE_STATE_WORK_DWON)
        return;
    m_eState = E_MACHINE_STATE_WORK_UP;
    // Without a rope nothing would ever report the end of the pull, so it is ended here.
    if (!ropeController)
        return OnGrapCompleted();

    const auto buried = BuriedOf(HeldItem());
    // The item's weight sets the speed, while an empty hook returns as fast as it was thrown.
    const float speed = buried ? MachineModule::CalcMachineUpSpeed(static_cast<float>(buried->GetBuryWeight()))
                               : GameState::Instance().MachineStretchSpeed();
    ropeController->DoShirk(GameConfiguration::MetreToUnit(speed));
    // The price that PreparCatch stored is charged over the pull, with powerController following
    // the rope's progress through the callback set in LoadRoleSkin.
    powerController->SetHPDec(hookController ? hookController->RequirePower : 0);
}

void MachineController::OnShirkComplected() {
    OnGrapCompleted();
    AudioManager::Instance()->Stop("hook_back");
}

// Ends each pull, with or without a catch. The machine is idle again before the events and the
// collecting, so their listeners already see it ready.
void MachineController::OnGrapCompleted() {
    GameState::Instance().SetMachineTimeScale(1);
    m_eState = E_MACHINE_STATE_IDLE;
    ++m_nPullsEnded;

    // Kept in a local handle, because the hook lets go below while the reaction and the collecting
    // still need the item.
    const Handle<BuriedItem> held = HeldItem();
    if (hookController) {
        // Fired before the release, so listeners can still ask for the held item.
        Events<RopeGrapCompletedEvent>::Fire();
        hookController->ReleaseBuridItem();
        hookController->StopWork();
    }
    // Must come before the collecting, which gives the item to the map or recycles it; the
    // reaction is read from its data.
    ReactTo(held);
    powerController->StopHpDec();
    OnCollectBuridItem(held);

    if (!ropeController)
        return;
    // Restarts the swing first, as a turn makes progress only while the rope is swinging.
    ropeController->ResumeSwing();
    if (m_bLockPos)
        TurnBackAndWait();
}

void MachineController::ReactTo(const Handle<BuriedItem>& item) {
    const auto buried = BuriedOf(item);
    const std::string reaction = buried ? ReactionTo(*buried) : "";
    if (reaction.empty())
        return;
    machineSkeletonController->PlaySkeletonAnim(reaction, false, 0);
    // Harm is announced here and nowhere else in the reaction, so it depends on the animation's
    // name: an item whose own animation is "injured" has the same effect as a drawn damage.
    if (reaction == "injured") {
        Events<RoleInjuredEvent>::Fire();
        AudioManager::Instance()->Play("bomb");
    } else if (reaction == "sad" || reaction == "cry") {
        AudioManager::Instance()->Play("get_bad_item");
    } else if (reaction == "happy") {
        AudioManager::Instance()->Play("get_good_item");
    }
}

void MachineController::OnCollectBuridItem(const Handle<BuriedItem>& item) {
    if (!item)
        return;
    // The map takes over the item, along with the place where it arrived. An item without a map
    // has nobody to clear it away, so it is recycled here.
    if (const auto map = item->Map())
        map->OnCollectBuryItem(item->Owner(), item->Object().Position());
    else
        item->Recycle();
}

void MachineController::OnBlowUphBuridItem(const Handle<BuriedItem>& item) {
    if (!item)
        return;
    // Like the collecting, but the map is told that the item was blown up and gets no position.
    if (const auto map = item->Map())
        map->OnBlowUphBuridItem(item->Owner());
    else
        item->Recycle();
}

// The lock-position prop and the depth scroll.

bool MachineController::SetLockPosGrap() {
    // Set even while the rope is out. The turn back is then skipped here, and OnGrapCompleted
    // makes up for it when the pull ends.
    m_bLockPos = true;
    // A turn back would replace an aim under way, whose throw would then never come.
    if (ropeController && !ropeController->IsMoving() && !m_bLockPosIng) {
        ropeController->Resume();
        TurnBackAndWait();
    }
    Events<ReadyUseLockPosPropEvent>::Fire();
    return true;
}

void MachineController::ResetLockPropGrap() {
    m_bLockPos = false;
    // The rope may be standing paused in wait for a tap, and nothing else would set it swinging
    // after the prop is gone.
    if (ropeController)
        ropeController->Resume();
    Events<CompletedUseLockPosPropEvent>::Fire();
}

void MachineController::TurnBackAndWait() {
    const auto waitForTap = [this] {
        // Asked again on arrival, since the prop may have ended during the turn, and a pause would
        // then leave the rope stuck.
        if (m_bLockPos)
            ropeController->Pause();
    };
    ropeController->RotationTo(0, {this, waitForTap}, kReturnTurnScale);
}

void MachineController::OnLevelDepthMoveStartEvent(const LevelDepthMoveStartEvent&) {
    if (!ropeController)
        return;
    // Straightened at once and not by a turn, because the pause that follows would stop a turn
    // halfway.
    ropeController->ImmediatelyRotationTo(0);
    ropeController->Pause();
    // The machine drills on: there is nothing to aim at until the next depth arrives.
    ropeController->HideSight(true);
}

// Undoes both the pause and the hidden sight of the start event, so the two events have to come in
// pairs.
void MachineController::OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent&) {
    if (!ropeController)
        return;
    ropeController->Resume();
    ropeController->HideSight(false);
}

} // namespace qv
