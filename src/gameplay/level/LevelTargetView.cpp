/*
 * Runs the board that shows a level's gold against its target, the hand that points at the
 * next-level button, and the steps that end a level. A click or a cleanup event leads to
 * DoForwardLevel, which may offer to double the gold before GainGoldPresent pays it. The board
 * then slides away and LeaveLevel moves to the next map; when the depth scroll ends, the map is
 * fetched again and the board slides back. Flags shared by these steps keep a level from being
 * paid twice.
 */
#include "gameplay/level/LevelTargetView.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/resources/IconManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/GameKeys.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "events/GuideEvents.h"
#include "events/LevelEvents.h"
#include "gameplay/hud/MainUIPanel.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/MachineSkeletonController.h"
#include "gameplay/machine/RopeController.h"
#include "gameplay/rewards/RewardInfo.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/hints/CommonHintRoot.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/GoldDoubleUIPanel.h"

namespace qv {
namespace {

constexpr float kSlideSeconds = 0.5f;
/// How far it slides, in its own widths.
constexpr float kSlideWidths = 1.2f;
/// Before this level the tutorial does the pointing.
constexpr int kFirstHandLevel = 1002;
// Compared in LeaveLevel with the level just entered, not the one finished, so a move into 1004
// already counts.
constexpr int kFirstLockPosLevel = 1004;

} // namespace

void LevelTargetView::OnCreate() {
    Manifest.Init(Object());
    m_skeletonGraphic = Manifest.hand;
    if (Manifest.levelTargetGrid && Manifest.levelTargetGrid->ChildCount() > 0)
        gridItem = Manifest.levelTargetGrid->Child(0);
    m_machineController = Global<MachineController>::Value();
    levelModule = GameApp::GetModule<LevelModule>();
    m_rewardItemModule = GameApp::GetModule<RewardItemModule>();

    // The position set in the scene is the resting place, which SlideIn returns to. The board
    // starts beside it: at x 500 with a width of 300, it waits at 500 + 300 * 1.2 = 860.
    Vec3 position = Object().Position();
    m_startx = position.x;
    position.x = m_targetx = m_startx + Object().Size().x * kSlideWidths;
    Object().SetPosition(position);

    Manifest.btnyse->onClick.Add({this, &LevelTargetView::NextLevelClick});
    // ShowState has just one of the two buttons active at a time, so this one answers while the
    // target is still open.
    Manifest.btnno->onClick.Add(
        [] { CommonHintUtil::ShowTips(GameEnv::GetString(GameKeys::KEY_TARGET_NOT_COMPLETE)); });

    // Each registration here needs its match in OnDestroy, or an event would still be bound to a
    // destroyed view.
    Events<CollectBuryItemEvent>::Register({this, &LevelTargetView::OnCollectBuryItemEventCallback});
    Events<EnterSceneMapEvent>::Register({this, &LevelTargetView::OnEnterSceneMapEvent});
    Events<LevelAutoForwardEvent>::Register({this, &LevelTargetView::OnLevelAutoForwardEvent});
    Events<LevelTargetCompletedEvent>::Register({this, &LevelTargetView::OnLevelTargetComplete});
    Events<LevelDepthMoveEndEvent>::Register({this, &LevelTargetView::OnLevelDepthMoveEndEvent});
    Events<LevelCleanupEvent>::Register({this, &LevelTargetView::OnLevelCleanBuriedItem});

    InitLevelMap();
    // A transitional level is passed through without a stop, and the board stays aside. It has to
    // be marked completed first, since ForwardLevel refuses a level that is not.
    if (const std::shared_ptr<LevelMap> map = levelMap; map && map->LevelType() == ELevelType::TRANSITIONAL) {
        map->SetIsCompleted(true);
        map->ForwardLevel();
    } else if (map) {
        PlayMachineIdle();
        SlideIn();
    }
    Logger::LogDebugFormat("关卡id:{0}", levelModule->MapLevelId());
    // MapLevelId is read afresh here, because the forward step above may have changed it.
    ResetHind(levelModule->MapLevelId() < kFirstHandLevel);
}

void LevelTargetView::OnDestroy() {
    Events<CollectBuryItemEvent>::Unregister({this, &LevelTargetView::OnCollectBuryItemEventCallback});
    Events<EnterSceneMapEvent>::Unregister({this, &LevelTargetView::OnEnterSceneMapEvent});
    Events<LevelAutoForwardEvent>::Unregister({this, &LevelTargetView::OnLevelAutoForwardEvent});
    Events<LevelTargetCompletedEvent>::Unregister({this, &LevelTargetView::OnLevelTargetComplete});
    Events<LevelDepthMoveEndEvent>::Unregister({this, &LevelTargetView::OnLevelDepthMoveEndEvent});
    Events<LevelCleanupEvent>::Unregister({this, &LevelTargetView::OnLevelCleanBuriedItem});
}

void LevelTargetView::OnEnterSceneMapEvent(const EnterSceneMapEvent&) {
    // A new map may be paid out again; until this is cleared, DoForwardLevel and GainGoldPresent
    // return at once.
    m_bGranted = false;
    InitLevelMap();
    PauseGrab(false);
}

void LevelTargetView::OnLevelTargetComplete(const LevelTargetCompletedEvent&) {
    EnableState();
    // This only starts the idle countdown; the hand appears when OnFrame has counted it out.
    ShowOrHideHind(true, false, true);
}

void LevelTargetView::OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent&) {
    // The id now names the level scrolled to, so the map held until now may be the one just left.
    levelMap = CurrentMap();
    ResetHind(levelModule->MapLevelId() < kFirstHandLevel);
    if (!levelMap)
        return;
    PlayMachineIdle();
    if (levelMap->LevelType() != ELevelType::TRANSITIONAL)
        SlideIn();
}

// With its target met, a level that is cleaned up is left without a click on the button.
void LevelTargetView::OnLevelCleanBuriedItem(const LevelCleanupEvent&) {
    if (levelMap && levelMap->IsCompleted())
        DoForwardLevel();
}

// The board.

std::shared_ptr<LevelMap> LevelTargetView::CurrentMap() const {
    return LevelSceneManager::Instance()->GetLevelMap(levelModule->MapLevelId());
}

void LevelTargetView::InitLevelMap() {
    levelMap = CurrentMap();
    // ShowState goes first because it sets limitEnterNextLevel, which SetGoldTarget reads to
    // choose the colour.
    ShowState(levelMap && levelMap->IsCompleted());
    SetGoldTarget();
}

void LevelTargetView::ShowState(bool completed) {
    // Despite the name, true means that the next level may be entered.
    limitEnterNextLevel = completed;
    Manifest.redtra->SetActive(completed);
    Manifest.transMark->SetActive(completed);
    Manifest.btnyse->Object().SetActive(completed);
    Manifest.btnno->Object().SetActive(!completed);
    Manifest.txtTitle->SetText(
        GameEnv::GetString(completed ? GameKeys::KEY_GOTO_NEXT_DEPTH_0 : GameKeys::KEY_PLEASE_COMPLETE_TARGET_0));
    // Grey is only taken off here; an unfinished level leaves the board's look unchanged.
    if (completed)
        Manifest.imgBoard->SetGrey(false);
}

void LevelTargetView::SetGoldTarget() {
    // The icon's place is stored because GainGoldPresent later uses it as the start of the gold
    // animation.
    CommonHintRoot::SetLevelTargetGoldIconPos(Manifest.imgGoldIcon->Object().Position());
    IconManager::Instance()->LoadIcon(Manifest.imgGoldIcon, "icon_5");
    const int gold = levelMap ? levelMap->GetCollectGold() : 0;
    const int target = levelMap ? levelMap->GoldTarget() : 0;
    // With 30 of 100 collected, the 30 is red and the 100 brown; once the level may be left, both
    // are brown.
    const std::string_view color = limitEnterNextLevel ? "#9d6657" : "#ff0000";
    Manifest.txtGold->SetText(Format("<color={0}>{1}</color>/<color=#9d6657>{2}</color>", color, gold, target));
}

void LevelTargetView::SlideIn() {
    Tween::MoveX(&Object(), m_startx, kSlideSeconds);
}

// The hand.

void LevelTargetView::OnFrame() {
    if (!m_machineController)
        return;
    // A held touch comes here every frame: the first call hides a visible hand and restarts the
    // countdown, and later ones keep the timer at 0 until the finger lifts.
    if (Input::TouchCount() > 0 && !m_machineController->IsWorking())
        ShowOrHideHind(false, true, false);

    const Handle<RopeController>& rope = m_machineController->Rope();
    // While the rope moves or is paused the timer keeps its value, so only idle time adds up.
    if (!m_starttime || (rope && (rope->IsMoving() || rope->IsPause())))
        return;
    m_timer += Time::DeltaTime();
    if (m_timer >= m_totaltime) {
        m_timer = 0;
        // Disarmed once the hand is up; the touch that hides it arms the countdown again.
        m_starttime = false;
        ShowOrHideHind(true, false, false);
    }
}

// Showing with `isfrist` set only arms the countdown, and without it brings up the hand at once.
// Hiding a visible hand arms the countdown if `addtimer` is set, while hiding one already hidden
// puts the timer back to 0. Nothing happens while ResetHind has the hand suppressed.
void LevelTargetView::ShowOrHideHind(bool show, bool addtimer, bool isfrist) {
    if (m_completebtnclick)
        return;
    SceneObject& hand = m_skeletonGraphic->Object();
    if (show && isfrist) {
        m_starttime = true;
    } else if (show) {
        hand.SetActive(true);
        m_skeletonGraphic->GetSkeleton().Play(0, "click-loop", true);
    } else if (hand.ActiveSelf()) {
        hand.SetActive(false);
        m_starttime |= addtimer;
    } else {
        m_timer = 0;
    }
}

// The suppression lasts until the next call with false, normally at the end of a depth scroll.
void LevelTargetView::ResetHind(bool suppress) {
    m_skeletonGraphic->Object().SetActive(false);
    m_timer = 0;
    m_starttime = false;
    m_completebtnclick = suppress;
}

// The end of a level.

void LevelTargetView::NextLevelClick() {
    if (!limitEnterNextLevel)
        return Logger::LogDebug("不允许进入下一关....");
    if (m_machineController && (!m_machineController->IsReady() || m_machineController->IsWorking()))
        return CommonHintUtil::ShowTips(GameEnv::GetStringEx(GameKeys::KEY_CANT_FORWARD_MACHINE_WORKING));
    // The scroll belongs to a move already under way, so a click during it must not start another.
    if (LevelSceneManager::Instance()->IsMoving())
        return;
    DoForwardLevel();
    // Done after the forward step, so the hand stays away while the level is being left.
    ResetHind(true);
    Events<GuideButtonClickEvent>::Fire({Manifest.btnyse->Object().Name()});
}

// Both the button and the cleanup event come here, so a second call must do nothing while an offer
// is loading or open, or after the gold was paid.
void LevelTargetView::DoForwardLevel() {
    // An offer that was closed without an answer leaves the button live, so that the level can still be left.
    if (!levelMap || m_bGranted || m_bOfferLoading || PanelManager::IsOpen<GoldDoubleUIPanel>())
        return;
    const int gold = levelMap->GetCollectGold();
    if (!DrawDoubleOffer())
        return GainGoldPresent(gold);

    const auto model = std::make_shared<GoldDoubleUIModel>();
    model->golds = gold;
    // Covers the time between the request and the panel being open, when IsOpen cannot yet tell.
    m_bOfferLoading = true;
    PanelManager::OpenPanelAsync<GoldDoubleUIPanel>(
        {this, [this, gold](Handle<GoldDoubleUIPanel> offer) { OnDoubleOfferOpened(offer, gold); }}, model);
}

bool LevelTargetView::DrawDoubleOffer() const {
    const GameConfiguration& constants = GameConfiguration::Instance();
    // The draw is made only if the level is high enough and ads are on. A probability of 0.3
    // becomes 30, and a draw of 29 makes the offer while 30 does not.
    return levelMap->GetMapId() >= constants.DOUBLEGOLD_STARTLEVEL && GameCashConfigs::Instance().All_AD_Show &&
           constants.DOUBLEGOLD_PROBABLITY * 100 > static_cast<float>(Random::Shared().Range(0, 100));
}

void LevelTargetView::OnDoubleOfferOpened(Handle<GoldDoubleUIPanel> offer, int gold) {
    m_bOfferLoading = false;
    // The panel passes the amount to pay to GainGoldPresent. If it could not be opened, the plain
    // gold is paid at once, so the player is not stuck.
    if (offer)
        offer->done = {this, &LevelTargetView::GainGoldPresent};
    else
        GainGoldPresent(gold);
}

void LevelTargetView::GainGoldPresent(int gold) {
    // The flag is set and tested in one step, so only the first answer pays.
    if (std::exchange(m_bGranted, true))
        return;
    // Grabbing and the button stay off during the animation; LeaveLevel allows grabbing again.
    PauseGrab(true);
    limitEnterNextLevel = false;

    // The id is taken now, because by the time AddExp needs it MapLevelId already names the next
    // level.
    const Action leave{this, [this, level = levelModule->MapLevelId()] { LeaveLevel(level); }};
    const auto context = std::make_shared<LevelMapRewardInfo>();
    context->hinttype = CommonHintType::MULTIANIMATION;
    context->startpos = CommonHintRoot::LevelTargetGoldIconPos();
    // The level is left in two waits: the reward's callback starts the slide, and the end of the
    // slide runs LeaveLevel.
    context->callback = {this, [this, leave] { Tween::MoveX(&Object(), m_targetx, kSlideSeconds).OnComplete(leave); }};
    // Unlike the PRESENTATIVE gold posted for each item, this NORMAL gain is the actual payment.
    m_rewardItemModule->OnGainGold(gold, EFunctionId::FUNCTION_ID_LEVEL_MAP, context, ERewardFlags::NORMAL);
}

void LevelTargetView::LeaveLevel(int finishedLevel) {
    if (const std::shared_ptr<LevelMap> map = levelMap; map && map->ForwardLevel())
        ResetState();
    // Runs even when there was no level to go to, or the machine would stay blocked.
    PauseGrab(false);
    AddExp(finishedLevel);
    if (const auto hud = PanelManager::GetPanel<MainUIPanel>(); hud && levelModule->MapLevelId() >= kFirstLockPosLevel)
        hud->ShowOrHideLockPosCDTime(false);
}

void LevelTargetView::AddExp(int finishedLevel) {
    const CfgPtr<LevelConfig> level = ConfigManager::Get<LevelConfigLoader>()->GetCfg(finishedLevel);
    if (!level)
        return;
    Logger::LogDebugFormat("请求服务器经验值:{0}", level->level_exp);
    // The answer is only logged; a failed request is neither repeated nor shown to the player.
    const auto report = [](bool ok, double, double ticket) {
        if (ok)
            Logger::LogDebugFormat("server exp add:{0}", ticket);
    };
    const auto points = static_cast<float>(GameCashRewardFormula::CashToCashPoint(level->level_exp));
    GameCashState::Instance().GetServerReward(ServerRewardType::FIX_VALUE, level->level_serverid, report, points);
}

// The machine, which a scene may lack.

void LevelTargetView::PlayMachineIdle() {
    if (m_machineController && m_machineController->SpinController())
        m_machineController->SpinController()->PlayIdleAnim();
}

void LevelTargetView::PauseGrab(bool pause) {
    if (m_machineController)
        m_machineController->SetIsPauseGrab(pause);
}

} // namespace qv
