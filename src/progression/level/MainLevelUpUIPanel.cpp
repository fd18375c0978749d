/*
 * Shows the old and the new level with the reward's icon, and leads to one of two payouts. The
 * plain button asks the level module for the reward and closes at once; the other starts a video,
 * and only its success pays and closes. `SetLevelUpInfo` needs the module that `OnCreate` fetches,
 * so it is called once the panel has been opened.
 */
#include "progression/level/MainLevelUpUIPanel.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "data/resources/IconManager.h"
#include "events/CashEvents.h"
#include "platform/ads/Advertisement.h"
#include "progression/level/PlayerLevelModule.h"
#include "ui/hints/CommonHintUtil.h"

namespace qv {
namespace {

constexpr char kDoubledLocation[] = "升级双倍奖励";

// This screen's events carry the counts from before it, unlike those of the red-packet screen.

void CountShowing() {
    // With 4 stored, the state goes to 5 and the event carries 4. Adding 1.0 makes the sum a
    // double, so that it can't overflow an int before the cast.
    GameCashState& cash = GameCashState::Instance();
    const int before = cash.ShowRedpacketNums();
    cash.SetShowRedpacketNums(SaturateCast(before + 1.0));
    Events<RedPacketShowEvent>::Fire({before, "升级奖励界面"});
}

void CountOpening(std::string location) {
    GameCashState& cash = GameCashState::Instance();
    const int before = cash.OpenRedpacketNums();
    cash.SetOpenRedpacketNums(SaturateCast(before + 1.0));
    Events<RedPacketOpenEvent>::Fire({before, std::move(location), cash.GetRedpacketNums()});
}

} // namespace

void MainLevelUpUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    m_playerLevelModule = GameApp::GetModule<PlayerLevelModule>();
    Manifest.Init(Object());
    Manifest.btnReceiveButton->onClick.Add({this, &MainLevelUpUIPanel::AcceptClick});
    Manifest.btnShowAdButton->onClick.Add({this, &MainLevelUpUIPanel::DoubleAcceptClick});
    // The setting governs only the picture on the video button, not the button itself.
    Manifest.imgAdvImage->Object().SetActive(GameCashConfigs::Instance().All_AD_Show);
}

void MainLevelUpUIPanel::OnStart() {
    UIAnimView::OnStart();
    Advertisement::Instance()->ShowNativeAd("升级界面");
    CountShowing();
}

void MainLevelUpUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    Advertisement::Instance()->cleanNativeView();
}

void MainLevelUpUIPanel::SetLevelUpInfo(int origionlevel, int curlevel) {
    Manifest.txtOldLevel->SetText(Format("LV.{0}", origionlevel));
    Manifest.txtNewLevel->SetText(Format("LV.{0}", curlevel));
    m_itemConfig = m_playerLevelModule->GetItemCfg(curlevel);
    // Null when the level has no row or the row's item is not in the table; the icon then stays as
    // it was.
    if (m_itemConfig)
        IconManager::Instance()->LoadIcon(Manifest.imgReward, m_itemConfig->item_icon);
}

void MainLevelUpUIPanel::AcceptClick() {
    m_playerLevelModule->AcceptLevelReward();
    // The screen does not wait for the server: the level module shows the reward when the answer
    // comes.
    CloseSelf();
    CountOpening("升级普通奖励");
}

void MainLevelUpUIPanel::DoubleAcceptClick() {
    Advertisement::Instance()->ShowRewardAd({this, &MainLevelUpUIPanel::WatchAdCallback}, true, true, 0,
                                            kDoubledLocation);
    // Counted at the tap, whatever becomes of the video.
    CountOpening(kDoubledLocation);
}

void MainLevelUpUIPanel::WatchAdCallback(AdResultCode result, double, double rewardMoney, double) {
    // After a failure the screen stays open, so the plain reward can still be taken.
    if (result != AdResultCode::AD_RESULT_SUCCEED)
        return CommonHintUtil::ShowNoRVLoaded();
    // The amount comes from the video's answer. The table's plain reward is not multiplied here.
    const int rewardnum = GameCashRewardFormula::CashToCashPoint(rewardMoney);
    Logger::LogDebugFormat("双倍奖励reward:{0}", rewardnum);
    m_playerLevelModule->AcceptLevelReward(rewardnum);
    CloseSelf();
}

} // namespace qv
