/*
 * Draws one dispatch area and carries out what its button offers. A tap changes the model through
 * the module and saves to `GameState`; the model then calls back here, and those callbacks redraw
 * the row. `RestartTiming` works out the time left from the saved start and begins either the
 * visible countdown or the module's single shot, and the end of either makes the area ACCEPT.
 * `OnCreate` has to run before `Init`, since it finds the model and makes this view its listener.
 */
#include "progression/dispatch/HookView.h"

#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "core/time/GameTime.h"
#include "data/resources/IconManager.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/GameKeys.h"
#include "data/tables/ItemConfigLoader.h"
#include "events/AnalyticsEvents.h"
#include "platform/ads/Advertisement.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {

void HookView::OnCreate() {
    Manifest.Init(Object());
    Manifest.btnRewardbutton->onClick.Add({this, &HookView::AcceptClick});
    Manifest.btnSpeedbutton->onClick.Add({this, &HookView::AddSpeedClick});
    Manifest.btnHookbutton->onClick.Add({this, &HookView::DispatchClick});
    Manifest.imgadvImage->Object().SetActive(GameCashConfigs::Instance().All_AD_Show);

    m_pHookModule = GameApp::GetModule<HookModule>();
    m_pHookModel = m_pHookModule->GetHookModel(Area());
    m_itemconfigloader = ConfigManager::Get<ItemConfigLoader>();
    if (!m_pHookModel)
        throw std::out_of_range(Format("hook_config has no area {0}", Area()));
    // A model has room for one listener, so a view created later for the same area takes over from
    // this one.
    m_pHookModel->hookModelChangeCallback = this;
    Events<DataGameRemainTimeChangeEvent>::Register({this, &HookView::OnDataGameRemainTimeChangeEvent});
}

// Swaps the countdown for a single shot, so that the area still becomes collectable while hidden:
// with 500 seconds left, `FinishAfter` gets 500. When nothing is running the time is 0 and no
// timer is set.
void HookView::OnDisable() {
    if (!m_pHookModule)
        return;
    m_pHookModule->RemoveHookTimer(Area());
    if (m_nOffectTime > 0)
        m_pHookModule->FinishAfter(Area(), m_nOffectTime);
}

void HookView::OnDestroy() {
    // Cleared only if it is still this view, so as not to cut off another that has taken its
    // place.
    if (m_pHookModel && m_pHookModel->hookModelChangeCallback == this)
        m_pHookModel->hookModelChangeCallback = nullptr;
    Events<DataGameRemainTimeChangeEvent>::Unregister({this, &HookView::OnDataGameRemainTimeChangeEvent});
}

void HookView::Init() {
    if (!m_pHookModel)
        return;
    InitItemInfo();
    CheckUpgrade();
}

void HookView::InitItemInfo() {
    HookCountChange(m_pHookModel->HKCount());
    SetItemLevel();
    SetItemBtn(m_pHookModel->HKBtnstate());
    // Comes last because it may change the area's state, and the callback then corrects the button
    // set above.
    RestartTiming();
}

// Draws nothing itself: raising the level comes back through `HookLevelChange`, which redraws the
// row.
void HookView::CheckUpgrade() {
    int level = 0;
    if (m_pHookModule->CanUpgradeLevel(Area(), m_pHookModule->GetCurDepth(), m_pHookModel->HKLevel(), level))
        m_pHookModule->UpdateHookLevel(Area(), level);
}

void HookView::HookBtnStateChange(HookBtnState hookBtnState) {
    // However the dispatch has ended, no time may be left that could end it, and so pay it, again.
    if (hookBtnState != HookBtnState::ADDSPEED)
        StopTiming();
    SetItemBtn(hookBtnState);
}

void HookView::HookCountChange(int hookcount) {
    Manifest.txtTimes->SetText(std::to_string(hookcount));
}

void HookView::SetItemLevel() {
    Manifest.txtTitle->SetText(m_pHookModel->HKName());
    Manifest.txtTime->SetText(Format(GameEnv::GetValue(GameKeys::KEY_HOOK_ITEM_TIME_1), m_pHookModel->HkTime()));
    Manifest.txtRewardnumber->SetText(std::to_string(m_pHookModel->HKRewardNum()));
    IconManager::Instance()->LoadIcon(Manifest.imgIcon, m_pHookModel->HKRewardIcon());

    // The top level is the one with no row after it. The full mark then covers this case, and the
    // next-level fields are left as they were.
    const CfgPtr<HookConfig> next = m_pHookModule->GetLevelConfig(Area(), m_pHookModel->HKLevel() + 1);
    Manifest.imgFull->Object().SetActive(!next);
    if (!next)
        return;
    IconManager::Instance()->LoadIcon(Manifest.imgImage1, m_pHookModule->GetRewardIcon(next->hook_reward));
    Manifest.txtText->SetText(
        Format(GameEnv::GetValue(GameKeys::KEY_HOOK_ITEM_REWARD_DESC_2), next->hook_level, next->hook_time));
    Manifest.txtNumber->SetText(std::to_string(next->hook_rewardnumber));
    Manifest.txtUplevel->SetText(
        Format(GameEnv::GetValue(GameKeys::KEY_HOOK_ITEM_UPGRADE_CONDITION_1), next->hook_depth));
}

void HookView::SetItemBtn(HookBtnState state) {
    Manifest.btnHookbutton->Object().SetActive(state == HookBtnState::DISPATCH);
    Manifest.btnSpeedbutton->Object().SetActive(state == HookBtnState::ADDSPEED);
    Manifest.btnRewardbutton->Object().SetActive(state == HookBtnState::ACCEPT);
}

void HookView::RestartTiming() {
    StopTiming();
    // This call also updates the model, so a dispatch that has run out turns to ACCEPT here and
    // needs no timer.
    m_nOffectTime = m_pHookModule->GetHookTimeOffect(Area(), m_pHookModel->HKLevel());
    if (m_nOffectTime <= 0)
        return;
    if (IsActiveAndEnabled())
        ShowTime();
    else
        m_pHookModule->FinishAfter(Area(), m_nOffectTime);
}

// Both kinds of timer must go, because the module drops a request while an old one is still there,
// and the old time would then stand. Zeroing the time keeps `OnDisable` from handing over a
// dispatch that has ended.
void HookView::StopTiming() {
    m_pHookModule->RemoveTimer(Area());
    m_pHookModule->RemoveHookTimer(Area());
    m_nOffectTime = 0;
    Manifest.txtLefttime->Object().SetActive(false);
}

void HookView::ShowTime() {
    Manifest.txtLefttime->Object().SetActive(true);
    // Shows the full time at once, since the countdown's first report is already one second lower.
    SetTimeLeft(m_nOffectTime);
    m_pHookModule->AddHookTimer(Area(), static_cast<unsigned>(m_nOffectTime), {this, &HookView::SetTimeLeft},
                                {this, [this] { m_pHookModule->UpdateHookBtnState(Area(), HookBtnState::ACCEPT); }});
}

// Also runs at every tick, which keeps `m_nOffectTime` current for `OnDisable`. 3725 seconds give
// 1:02:05; hours are neither padded nor wrapped, so 90000 give 25:00:00.
void HookView::SetTimeLeft(int64_t seconds) {
    m_nOffectTime = seconds;
    const std::string time = Format("{0}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    Manifest.txtLefttime->SetText(Format(GameEnv::GetValue(GameKeys::KEY_LEFT_TIME_1), time));
}

void HookView::DispatchClick() {
    Events<HangUpPageClickStartEvent>::Fire({Area(), m_pHookModel->HKLevel()});
    if (!m_pHookModule->CanDispatch())
        return CommonHintUtil::ShowTips(GameEnv::GetValue(GameKeys::KEY_IS_HOOKING_0));
    if (m_pHookModel->HKCount() <= 0)
        return CommonHintUtil::ShowTips(GameEnv::GetValue(GameKeys::KEY_AREA_ISNOT_HOOK_0));

    m_pHookModule->UpdateHookBtnState(Area(), HookBtnState::ADDSPEED);
    m_pHookModule->UpdateHookCount(Area(), m_pHookModel->HKCount() - 1);
    GameState& state = GameState::Instance();
    // Saves the count after the model has taken one off: from 3, both hold 2.
    state.SaveHookCount(Area(), m_pHookModel->HKCount());
    // Must be saved before `RestartTiming`, which reads the start back and would return the area
    // to DISPATCH if it were still 0. The level saved with it is the one that `AcceptReward` pays
    // by.
    state.SaveHookDispatchStartTime(Area(), GameTime::ServerSinceEpochSeconds(), m_pHookModel->HKLevel());
    RestartTiming();
}

void HookView::AddSpeedClick() {
    Advertisement::Instance()->ShowRewardAd({this, &HookView::WatchAdCallback}, true, true, 1, "挂机加速");
}

void HookView::WatchAdCallback(AdResultCode result, double, double, double) {
    // The configured time is multiplied up to the seconds that `SpeedUp` takes: 30 becomes 1800.
    if (result == AdResultCode::AD_RESULT_SUCCEED)
        SpeedUp(GameConfiguration::Instance().HOOK_AD_ADDSPEED_TIME * 60);
    else
        CommonHintUtil::ShowNoRVLoaded();
}

void HookView::SpeedUp(int reducetime) {
    if (m_pHookModel->HKBtnstate() != HookBtnState::ADDSPEED)
        return;
    Events<HangUpPageClickSpeedUpEvent>::Fire({Area(), m_pHookModel->HKLevel()});
    m_pHookModule->CutDispatchStartTime(Area(), reducetime);
    // Counts afresh from the moved start. If 1800 seconds come off when 1200 are left, the
    // remainder is held at 0 and the area becomes collectable at once.
    RestartTiming();
}

void HookView::AcceptClick() {
    const CfgPtr<HookConfig> row = m_pHookModule->AcceptReward(Area());
    Logger::LogDebugFormat("奖励数量:{0}", row->hook_rewardnumber);
    const int itemId = static_cast<int>(m_pHookModule->GetRewardType(row->hook_reward));
    const CfgPtr<ItemConfig> item = m_itemconfigloader->GetCfg(itemId);
    if (!item)
        throw std::out_of_range(Format("item_config has no item {0}", itemId));

    // Both rows are looked up before anything changes, so a missing one raises with the dispatch
    // still collectable. The state changes before the reward is made, which hides the collect
    // button from a second tap.
    m_pHookModule->UpdateHookBtnState(Area(), HookBtnState::DISPATCH);
    GameState::Instance().ResetHookDispatchStartTime(Area());

    const RewardPtr reward =
        RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_HOOK, item->item_type, row->hook_rewardnumber);
    Events<HangUpPageClickGetEvent>::Fire({Area(), m_pHookModel->HKLevel(), m_pHookModel->HKRewardNum()});
    CongraUIModule::Instance()->OpenCommonRewardPanel({},
                                                      std::make_shared<CongraUIModel>(CongraUIModel::Rewards{reward}));
}

void HookView::OnDataGameRemainTimeChangeEvent(const DataGameRemainTimeChangeEvent& event) {
    Logger::LogDebugFormat("后台停留时间:{0}", event.remaintime);
}

} // namespace qv
