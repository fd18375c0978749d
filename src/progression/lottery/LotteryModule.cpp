/*
 * Keeps the lottery's rules over state that lives elsewhere: the day's gold count and the jackpot
 * figures X and Y in GameState, the raffle tickets in GameCashState. Both figures are rolled on
 * entry and, on a new day, cleared and rolled again. Charging and paying are separate calls, so a
 * caller has to count the draw or take the tickets besides calling GoldLottery or CashLottery,
 * which share Pay.
 */
#include "progression/lottery/LotteryModule.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "core/text/StringUtil.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DrwaConfigLoader.h"
#include "data/tables/GameConfiguration.h"
#include "data/tables/ItemConfigLoader.h"
#include "engine/base/Random.h"
#include "events/AnalyticsEvents.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {
namespace {

/// A jackpot figure up to this has not been rolled.
constexpr float kUnrolled = 0.00001f;

/// A value out of the range "low,high", unless `stored` has been rolled or the text is no pair.
float Rolled(float stored, std::string_view range) {
    const std::vector<std::string_view> ends = StringUtil::Split(range, ',');
    // With "3,5" a stored 0 becomes a value between 3 and 5, while a stored 4.2 stays 4.2; "3" or
    // "1,2,3" leaves the stored value alone.
    if (ends.size() != 2 || stored > kUnrolled)
        return stored;
    return Random::Shared().Range(StringUtil::ToFloat(ends[0]), StringUtil::ToFloat(ends[1]));
}

void Pay(LotteryType area, const DrwaConfig& prize, int cashPoints, std::string_view location) {
    const CfgPtr<ItemConfig> item = ConfigManager::Get<ItemConfigLoader>()->GetCfg(prize.draw_reward);
    // Comes before both rewards, so an unknown item also drops the cash points, the event and the
    // reward screen.
    if (!item)
        return;
    constexpr EFunctionId kSource = EFunctionId::FUNCTION_ID_LOTTERY;
    CongraUIModel::Rewards rewards{RewardItemModule::RewardNoPresent(kSource, item->item_type, prize.draw_rewardnum)};
    // The cash area passes 0 and so gets the prize alone, with no empty red-packet entry.
    if (cashPoints > 0)
        rewards.push_back(
            RewardItemModule::RewardNoPresent(kSource, static_cast<int>(EEffectType::REDPACKET), cashPoints));
    Events<LotterPageGetEvent>::Fire({LuckyDrawType(area), LuckyDrawType(area)});

    const auto model = std::make_shared<CongraUIModel>(std::move(rewards));
    model->redpacketLocation = location;
    CongraUIModule::Instance()->OpenCommonRewardPanel({}, model);
}

} // namespace

void LotteryModule::OnEnterGame() {
    // The event is being delivered, so this handler runs within the same entry, after every module's.
    Events<EnterGameEvent>::Register({this, &LotteryModule::OnEnterGameEvent});
    SetLotteryRandomValue();
}

void LotteryModule::OnExitGame() {
    Events<EnterGameEvent>::Unregister({this, &LotteryModule::OnEnterGameEvent});
}

void LotteryModule::OnEnterGameEvent(const EnterGameEvent&) {
    GameState& state = GameState::Instance();
    // A further login on the same day keeps the draw count and the jackpot figures.
    if (!state.IsCrossDayLogin())
        return;
    // Both figures must be zeroed before the roll, since Rolled keeps whatever is above kUnrolled.
    state.SetLotteryXvalue(0);
    state.SetLotteryYvalue(0);
    SetLotteryRandomValue();
    state.SetRedPacketLotteryTimes(0);
}

void LotteryModule::SetLotteryRandomValue() {
    GameState& state = GameState::Instance();
    const GameConfiguration& configuration = GameConfiguration::Instance();
    state.SetLotteryXvalue(Rolled(state.LotteryXvalue(), configuration.LOTTERY_RANDOM_MAXVALUE));
    state.SetLotteryYvalue(Rolled(state.LotteryYvalue(), configuration.LOTTERY_RANDOM_MINVALUE));
}

float LotteryModule::GetCurJackpotValue(int t) const {
    const GameState& state = GameState::Instance();
    // Grows evenly with time: X = 100 and Y = 0.5 give 130 at t = 60.
    return state.LotteryXvalue() + state.LotteryYvalue() * static_cast<float>(t);
}

// The gold area.

bool LotteryModule::GoldLotteryFree() const {
    return GameState::Instance().RedPacketLotteryTimes() == 0;
}

int LotteryModule::GetLeftGoldLotteryTimes() const {
    // 3 draws used leave 17. The subtraction is done in 64 bits, so no stored count can overflow
    // it; a count above 20 gives a negative result, which GoldLotteryUseCompleted also takes as
    // used up.
    return SaturateCast(int64_t{m_goldLotteryNum} - GameState::Instance().RedPacketLotteryTimes());
}

void LotteryModule::UseRedpacektLottery() {
    GameState& state = GameState::Instance();
    // The free draw counts too: the step from 0 to 1 ends GoldLotteryFree and leaves 19.
    state.SetRedPacketLotteryTimes(state.RedPacketLotteryTimes() + 1);
}

void LotteryModule::GoldLottery(const DrwaConfig& drwaConfig, int server_money) {
    Pay(LotteryType::Gold, drwaConfig, server_money, "金币抽奖红包");
}

// The cash area.

bool LotteryModule::CashLotteryRaffleTicketMeet() const {
    return GameCashState::Instance().RaffleTicketNums() >= m_cashJocketNum;
}

bool LotteryModule::CashLotteryLevelMeet() const {
    return GameState::Instance().Level() >= m_cashOpenLevel;
}

std::string LotteryModule::CashLotteryLevelNoMeetTips() const {
    return Format(GameEnv::GetString(GameKeys::KEY_LEVEL_NOT_ENOUGH_1), m_cashOpenLevel);
}

std::string LotteryModule::GetLeaveCashLottery() const {
    return Format("需要奖券:{0}/{1}", GameCashState::Instance().RaffleTicketNums(), m_cashJocketNum);
}

void LotteryModule::UserRaffleTicket() {
    // The balance is not looked at here; CashLotteryRaffleTicketMeet is the test to make
    // beforehand.
    GameCashState::Instance().AddRaffleTicketNum(-m_cashJocketNum);
}

void LotteryModule::CashLottery(const DrwaConfig& cashConfig) {
    Pay(LotteryType::Cash, cashConfig, 0, "现金区抽奖红包");
}

} // namespace qv
