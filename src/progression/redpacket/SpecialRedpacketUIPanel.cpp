/*
 * Runs the screen of one closed red packet. OnStart takes the model, then picks the artwork and
 * the one opening button that fits its type. The player leaves by a rewarded video, by the
 * newcomer's request to the server, or by the close button. Both opening paths count the opening
 * at once, but pay through ShowPayment and close the screen only when their callback reports
 * success. The totals live in GameCashState, while the counts that space out the interstitials are
 * static and not kept per panel.
 */
#include "progression/redpacket/SpecialRedpacketUIPanel.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/time/Scheduler.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "events/CashEvents.h"
#include "events/types/EEffectType.h"
#include "platform/ads/Advertisement.h"
#include "progression/redpacket/RedpacketModule.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/screens/CongraUIModule.h"
#include "ui/screens/WaitingUIPanel.h"

namespace qv {
namespace {

using enum RedpacketType;

constexpr int kNewcomerRewardId = 11001;
constexpr float kServerWaitSeconds = 15;
constexpr float kCloseButtonSeconds = 3;

/// What has happened in this run since the last interstitial of each kind.
struct InterstitialCounts {
    /// Packets given up.
    int closeTime = 0;
    /// Packets opened for a video.
    int getRedpackets = 0;
};

/// Counts one more, and starts again when that makes `period`.
bool CountReaches(int& count, int period) {
    // With a period of 3 the calls answer false, false, true, and then the cycle repeats. A period
    // of 1 or less answers true on every call.
    if (++count < period)
        return false;
    count = 0;
    return true;
}

// Counts a paid packet and hands the amount to the reward screen. The reward is built but not
// posted here, since that screen posts it on closing.
void ShowPayment(double yuan, std::string location, Action closeCallback = {}) {
    GameCashState& cash = GameCashState::Instance();
    // The sum is made in double, so a total at the integer limit does not overflow before it is
    // narrowed again. The other totals on this screen are raised in the same way.
    cash.SetGetRedpacketNums(SaturateCast(cash.GetRedpacketNums() + 1.0));

    const RewardPtr reward =
        RewardItemModule::RewardNoPresent(EFunctionId::FUNCINON_ID_REDPACKET, static_cast<int>(EEffectType::REDPACKET),
                                          GameCashRewardFormula::CashToCashPoint(yuan));
    const auto model = std::make_shared<CongraUIModel>(CongraUIModel::Rewards{reward}, std::move(closeCallback));
    model->redpacketLocation = std::move(location);
    CongraUIModule::Instance()->OpenCommonRewardPanel({}, model);
}

} // namespace

void SpecialRedpacketUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Init();
    Manifest.btnOpen->onClick.Add({this, &SpecialRedpacketUIPanel::OpenRedpacket});
    Manifest.btnOpenAdv->onClick.Add({this, &SpecialRedpacketUIPanel::OpenNewerRedpacket});
    Manifest.btnClose->onClick.Add({this, &SpecialRedpacketUIPanel::ClickCloseSelf});
    redpacketModule = GameApp::GetModule<RedpacketModule>();
}

void SpecialRedpacketUIPanel::Init() {
    Manifest.Init(Object());
}

void SpecialRedpacketUIPanel::OnStart() {
    UIAnimView::OnStart();
    // A timer left from an earlier start would otherwise show the close button before this
    // packet's own delay is over.
    Scheduler::Get().RemoveTimer(m_pCloseButtonTimer);
    mUIModel = GetModel<SpecialRedpacketUIModel>();
    // The rest of the class reads mUIModel without a check, so a panel without a model must go no
    // further.
    if (!mUIModel)
        return CloseSelf();

    SetStateByType();
    if (GameCashConfigs::Instance().OpenRedPackIsShowNativeAd)
        Advertisement::Instance()->ShowNativeAd("红包界面");

    // The newcomer's packet starts no timer, so its close button stays hidden and opening is its
    // only button.
    const bool isFree = mUIModel->redpacketType == NewerRedpacket;
    Manifest.btnClose->Object().SetActive(false);
    Manifest.btnOpenAdv->Object().SetActive(isFree);
    Manifest.btnOpen->Object().SetActive(!isFree);
    if (!isFree) {
        m_pCloseButtonTimer =
            Scheduler::Get().AddOnceTimer(kCloseButtonSeconds, {this, &SpecialRedpacketUIPanel::ShowCloseButton});
    }
}

void SpecialRedpacketUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    // Keeps ShowCloseButton from running once the panel has begun to hide.
    Scheduler::Get().RemoveTimer(m_pCloseButtonTimer);
    Advertisement::Instance()->cleanNativeView();
}

void SpecialRedpacketUIPanel::SetStateByType() {
    const RedpacketType type = mUIModel->redpacketType;
    // The range test relies on the order of the enum. A type outside it leaves the three views as
    // they were.
    if (type < NewerRedpacket || type > TimeTickPopRedpacket)
        return;
    Manifest.transPassingredpacketview->SetActive(type == NewerRedpacket || type == CompleteLevelRedpacket);
    Manifest.transBuryredpacketview->SetActive(type == BuriedRedpacket);
    Manifest.transTimeappearredpacketview->SetActive(type == TimeTickPopRedpacket);
}

void SpecialRedpacketUIPanel::ShowCloseButton() {
    Manifest.btnClose->Object().SetActive(true);
}

void SpecialRedpacketUIPanel::OpenRedpacket() {
    // Counted before the video is shown, so a failed video still counts as an opening and another
    // try counts again.
    CountOpening();
    Advertisement::Instance()->ShowRewardAd({this, &SpecialRedpacketUIPanel::WatchRVCallBack}, true, true, 0,
                                            mUIModel->adLocation);
}

void SpecialRedpacketUIPanel::WatchRVCallBack(AdResultCode adResultCode, double, double rewardMoney, double) {
    // Nothing is paid and the timed packet is not ended, so the button can be pressed again.
    if (adResultCode != AdResultCode::AD_RESULT_SUCCEED)
        return CommonHintUtil::ShowNoRVLoaded();

    Action afterReward;
    // Only paid packets move this count. The interstitial goes along as the reward screen's close
    // callback, so it does not compete with the reward for the display.
    if (CountReaches(Static<InterstitialCounts>().getRedpackets, GameCashConfigs::Instance().GetRedPacketInterShow))
        afterReward = [] { Advertisement::Instance()->ShowInterstitialImageAd({}, "领取红包"); };
    ShowPayment(rewardMoney, mUIModel->adLocation, afterReward);
    EndTimedPacket();
    CloseSelf();
}

void SpecialRedpacketUIPanel::OpenNewerRedpacket() {
    CountOpening();
    // The wait comes first, since a request that cannot be sent is answered at once.
    WaitingUIPanel::StartWait(kServerWaitSeconds);
    GameCashState::Instance().GetServerReward(
        ServerRewardType::TIMES_LIMIT, kNewcomerRewardId, {this, &SpecialRedpacketUIPanel::GetRewardCallback},
        static_cast<float>(GameConfiguration::Instance().NEWERUSER_REDPACKET_NUM));
}

void SpecialRedpacketUIPanel::GetRewardCallback(bool result, double rewardMoney, double) {
    // Stopped before the result is looked at, because a failure must also give the panel back to
    // the player.
    WaitingUIPanel::StopWait();
    if (!result)
        return;
    // Set only after a successful answer, so a refused request leaves the flag as it was.
    GameState::Instance().SetNewerRedpacket(true);
    ShowPayment(rewardMoney, CongraUIModel::kNewcomerPacket);
    CloseSelf();
}

void SpecialRedpacketUIPanel::ClickCloseSelf() {
    GameCashState& cash = GameCashState::Instance();
    cash.SetGiveUpRedpacketNums(SaturateCast(cash.GiveUpRedpacketNums() + 1.0));
    // Packets given up have a count of their own, so paid ones do not bring this interstitial
    // nearer.
    if (CountReaches(Static<InterstitialCounts>().closeTime, GameCashConfigs::Instance().AdInterShowEveryCloseNumber))
        Advertisement::Instance()->ShowInterstitialAd({}, "红包关闭");
    EndTimedPacket();
    // Fired after the total was raised, so listeners receive a figure that includes this packet.
    Events<RedPacketGiveUpEvent>::Fire({cash.GiveUpRedpacketNums(), cash.GetRedpacketNums(), mUIModel->adLocation});
    CloseSelf();
}

void SpecialRedpacketUIPanel::CountOpening() const {
    GameCashState& cash = GameCashState::Instance();
    cash.SetOpenRedpacketNums(SaturateCast(cash.OpenRedpacketNums() + 1.0));
    // The opening total already includes this packet, while the total of paid ones does not, as
    // payment comes later.
    Events<RedPacketOpenEvent>::Fire({cash.OpenRedpacketNums(), mUIModel->adLocation, cash.GetRedpacketNums()});
}

void SpecialRedpacketUIPanel::EndTimedPacket() const {
    if (mUIModel->redpacketType == TimeTickPopRedpacket)
        redpacketModule->ResetTimePopRedpacket();
}

} // namespace qv
