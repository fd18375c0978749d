/*
 * Builds the property map for product-analytics events from the SDK's identifiers and from the
 * game and cash states. All values are read afresh at each call, so an event carries those of the
 * moment it is recorded. The call is more than a read: before it returns the map, it fires a
 * user-attribute event.
 */
#include "platform/analytics/DynamicProp.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "core/time/GameTime.h"
#include "data/state/GameState.h"
#include "engine/system/Application.h"
#include "events/AnalyticsEvents.h"

namespace qv {

PropertyMap DynamicProp::GetDynamicSuperProperties() {
    const ProductAnalyticsSdk& sdk = Sdk<ProductAnalyticsSdk>::Get();
    // Read once, so that the user attribute and the event property below carry the same id.
    const std::string distinctId = sdk.DistinctId();
    // This fires on every call; the isOnlyOnce flag leaves it to the receiver to keep the first
    // value.
    Events<SetUserAttributeEvent>::Fire({.userAttribute = {{"#distinct_id", distinctId}}, .isOnlyOnce = true});

    const GameState& game = GameState::Instance();
    const GameCashState& cash = GameCashState::Instance();
    // The keys are the recorded names, odd spellings included. "weixin_unioinID" matches the user
    // attribute that AdoptWeChatIdentity sets, so changing one alone would part the two.
    return {
        {"distinct_id", distinctId},
        {"device_id", sdk.DeviceId()},
        {"account_id", cash.UserId()},
        {"app_version", Application::Version()},
        {"os_version", Application::OperatingSystem()},
        {"os", "android"},
        {"media_source", game.MediaSource()},
        {"total_logindays", game.LoginDays()},
        {"total_logintimes", game.LoginTimes()},
        {"CurrentLevel_user", game.Level()},
        {"CurrentLevel_up", game.MapLevel()},
        {"latest_logintime", game.LastLoginTime()},
        {"shumengdid", cash.ShumentDid()},
        {"Shumeng_DeviceType", cash.ShumengDeviceType()},
        {"weixin_openid", cash.OpenId()},
        {"weixin_unioinID", cash.UnionId()},
        {"regtime", GameTime::FromSinceEpochSeconds(game.RegTime())},
        {"rv_number", cash.RvCount()},
        {"dollar_number", cash.Money()},
        {"red_pack_profit", cash.CashPoint()},
        {"red_pack_amout", cash.CashAccPoint()},
        {"gold_profit", game.Gold()},
        {"gold_amout", game.AccGold()},
        {"daily_rv_number", cash.DailyRvCount()},
        {"total_withdraw", cash.TotalWithdraw()},
        {"total_pay", cash.TotalPay()},
        {"exp_profit", cash.CashTicket()},
        {"exp_amout", cash.CashAccTicket()},
    };
}

} // namespace qv
