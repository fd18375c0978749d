/*
 * Reports launches, logins, the registration and the privacy choice. The login handler does most
 * of the work: it counts the login, names the user to the product SDK, and then sends milestones
 * and user properties that depend on the count and on the days. ReportRegistration is called from
 * there, once the stored count reaches the right value.
 */
#include "platform/analytics/Analysis.h"

#include "cash/account/GameCashState.h"
#include "core/time/GameTime.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "platform/analytics/Milestone.h"
#include "platform/analytics/ProductAnalyticsSdk.h"

#include <climits>

namespace qv {
namespace {

// Both count the logins before the present one: the dashboards take a player's second login for the registration.
constexpr int kLoginsBeforeRegistration = 1;
// With the count taken before the present login, "5_sessions" belongs to the sixth login and
// "10_sessions" to the eleventh.
constexpr Milestone kEarlierLogins[] = {{5, "5_sessions"}, {10, "10_sessions"}};

// Looked up with LoginDays; the table below it is looked up with RegisterDays.
constexpr Milestone kLoginDays[] = {{2, "2days_login"}};
constexpr Milestone kRegisterDays[] = {
    {2, "day2_open"}, {3, "day3_open"}, {7, "day7_open"}, {15, "day15_open"}, {30, "day30_open"}};

} // namespace

void Analysis::OnStartGameEvent(const GameStartEvent&) {
    SendEvent("game_start", {{"Level_ID", GameState::Instance().MapLevel()}}, TGA);
}

void Analysis::OnExitGameEvent(const ExitGameEvent&) {
    SendEvent("game_finish", TGA);
}

void Analysis::OnSplashWeixinShowEvent(const SplashWeixinShowEvent&) {
    SendEvent("splash_weixin_show", TGA);
}

void Analysis::OnSplashWeixinLoginEvent(const SplashWeixinLoginEvent& event) {
    SendEvent("splash_weixin_login", {{"login_result", event.result}}, TGA);
}

// The order matters: the count is read before it is raised, the user is logged in to the product
// SDK before any event of this login, and the registration precedes the checks for a new user.
void Analysis::OnLoginedServerEvent(const UserLoginEvent& event) {
    GameState& game = GameState::Instance();
    // The rest of the method uses this old value. At the first login it is 0 and 1 is stored; at
    // the second it is 1, which triggers the registration.
    const int earlierLogins = game.LoginTimes();
    // At INT_MAX the count stays where it is, since adding 1 would overflow.
    if (earlierLogins < INT_MAX)
        game.SetLoginTimes(earlierLogins + 1);
    Sdk<ProductAnalyticsSdk>::Get().Login(std::to_string(GameCashState::Instance().UserId()));

    SendMilestone(ExactlyAt(kEarlierLogins, earlierLogins), AF);
    // Stores the registration time before IsNewUser is asked below, so that this login is already
    // judged by the new time.
    if (earlierLogins == kLoginsBeforeRegistration)
        ReportRegistration();
    if (event.Platform == ELoginPlatform::WECHAT && IsNewUser())
        SendEvent("weixin_login", AF);
    SendMilestone(ExactlyAt(kLoginDays, game.LoginDays()), AF);
    SetUser({{"last_login_time", game.LastLoginTime()}});
    SendMilestone(ExactlyAt(kRegisterDays, game.RegisterDays()), AF);

    SendEvent("Login", {{"Current_Days", game.LoginDays()}}, TGA);
    SendEvent("af_login", AF);
    // Both numbers leave out the present login, as the milestones do.
    SetUser({{"open_times", earlierLogins},
             {"latest_total_logindays", game.LoginDays()},
             {"latest_total_logintimes", earlierLogins}});
}

// Expects to be called at one login only; it has no check of its own and would overwrite the
// registration time.
void Analysis::ReportRegistration() {
    GameState::Instance().SetRegTime(static_cast<int>(GameTime::ServerSinceEpochSeconds()));
    SendEvent("first_login", AF);
    SendEvent("Reg", ALL);
    // Pushes "Reg" out at once instead of leaving it in the queue; the user properties below are
    // set after this.
    Sdk<ProductAnalyticsSdk>::Get().Flush();
    SetUserOnce(
        {{"user_channel", GameConfiguration::Instance().CHANNEL_NAME}, {"create_time", GameTime::ServerTime()}});
    SetUserOnce({{"user_os", "安卓"}});
}

void Analysis::OnPrivacyAgreeEvent(const PrivacyAgreeEvent& event) {
    SendEvent("privay_page", {{"privay_page_result", event.isAgree}}, TGA);
}

// Keeps the result as a user property and also sends it as an event, which adds the place of the
// check.
void Analysis::OnShumengFakeEvent(const ShumengFakeEvent& event) {
    SetUser({{"Shunmeng_XuNi", event.fakeResult}});
    SendEvent("Shumeng_Fake", {{"Fake_Result", event.fakeResult}, {"Fake_Location", event.location}}, TGA);
}

} // namespace qv
