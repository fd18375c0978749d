/*
 * Requests a rewarded video, counts a red packet as opened, and turns the video's answer into
 * either a payment callback or a hint. The shorter Show wraps its callback around Pay and forwards
 * to the full one. ShowPacket is a separate step, for a caller that wants the paid amount on the
 * reward screen.
 */
#include "progression/tasks/TaskVideo.h"

#include "cash/account/GameCashRewardFormula.h"
#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "events/CashEvents.h"
#include "events/types/EEffectType.h"
#include "platform/ads/Advertisement.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {

void TaskVideo::Show(std::string_view adLocation, std::string packetName, Delegate<void(double)> paid) {
    Show(adLocation, std::move(packetName),
         [paid](AdResultCode result, double /*revenue*/, double rewardMoney, double /*rewardTicket*/) {
             Pay(result, rewardMoney, paid);
         });
}

void TaskVideo::Pay(AdResultCode result, double rewardMoney, const Delegate<void(double)>& paid) {
    if (result == AdResultCode::AD_RESULT_SUCCEED)
        paid(rewardMoney);
    else
        CommonHintUtil::ShowNoRVLoaded();
}

void TaskVideo::Show(std::string_view adLocation, std::string packetName, VideoDone done) {
    Advertisement::Instance()->ShowRewardAd(std::move(done), true, true, 0, adLocation);

    GameCashState& cash = GameCashState::Instance();
    // The count does not wait for the answer, so a failed video counts too. The event carries the
    // number from before: with 4 opened so far it says 4 while the state now holds 5. Adding in
    // double keeps the largest int from overflowing before the cast clamps it.
    const int openTimes = cash.OpenRedpacketNums();
    cash.SetOpenRedpacketNums(SaturateCast(openTimes + 1.0));
    Events<RedPacketOpenEvent>::Fire({openTimes, std::move(packetName), cash.GetRedpacketNums()});
}

void TaskVideo::ShowPacket(double yuan, Action closeCallback) {
    const RewardPtr packet =
        RewardItemModule::RewardNoPresent(EFunctionId::FUNCINON_ID_REDPACKET, static_cast<int>(EEffectType::REDPACKET),
                                          GameCashRewardFormula::CashToCashPoint(yuan));
    CongraUIModule::Instance()->OpenCommonRewardPanel(
        {}, std::make_shared<CongraUIModel>(CongraUIModel::Rewards{packet}, std::move(closeCallback)));
}

} // namespace qv
