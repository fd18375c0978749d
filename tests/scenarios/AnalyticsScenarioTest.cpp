/*
 * Plays the game by script and checks the analytics records it writes along the way. Scenario
 * launches the game and runs the commands, while AnalyticsReader hands over the records written
 * since they were last taken. Taking them is therefore also how a test throws away what came
 * before the part it checks. The tests cover the first two launches, an idle level, and eight days
 * of daily rewards, where gold and limits are checked beside the records.
 */
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "progression/conditions/ConditionSystem.h"
#include "progression/redpacket/RedpacketModule.h"
#include "progression/superminer/SuperMinerModule.h"
#include "scenarios/Scenario.h"
#include "support/game/AnalyticsReader.h"

#include <fmt/ranges.h>

namespace qv {
namespace {

class AnalyticsScenario : public Scenario, protected AnalyticsReader {
protected:
    /// Records with these beginnings must come in this order, among any others.
    static void ExpectInOrder(const Lines& records, const Lines& beginnings) {
        // The search goes on from the last match instead of starting over, which is what enforces
        // the order. Records in between are skipped.
        auto next = records.begin();
        for (const std::string& beginning : beginnings) {
            next =
                std::find_if(next, records.end(), [&](const std::string& line) { return line.starts_with(beginning); });
            // This must come before the step below, since the end iterator cannot be moved on. It
            // leaves only this helper, so the calling test continues after the failure.
            ASSERT_NE(next, records.end()) << beginning << " is missing from\n"
                                           << fmt::to_string(fmt::join(records, "\n"));
            // Steps past the match, so that a beginning listed twice needs two records.
            ++next;
        }
    }
};

// The order shows that the first launch logs in without registering, and that Reg and the
// user_set_once records come with the second. The level played in between moves Level_ID from 1001
// to 1002, and open_times goes from 0 to 1. Entries without a closing brace leave the rest of the
// record open, such as the remainder of create_time.
TEST_F(AnalyticsScenario, TwoLaunchesAreReportedInOrderAndTheSecondRegisters) {
    EnterGame();
    Play("autoplay 1\nrun 11");
    const Lines first = TakeOwnRecords();
    ExpectInOrder(first, {
                             R"(tga event game_start {"Level_ID":1001})",
                             R"(tga event privay_page {"privay_page_result":1})",
                             "tga event splash_weixin_show {}",
                             R"(tga event splash_weixin_login {"login_result":1})",
                             "tga login 1",
                             R"(tga event Login {"Current_Days":0})",
                             "af event af_login {}",
                             R"(tga user_set  {"open_times":0,"latest_total_logindays":0,"latest_total_logintimes":0})",
                             R"(tga event Tutorial_start {"Tutorial_Step":"欢迎"})",
                             "af event game_level {}",
                             R"(tga event Level_up {"level_ID":1001})",
                             R"(af event red_pack_show {"ShowTimes":"1"})",
                             R"(tga event red_envelope_show {"red_pack_source":"新人红包"})",
                             R"(af event red_pack_click_open {"OpenTimes":"1"})",
                             R"(tga event red_pack_click_get {"red_pack_source":"新人红包",)",
                             R"(tga user_set  {"user_red_pack_profit":2000,"user_red_pack_amout":2000})",
                             R"(tga event gold_get {"add_num":100})",
                         });
    // ExpectInOrder lets additional records pass, so a record that must be absent needs a check of
    // its own. The second launch does report this one.
    EXPECT_EQ(std::ranges::count(first, "af event first_login {}"), 0);

    EnterGame();
    ExpectInOrder(TakeOwnRecords(),
                  {
                      R"(tga event game_start {"Level_ID":1002})",
                      "tga login 1",
                      "af event first_login {}",
                      "af event Reg {}",
                      "tga event Reg {}",
                      "tga flush",
                      R"(tga user_set_once  {"user_channel":"desktop","create_time":"20)",
                      R"(tga user_set_once  {"user_os":"安卓"})",
                      "af event weixin_login {}",
                      R"(tga event Login {"Current_Days":0})",
                      R"(tga user_set  {"open_times":1,"latest_total_logindays":0,"latest_total_logintimes":1})",
                  });
}

TEST_F(AnalyticsScenario, ASwingingHookReportsNothing) {
    EnterLevel(1005);
    Play("run 3");
    // Drops what entering the level and its first three seconds reported, so that the next 15
    // seconds are judged alone.
    TakeRecords();
    Play("run 15");
    EXPECT_EQ(TakeRecords(), Lines());
}

TEST_F(AnalyticsScenario, EightDaysOfReturningPayEachDayAndAreReported) {
    // Taps a reward button, confirms the congratulation screen and gives the gold gained. It
    // returns the difference, so the expected amounts hold whatever gold earlier days have left.
    const auto collect = [this](const std::string& button) {
        const int gold = GameState::Instance().Gold();
        Play("tap " + button + "\nuntil CongraUIPanel\nrun 1.5\ntap ConfirmButton\ngone CongraUIPanel\nrun 3");
        return GameState::Instance().Gold() - gold;
    };
    // Whatever else has come up, an ad or the withdrawal screen, is dismissed first.
    const auto open = [this](const std::string& button) {
        // The second autoplay 0 deals with a screen that came up during the three seconds of
        // waiting, which could otherwise cover the button.
        Play("autoplay 0\nrun 3\nautoplay 0\nrun 0.6\ntap " + button + "\nrun 3");
    };

    EnterLevel(1005);
    // The list holds the expected open day for each day: it stays at 4 for days 0 to 4, then
    // follows the day as 5, 6 and 7. A range-based loop has no step of its own, so day is raised
    // by hand at the end of the body.
    for (int day = 0; const int openDay : {4, 4, 4, 4, 4, 5, 6, 7}) {
        SCOPED_TRACE(day);
        GameApp::GetModule<RedpacketModule>()->OnExitGame();
        // Empties the records, so that the check at the end of the day cannot be met by those of
        // the launch or the day before.
        TakeOwnRecords();

        // Reports three completed levels in one trigger, which completes the daily task without
        // playing them.
        ConditionSystem::Instance().Trigger(EConditionType::DAILY_LEVEL_COMPLETED_TIMES, 0, 3);
        open("TaskBtn");
        EXPECT_EQ(collect("state_getreward"), 300);

        open("HookBtn");
        // The hook pays for the time since it was started, and on day 0 it has not been started
        // yet. Each day's tap on HookButton below prepares the 150 gold of the next day.
        if (day > 0) {
            EXPECT_EQ(collect("Area1/Button/RewardButton"), 150);
        }
        Play("tap Area1/Button/HookButton");

        open("DrwaBtn");
        // One draw takes the remaining count from 20 to 19. Finding 20 again on each later day
        // shows that the limit starts afresh daily. The gold that the draw pays is not checked.
        Play("expect AdvLimitText 剩余次数:20");
        collect("RedDrwaButton");
        Play("expect AdvLimitText 剩余次数:19");

        EXPECT_EQ(GameApp::GetModule<SuperMinerModule>()->GetCurOpenDay(), openDay);
        open("SuperMinerBtn");

        ExpectInOrder(TakeOwnRecords(), {
                                            R"(tga event daily_task_complete {"daily_task_type":"通过{0}个关卡"})",
                                            "tga event daily_task_page_show {}",
                                            "tga event daily_task_complete_click_get",
                                            "tga event hook_page_show {}",
                                            R"(tga event hook_click_start {"hook_type":1,"hook_level":1})",
                                            R"(tga event lucky_draw_show {"lucky_draw_type":1})",
                                            "tga event lucky_draw_click_open",
                                            "tga event lucky_draw_click_get",
                                            "tga event cjkg_page_show {}",
                                        });
        Play("run 11");
        // Relaunches 86,400 seconds later, which makes the next round a new day on the same save.
        EnterGame(24 * 60 * 60);
        ++day;
    }
}

} // namespace
} // namespace qv
