/*
 * Fires game events and checks which analytics events leave for the two SDKs, marked af and tga,
 * and in which order. The small report functions put a number where the handler looks for it, in
 * the event or in the game state, and then fire. SentBy wraps such a function and returns just the
 * names it caused, while tests of the properties compare whole records. Several results depend on
 * the time since registration, which the tests move by shifting the server clock.
 */
#include "cash/account/GameCashState.h"
#include "core/time/GameTime.h"
#include "data/state/GameState.h"
#include "platform/PlatformTest.h"
#include "platform/analytics/Analysis.h"
#include "support/game/AnalyticsReader.h"

#include <fmt/ranges.h>

namespace qv {
namespace {

constexpr int kHour = 3600;

class AnalysisEventsTest : public PlatformTest, protected AnalyticsReader {
protected:
    // Fired events have no effect on the SDKs without this instance, so it is created before each
    // test.
    AnalysisEventsTest() { Analysis::CreateInstance(); }

    static void Register() { GameState::Instance().SetRegTime(static_cast<int>(GameTime::ServerSinceEpochSeconds())); }
    // Multiplies in 64 bits; in int the product would overflow from 2,147,484 seconds, which is
    // just under 25 days.
    static void SetServerAhead(int seconds) { GameTime::SetSyncSrvDeltaMS(seconds * int64_t{1000}); }

    /// The events that it sends, as one text.
    std::string SentBy(void (*report)(int), int value) {
        // Drops the records of earlier steps, so that the names belong to this report alone.
        TakeRecords();
        report(value);
        return fmt::to_string(fmt::join(TakeEventNames(), ", "));
    }
};

void Videos(int count) {
    Events<DataRvCountChangeEvent>::Fire({count});
}
void FirstVideo(int ecpm) {
    Events<FirstAdRvShowEvent>::Fire({ecpm});
}
void PlayerLevel(int level) {
    Events<DataLeveChangedEvent>::Fire({level});
}
void Map(int id) {
    Events<LevelTargetCompletedEvent>::Fire({id});
}
// The event carries no number, so the count has to be in the state before it fires. Withdrawals
// and Login work the same way.
void Packets(int count) {
    GameCashState::Instance().SetGetRedpacketNums(count);
    Events<RedPacketClickGetEvent>::Fire();
}
void Withdrawals(int count) {
    GameCashState::Instance().SetWithdrawSuccessTimes(count);
    Events<WithDrawalSucceedEvent>::Fire();
}
void Login(int earlierLogins) {
    GameState::Instance().SetLoginTimes(earlierLogins);
    Events<UserLoginEvent>::Fire({ELoginPlatform::WECHAT});
}

// Thresholds report the highest one reached: 31 videos give over30 and not over20 as well, and a
// first video of 60 reaches over60 while 59 reaches nothing. Exact values fire once: level 5 adds
// user_level_5 and map 1006 adds level_pass_6, but map 1007 adds nothing.
TEST_F(AnalysisEventsTest, AMilestoneIsTheHighestReachedOrTheExactValueAndSomeEndWithTheFirstDay) {
    const std::string packet = "af red_pack_click_get, tga red_pack_click_get";
    const std::string paid = "af new_withdraw_success, tga new_withdraw_success";
    const struct {
        void (*report)(int);
        int value;
        // What is sent once the first day is over. A row without a fourth text copies it into
        // firstDay and so claims that the age of the account makes no difference; the copy needs
        // this field to be declared first.
        std::string later;
        std::string firstDay = later;
    } cases[] = {
        {Videos, 2, ""},
        {Videos, 4, "af adrvshow_over3"},
        {Videos, 25, "af adrvshow_over20", "af adrvshow_over20, af DNU_RVover25, tga DNU_RVover25"},
        {Videos, 31, "af adrvshow_over30", "af adrvshow_over30, af DNU_RVover30, tga DNU_RVover30"},
        {FirstVideo, 59, ""},
        {FirstVideo, 60, "af topon_ilrd_over60, tga topon_ilrd_over60"},
        {FirstVideo, 250, "af topon_ilrd_over200, tga topon_ilrd_over200"},
        {PlayerLevel, 4, "af user_level, tga Level_user"},
        {PlayerLevel, 5, "af user_level, tga Level_user", "af user_level, af user_level_5, tga Level_user"},
        {Map, 1006, "af game_level, tga Level_up", "af game_level, af level_pass_6, tga Level_up"},
        {Map, 1007, "af game_level, tga Level_up"},
        {Packets, 9, packet},
        {Packets, 19, packet, "af redpack_open_DNU_over15, " + packet},
        {Withdrawals, 0, paid},
        {Withdrawals, 2, paid + ", af newwithdraw_over1", paid + ", af newwithdraw_over1, af newwithdraw_DNU_over1"},
        {Withdrawals, 5, paid + ", af newwithdraw_over5", paid + ", af newwithdraw_over5, af newwithdraw_DNU_over5"},
    };
    // Registers before the clock is shifted, so the shift equals the age of the account.
    Register();
    for (const auto& [report, value, later, firstDay] : cases) {
        // The first day lasts 25 hours: at 89,999 seconds its events still go out, at 90,000 they
        // have stopped.
        SetServerAhead(25 * kHour - 1);
        EXPECT_EQ(SentBy(report, value), firstDay) << value;
        SetServerAhead(25 * kHour);
        EXPECT_EQ(SentBy(report, value), later) << value;
    }
}

// Login 0 leaves the registration time at 0, and login 1 sends the registration events. The
// weixin_login event comes with logins 1 and 5, but neither before registration nor a week after
// it.
TEST_F(AnalysisEventsTest, LoginsAreCountedFromZeroAndTheSecondRegisters) {
    const std::string always = "tga Login, af af_login";
    EXPECT_EQ(SentBy(Login, 0), always);
    EXPECT_EQ(GameState::Instance().RegTime(), 0);
    EXPECT_EQ(SentBy(Login, 1), "af first_login, af Reg, tga Reg, af weixin_login, " + always);
    EXPECT_EQ(SentBy(Login, 5), "af 5_sessions, af weixin_login, " + always);

    SetServerAhead(7 * 24 * kHour);
    GameState::Instance().DoCheckCrossLogin();
    // Set after the check, so that the count of 2 stands whatever the check does to it.
    GameState::Instance().SetLoginDays(2);
    EXPECT_EQ(SentBy(Login, 10), "af 10_sessions, af 2days_login, af day7_open, " + always);
}

TEST_F(AnalysisEventsTest, OnlyGainsAreReportedAndTheFirstTaskCountsTwice) {
    Events<DataGoldChangedEvent>::Fire({10, 25});
    // A loss sends no gold_get but still updates the user's total. The gain before it, from 10 to
    // 25, reports 15.
    Events<DataGoldChangedEvent>::Fire({25, 5});
    Events<DataMedicineNumChangedEvent>::Fire({0, 1});
    Events<DataDetonatorNumChangedEvent>::Fire({1, 0});
    Events<UseItemEvent>::Fire({EEffectType::ROCKETMISSILE});
    // Task 1 sends daily_task_total_get on top of the click event; task 2 sends the click alone.
    Events<TaskDoneEvent>::Fire({1, "all"});
    Events<TaskDoneEvent>::Fire({2, "one"});
    EXPECT_EQ(
        TakeRecords(),
        (Lines{R"(tga event gold_get {"add_num":15})", R"(tga user_set  {"user_glod_profit":25,"user_glod_amout":0})",
               R"(tga user_set  {"user_glod_profit":5,"user_glod_amout":0})",
               R"(tga event props_own {"props_type":"神秘药水"})", R"(tga event props_use {"props_type":"火箭弹"})",
               R"(tga event daily_task_complete_click_get {"daily_task_type":"all"})",
               R"(tga event daily_task_total_get {"daily_task_type":"all"})",
               R"(tga event daily_task_complete_click_get {"daily_task_type":"one"})"}));
}

TEST_F(AnalysisEventsTest, AWithdrawalIsNegativeRevenueOfTheOtherType) {
    Events<WithDrawalSucceedEvent>::Fire({.ID = 7, .Value = 0.5f, .Kind = 2});
    // Record 0 is the af one, so at(1) is the tga one. Kind 2 goes out as type 1, and the 0.5 paid
    // out counts as revenue of -0.5.
    EXPECT_EQ(TakeRecords().at(1), R"(tga event new_withdraw_success {"new_withdraw_id":7,"new_withdraw_type":1,)"
                                   R"("new_withdraw_value":0.5,"af_revenue":-0.5})");
}

// The ad type chooses the key of the location, and an empty location is written as "null". A
// banner has no such key, so its record ends with the currency although a location was given.
TEST_F(AnalysisEventsTest, AnImpressionCarriesItsLocationUnderTheKeyOfItsType) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"RewardAd", "task", R"("rv_location":"task"})"},
        {"NativeAd", "", R"("native_location":"null"})"},
        {"BannerAd", "task", R"("af_currency":"CNY"})"},
    };
    for (const auto& [adType, location, ending] : cases) {
        Events<ToponIlrdEvent>::Fire({{}, adType, location});
        const std::string record = TakeRecords().at(1);
        EXPECT_TRUE(record.ends_with(ending)) << record;
    }
}

} // namespace
} // namespace qv
