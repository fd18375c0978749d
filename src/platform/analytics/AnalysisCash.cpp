/*
 * Reports withdrawals and red packets. Withdrawal handlers build their common properties with one
 * helper and add what is special to the step. Totals and milestone counts are not in the events:
 * they are read from GameCashState when the handler runs, so its state at that moment decides what
 * is reported. Red-packet steps send a separate event to each SDK, because the properties differ.
 */
#include "platform/analytics/Analysis.h"

#include "cash/account/GameCashState.h"
#include "core/time/GameTime.h"
#include "platform/analytics/Milestone.h"

namespace qv {
namespace {

// Looked up with the number of successful withdrawals, for all players; the next table is for new
// users only.
constexpr Milestone kWithdrawals[] = {{1, "newwithdraw_over1"}, {3, "newwithdraw_over3"}, {5, "newwithdraw_over5"}};
constexpr Milestone kNewUserWithdrawals[] = {
    {1, "newwithdraw_DNU_over1"}, {3, "newwithdraw_DNU_over3"}, {5, "newwithdraw_DNU_over5"}};
// Looked up with the number of red packets from GameCashState, when the player collects one.
constexpr Milestone kNewUserPackets[] = {
    {10, "redpack_open_DNU_over10"}, {15, "redpack_open_DNU_over15"}, {20, "redpack_open_DNU_over20"}};

/// The dashboards number the two kinds of withdrawal the other way round.
int ReportedType(int kind) {
    // Kind 2 becomes 1, and every other value becomes 2, so 1 is reported as 2. It is used for
    // successful and paid withdrawals; the apply and failure events pass their type on unchanged.
    return kind == 2 ? 1 : 2;
}

// Returns a map of its own, so that a caller may add further keys to it.
PropertyMap Withdrawal(int id, int type, float yuan) {
    return {{"new_withdraw_id", id}, {"new_withdraw_type", type}, {"new_withdraw_value", yuan}};
}

} // namespace

void Analysis::OnWithDrawPageShowEvent(const WithDrawPageShowEvent&) {
    SendEvent("new_withdraw_page_show", TGA);
}

// The property new_withdraw is a constant mark that the player has applied; the count beside it is
// that of successful withdrawals, not of applications.
void Analysis::OnWithDrawPageShowClickApplyEvent(const WithDrawPageShowClickApplyEvent& event) {
    SendEvent("new_withdraw_page_click_apply",
              Withdrawal(event.new_withdraw_id, event.new_withdraw_type, event.new_withdraw_value), TGA);
    SetUser({{"new_withdraw", 1}, {"new_withdraw_count", GameCashState::Instance().WithdrawSuccessTimes()}});
}

void Analysis::OnWithDrawalFailedEvent(const WithDrawalFailedEvent& event) {
    PropertyMap properties = Withdrawal(event.new_withdraw_id, event.new_withdraw_type, event.new_withdraw_value);
    properties.Set("Fail_cause", event.fail_cause);
    SendEvent("withdraw_failed", properties, TGA);
}

// Reports the withdrawal itself first, then the milestones, then the user's totals.
void Analysis::OnWithDrawalSucceedEvent(const WithDrawalSucceedEvent& event) {
    PropertyMap properties = Withdrawal(event.ID, ReportedType(event.Kind), event.Value);
    // Money paid to the player counts as negative revenue: a withdrawal of 5 goes out as -5.
    properties.Set("af_revenue", -event.Value);
    SendEvent("new_withdraw_success", properties, ALL);

    const GameCashState& cash = GameCashState::Instance();
    // Goes by the stored number of successes and not by the event, so the result depends on
    // whether that number was updated before the event was fired.
    SendMilestone(HighestReached(kWithdrawals, cash.WithdrawSuccessTimes()), AF);
    if (IsNewUser())
        SendMilestone(HighestReached(kNewUserWithdrawals, cash.WithdrawSuccessTimes()), AF);
    // Runs at every success, but the property keeps the time of the first, because a value that is
    // already set stays.
    SetUserOnce({{"new_withdraw_first_time", GameTime::ServerTime()}});
    SetUser({{"new_withdraw_cash", cash.TotalWithdraw()}, {"user_total_pay", cash.TotalPay()}});
}

void Analysis::OnWithDrawalPaySucceedEvent(const WithDrawalPaySucceedEvent& event) {
    SendEvent("pay_success",
              {{"pay_success_id", event.pay_success_id},
               {"pay_success_type", ReportedType(event.pay_success_type)},
               {"pay_success_value", event.pay_success_value}},
              ALL);
}

// The attribution SDK gets how often packets were shown, the product SDK where this one came from.
void Analysis::OnRedPacketShowEvent(const RedPacketShowEvent& event) {
    SendEvent("red_pack_show", {{"ShowTimes", event.showTimes}}, AF);
    SendEvent("red_envelope_show", {{"red_pack_source", event.redCashCoinShowType}}, TGA);
}

void Analysis::OnRedPacketOpenEvent(const RedPacketOpenEvent& event) {
    SendEvent("red_pack_click_open", {{"OpenTimes", event.openTimes}}, AF);
    SendEvent("red_envelope_click_open",
              {{"red_pack_source", event.redCashCoinOpenType}, {"red_pack_id", event.redCashPacketId}}, TGA);
}

// Unlike the other red-packet steps, both SDKs get the same event name here. There are still two
// calls, since the attribution SDK takes only the running number and the product SDK the source,
// id, value and verification result.
void Analysis::OnRedPacketClickGetEvent(const RedPacketClickGetEvent& event) {
    const GameCashState& cash = GameCashState::Instance();
    if (IsNewUser())
        SendMilestone(HighestReached(kNewUserPackets, cash.GetRedpacketNums()), AF);
    SendEvent("red_pack_click_get", {{"GetTimes", event.getTimes}}, AF);
    SendEvent("red_pack_click_get",
              {{"red_pack_source", event.redCashClickGetType},
               {"red_pack_id", event.redCashPacketId},
               {"red_pack_value", event.redCashPacketValue},
               {"Reward_Verify_Status", event.isS2SSuccess}},
              TGA);
    // Current points and accumulated points, both as GameCashState holds them now.
    SetUser({{"user_red_pack_profit", cash.CashPoint()}, {"user_red_pack_amout", cash.CashAccPoint()}});
}

void Analysis::OnRedPacketGiveUpEvent(const RedPacketGiveUpEvent& event) {
    SendEvent("red_pack_click_giveup", {{"GiveUpTimes", event.giveUpTimes}}, AF);
    SendEvent("red_envelope_click_giveup", {{"red_pack_source", event.redCashCoinGiveUpType}}, TGA);
}

} // namespace qv
