/*
 * Plays the dispatch screen by taps and checks its countdowns, payouts, daily counts and level
 * rises. The fixture's constructor fixes the clock, enters level 1005 and opens the screen, so a
 * test can dispatch from its first line. Time passes in two ways: scripts step the running game,
 * while ComeBack enters the game again after a given absence. To bring an end close, tests call
 * SpeedUp on the area's HookView with all but a few seconds of its duration.
 */
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/TestAds.h"
#include "engine/base/Clock.h"
#include "events/AnalyticsEvents.h"
#include "progression/dispatch/HookView.h"
#include "scenarios/Scenario.h"
#include "support/host/EventRecorder.h"

#include <fmt/format.h>

namespace qv {
namespace {

// In seconds, the unit that ComeBack and SpeedUp take.
constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;

/// A player on the dispatch screen at 50 metres, above every area's second level. Area 1 takes 10 minutes and pays 150;
/// area 2 takes 30 and pays 400; area 4 takes 120, once a day. A video takes 15 minutes off.
class DispatchScenario : public Scenario {
protected:
    DispatchScenario() {
        // Ten in the morning, wherever the test runs, so that a day changes only when it is meant to.
        constexpr int64_t kTenUtc = 1'767'607'200;
        // Taking off the local offset makes the local clock read ten: at UTC+8 the start is 28800
        // s earlier, 02:00 UTC. It must be set before EnterLevel starts the game.
        options.nowEpochSeconds = kTenUtc - SystemClock().UtcOffsetSeconds(kTenUtc);
        EnterLevel(1005);
        Open();
    }

    void Open() { Play("run 0.6\ntap HookBtn\nuntil HookUIPanel\nrun 0.8"); }
    void Close() { Play("tap HookView/Bg/CloseButton\ngone HookUIPanel"); }
    void CloseNotice() { Play("tap LevelupView/Bg/OkButton\ngone LevelupView"); }
    void Dispatch(int area) { Play(fmt::format("tap Area{}/Button/HookButton", area)); }
    void WatchVideo(int area) { Play(fmt::format("tap Area{}/Button/SpeedButton\nrun 4", area)); }

    /// Gives the gold that it paid.
    int Collect(int area) {
        // The pay is the difference in gold around the whole exchange, so gold from another source
        // in these seconds would count too.
        const int before = GameState::Instance().Gold();
        Play(fmt::format("tap Area{}/Button/RewardButton\nuntil CongraUIPanel\nrun 1.5", area));
        Play("tap CongratulationView/Bg/Button/ConfirmButton\ngone CongraUIPanel\nrun 2.5");
        return GameState::Instance().Gold() - before;
    }

    /// Lets the server's mirror post, and comes back that much later.
    void ComeBack(int seconds) {
        // These 11 s are game time and run off a countdown as well, on top of `seconds`.
        Play("run 11");
        EnterGame(seconds);
        Play("run 1");
    }

    static Handle<HookView> View(int area) {
        return Playtest::Require(fmt::format("Areas/Area{}", area)).front()->Get<HookView>();
    }
    static bool CanCollect() { return GameApp::GetModule<HookModule>()->CanAcceptReward(); }
};

TEST_F(DispatchScenario, FinishesWhileTheGameIsClosedAndPaysOnce) {
    Dispatch(2);
    Play("expect Area2/Button/SpeedButton/lefttime 0:30:00\nrun 2\nexpect lefttime 0:29:58");
    Close();

    // About 29:58 was left; 20 minutes and the 11 s before leaving bring it to about 9:47, so the
    // check below names just the minutes.
    ComeBack(20 * kMinute);
    EXPECT_FALSE(Shows("hookRedpoint"));
    Open();
    Play("expect lefttime 0:09:");
    Close();

    ComeBack(10 * kMinute);
    EXPECT_TRUE(Shows("hookRedpoint"));
    Open();
    EXPECT_EQ(Collect(2), 400);
    EXPECT_FALSE(Shows("hookRedpoint"));
    Close();

    // One more return after the payment shows that the collected reward is not restored from the
    // save or the server.
    const int gold = GameState::Instance().Gold();
    ComeBack(kMinute);
    EXPECT_FALSE(CanCollect());
    EXPECT_EQ(GameState::Instance().Gold(), gold);
}

TEST_F(DispatchScenario, FinishesOnTimeWhetherOrNotItsScreenIsOpen) {
    for (const bool staysOpen : {true, false}) {
        Dispatch(1);
        // 595 of the 600 s go, which leaves 5: after 3 s there must be no red point yet, and it
        // has 3 more to appear.
        View(1)->SpeedUp(10 * kMinute - 5);
        if (!staysOpen)
            Close();
        Play("run 3");
        EXPECT_FALSE(Shows("hookRedpoint"));
        Play("until hookRedpoint 3");
        if (!staysOpen)
            Open();
        EXPECT_EQ(Collect(1), 150);
    }
}

TEST_F(DispatchScenario, OneAreaRunsAtATimeAndItsCountRefillsTheNextDay) {
    const EventRecorder<HangUpPageClickStartEvent> presses;
    Dispatch(4);
    Dispatch(1);
    // The refused press on area 1 costs none of its 5, while area 4 has spent its single one. Both
    // presses are reported all the same.
    Play("run 0.4\nexpect tips 别处\nexpect Area1/Dailylimit/Times 5\nexpect Area4/Dailylimit/Times 0");
    EXPECT_EQ(presses.Count(), 2);
    Close();

    // One minute more than area 4 takes, and still the same day, since the clock started at ten.
    ComeBack(121 * kMinute);
    Open();
    Collect(4);
    Dispatch(4);
    Play("run 0.4\nexpect tips 已用完");
    EXPECT_FALSE(Shows("SpeedButton"));
    // Left running overnight, so that area 1 has a finished reward waiting the next day.
    Dispatch(1);
    Close();

    ComeBack(kDay);
    Open();
    Play("expect Area1/Dailylimit/Times 5\nexpect Area4/Dailylimit/Times 1");
    // An area that waits to be collected holds no other up.
    Dispatch(4);
    EXPECT_TRUE(Shows("Area4/Button/SpeedButton"));
    EXPECT_TRUE(Shows("Area1/Button/RewardButton"));
}

TEST_F(DispatchScenario, OnlyAWatchedVideoTakesTimeOff) {
    Dispatch(2);
    WatchVideo(2);
    // 30 minutes less 15 is 15:00, and the seconds of play since then bring it to 14:5x.
    Play("expect lefttime 0:14:5");

    StandIns::Ads().FailLoads(EAdKind::Rewarded);
    // Less than 15 minutes are left, so a failed video that counted would end the dispatch instead
    // of leaving 14 minutes.
    Play("tap Area2/Button/SpeedButton\nuntil Dialog\nexpect lefttime 0:14:");
}

TEST_F(DispatchScenario, OneEndedByAVideoIsNotOfferedAgainOnceTheScreenHasClosed) {
    Dispatch(1);
    // 20 s are left, so the video's 15 minutes go far past the end.
    View(1)->SpeedUp(10 * kMinute - 20);
    WatchVideo(1);
    EXPECT_EQ(Collect(1), 150);
    Close();
    // 25 s outlast the 20 s that were left before the video, so a countdown still running after
    // the collection would show up here.
    EXPECT_FALSE(Game().StepUntil(&CanCollect, 25));
}

TEST_F(DispatchScenario, ALateVideoAnswerAppliesOnlyToARunningDispatch) {
    // Fetched once and kept across the closing, as a video's answer may arrive after its screen
    // has gone.
    const Handle<HookView> view = View(1);
    Dispatch(1);
    Close();
    view->SpeedUp(10 * kMinute - 4);
    Play("until hookRedpoint 5");
    Open();
    Collect(1);

    // Made after the collection, so that it counts reports of the late answer alone.
    const EventRecorder<HangUpPageClickSpeedUpEvent> speedUps;
    view->SpeedUp(15 * kMinute);
    EXPECT_FALSE(CanCollect());
    EXPECT_EQ(speedUps.Count(), 0);
}

TEST_F(DispatchScenario, DepthRaisesTheLevelsOnceButADispatchPaysByTheLevelOfItsStart) {
    Dispatch(2);
    Close();
    Play("console @goto 1011");
    ComeBack(30 * kMinute);
    Open();
    Play("expect Row2/Area/Newlevel LV.2\nexpect Row2/Reward/NewRewardText 560\nexpect Row3/Area/Oldlevel 冰川");
    EXPECT_FALSE(Shows("Content/Row4"));
    CloseNotice();

    // The row already shows the pay of the new level for dispatches to come, while the finished
    // one still pays the 400 it started with.
    Play("expect Area2/Reward/Rewardnumber 560");
    EXPECT_EQ(Collect(2), 400);
    Close();
    ComeBack(kMinute);
    Open();
    EXPECT_FALSE(Shows("LevelupView"));
}

} // namespace
} // namespace qv
