/*
 * Plays the seven-day reward track over many logins: days open, tasks complete, rewards are
 * claimed from the server and points lead to milestones. Tasks are completed by triggering their
 * conditions directly, while receiving goes through the buttons of the screen or straight through
 * GetReward. The results are read from the game's state, from the screen and from the points
 * agreed with the server. A test that enters the game again has to call StopPackets again before
 * it goes on.
 */
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "engine/canvas/Text.h"
#include "events/ProgressionEvents.h"
#include "progression/conditions/ConditionSystem.h"
#include "progression/redpacket/RedpacketModule.h"
#include "progression/superminer/SuperMinerModule.h"
#include "progression/superminer/SuperminerItem.h"
#include "scenarios/PayoutScenario.h"
#include "support/host/EventRecorder.h"

#include <map>

namespace qv {
namespace {

using enum EConditionType;

constexpr int64_t kDay = 24 * 60 * 60;
constexpr char kClaim[] = "/get/server_reward";
constexpr char kOpenTrack[] = "tap SuperMinerBtn\nuntil SuperminerUIPanel\nrun 0.8";
constexpr char kRowReceive[] = "SuperminerItem/Button/Receive";

class SuperMinerScenario : public PayoutScenario {
protected:
    SuperMinerScenario() { StopPackets(); }

    // Acts on the module of the running game, so its effect does not carry over to the next
    // launch.
    static void StopPackets() { GameApp::GetModule<RedpacketModule>()->OnExitGame(); }
    static SuperMinerModule& Track() { return *GameApp::GetModule<SuperMinerModule>(); }
    static GameState& State() { return GameState::Instance(); }
    static void Trigger(EConditionType type, int value) { ConditionSystem::Instance().Trigger(type, 0, value); }
    static std::string TextOf(std::string_view path) { return Playtest::Require(path).front()->Get<Text>()->GetText(); }

    // Triggers each task's own condition with its full target, so one call completes the day
    // whatever its tasks ask for.
    static void CompleteDay(int day) {
        for (const Handle<SuperMinerModel>& task : Track().GetTaskModelsByDays(day))
            ConditionSystem::Instance().Trigger(task->TargetType(), 0, task->TargetValue());
    }

    /// Taps every receive button that the path finds, and confirms each reward.
    void ReceiveAll(std::string_view path) {
        // The number of rounds is fixed before the first tap. A button that stays after its reward
        // therefore cannot keep the loop going, and the check at the end reports it.
        for (size_t left = Playtest::FindAll(path).size(); left > 0; --left) {
            Game().Tap(path);
            ConfirmReward();
            // A withdrawal screen or a full-screen ad would stand over the next receive button, so
            // both must be gone before the next round.
            PanelManager::ClosePanel("WithDrawalUIPanel");
            Play("gone WithDrawalUIPanel\ngone TestAds/FullScreen");
        }
        EXPECT_FALSE(Shows(path));
    }

    // The track must be open already, and the day unlocked, or the tap on it does not select it.
    void ReceiveDay(int day) {
        CompleteDay(day);
        Game().Tap("Day" + std::to_string(day));
        ReceiveAll(kRowReceive);
    }
};

TEST_F(SuperMinerScenario, LoginsOpenTheDaysAndEveryRewardPaysOnce) {
    const int gold = State().Gold();
    // Four days are open from the start and the rest follow the logins, counted here from 0: login
    // 4 still has 4 open days, login 5 has 5, login 7 has 7, and login 8 stays at 7. A 0 in the
    // list of days below is a login on which nothing is received.
    for (int login = 0; const int openDay : {4, 4, 4, 4, 4, 5, 6, 7, 7}) {
        SCOPED_TRACE(login);
        EXPECT_EQ(Track().GetCurOpenDay(), openDay);
        Play(kOpenTrack);
        // Day 1 comes last, so that no day opens early.
        if (const int day = std::array{2, 3, 4, 0, 0, 5, 6, 7, 1}[login++]; day != 0)
            ReceiveDay(day);
        Play("run 11");
        EnterGame(kDay);
        StopPackets();
    }
    Play(kOpenTrack);
    for (const char* milestone : {"Left/Button/Receive", "Middle/Button/Receive", "Right/Button/Receive"})
        ReceiveAll(milestone);
    Play("run 11");

    EnterGame(kDay);
    for (int day = 0; day <= SuperMinerModule::kLastDay; ++day) {
        EXPECT_TRUE(Track().DayTaskRecived(day)) << day;
        // Claims each received task once more. The totals below are read afterwards, so a second
        // payment would show in them.
        for (const Handle<SuperMinerModel>& task : Track().GetTaskModelsByDays(day))
            Track().GetReward(task->Superminer_id(), {});
    }
    Play("run 1");
    EXPECT_FALSE(Shows("CongraUIPanel"));
    EXPECT_FALSE(Shows("SuperMinerRedpoint"));
    EXPECT_EQ(State().SuperMinerPoints(), 420);
    EXPECT_EQ(State().Gold(), gold + 8400);
    EXPECT_EQ(AgreedPoints(), 4200 + 8000);
}

TEST_F(SuperMinerScenario, ReceivingTheLeadingDaysOpensTheNextAndReportsEachOnce) {
    EventRecorder<SuperMinerCompleteDaysEvent> reports;
    Play(kOpenTrack);
    // Day 5 is still locked: the tap leaves day 4 selected and brings up the tip.
    Play("tap Day5\nrun 0.3");
    EXPECT_TRUE(Shows("Day4/SelectButton"));
    EXPECT_EQ(TextOf("Tips/Text"), "领完前3天的奖励即可提前解锁");

    ReceiveDay(1);
    EXPECT_FALSE(State().HasDaysUploaded(1)) << "a day is reported at the next completion";
    ReceiveDay(2);
    // Two received days are not enough. The third opens day 5, and day 5 alone.
    EXPECT_TRUE(Shows("Day5/LockButton"));
    ReceiveDay(3);
    EXPECT_TRUE(Shows("Day6/LockButton"));
    Play("tap Day5");
    EXPECT_TRUE(Shows("Day5/SelectButton"));

    CompleteDay(4);
    EXPECT_TRUE(State().HasDaysUploaded(3));
    // Completing day 4 brings the report of day 3, after those of days 1 and 2: three in all, none
    // repeated.
    EXPECT_EQ(reports.Count(), 3);
}

TEST_F(SuperMinerScenario, TheDotsAndTheScreenFollowCompletionReceiptAndPoints) {
    // 90 is 30 short of the first milestone at 120, which is what the missile task of day 1 pays.
    State().SetSuperMinerPoints(90);
    EXPECT_FALSE(Shows("SuperMinerRedpoint"));
    Play(kOpenTrack);
    Play("tap Day1");
    Trigger(USE_MISSILE_TIMES, 2);
    EXPECT_TRUE(Shows("SuperMinerRedpoint"));
    EXPECT_TRUE(Shows("Day1/Redpoint"));

    Game().Tap(kRowReceive);
    // The dots go out at the tap, before the reward is confirmed. The main one returns below
    // because the points then reach the milestone.
    EXPECT_FALSE(Shows("SuperMinerRedpoint"));
    EXPECT_FALSE(Shows("Day1/Redpoint"));
    EXPECT_TRUE(Shows("SuperminerItem/Button/Received"));
    ConfirmReward();
    EXPECT_EQ(TextOf("Trainpoint"), "训练点数：120");
    EXPECT_TRUE(Shows("Left/Button/Receive"));
    EXPECT_TRUE(Shows("SuperMinerRedpoint"));

    // Past the last milestone no task counts the points any more.
    State().SetSuperMinerPoints(420);
    State().SetSuperMinerPoints(450);
    EXPECT_EQ(TextOf("Trainpoint"), "训练点数：450");
}

TEST_F(SuperMinerScenario, ARowShowsItsProgressNoFurtherThanItsTarget) {
    State().SetSuperMinerPoints(150);
    Trigger(USE_MISSILE_TIMES, 9);
    Play(kOpenTrack);
    Play("tap Day1\nrun 0.3");
    // Keyed by task, so the order of the rows does not matter.
    std::map<int, std::string> rows;
    for (const Handle<SceneObject>& row : Playtest::FindAll("Grid/SuperminerItem"))
        rows[std::any_cast<Handle<SuperMinerModel>>(row->Get<SuperminerItem>()->GetData())->Superminer_id()] =
            row->Get<SuperminerItem>()->Manifest.txtProgressnumber->GetText();
    // Nine missiles against a target of two read 2/2. In the same way 150 points read 120/120 on
    // the first milestone, but 150/270 on the second.
    EXPECT_EQ(rows, (std::map<int, std::string>{{101, "0/3"}, {102, "50/60"}, {103, "2/2"}, {104, "0/2"}}));
    EXPECT_EQ(TextOf("Left/Info/Progress/Progressnumber"), "120/120");
    EXPECT_EQ(TextOf("Middle/Info/Progress/Progressnumber"), "150/270");
}

TEST_F(SuperMinerScenario, OverlappingClaimsPayEachTaskOnceAndAFailedOneCanBeRepeated) {
    // Enough videos for tasks 104 and 304, but not for 504.
    Trigger(WATCH_AD_RV_SHOWS, 15);
    Services().Fail(kClaim, {.times = 1});
    Track().GetReward(104, {});
    Play("run 1");
    // Takes the problems that the failed claim logged, since the scenario would otherwise fail for
    // them at its end.
    m_pLog.TakeProblems();
    EXPECT_TRUE(Track().GetTaskCfgById(104)->CanReceive());
    EXPECT_FALSE(Shows("CongraUIPanel"));

    // Forgets the failed request, so that the count below covers the second round alone.
    Services().ClearRequests();
    for (const int id : {104, 104, 304, 504}) // The last is incomplete.
        Track().GetReward(id, {});
    Play("until ConfirmButton\nrun 0.8\ntap ConfirmButton\nrun 3");
    ConfirmReward();
    // Four claims make two requests: the repeated 104 and the incomplete 504 send none.
    EXPECT_EQ(Services().Requests(kClaim).size(), 2u);
    EXPECT_TRUE(Track().GetTaskCfgById(104)->IsReceived());
    EXPECT_TRUE(Track().GetTaskCfgById(304)->IsReceived());
    EXPECT_EQ(AgreedPoints(), 300 + 500);
}

TEST_F(SuperMinerScenario, ARowsVideoPaysAndCountsAndItsGoButtonJumps) {
    Play(kOpenTrack);
    Play("tap Day1\ntap Gotoadv");
    ConfirmReward();
    EXPECT_GT(AgreedPoints(), 0);
    // The video watched for its own reward also counts towards task 104.
    EXPECT_EQ(Track().GetTaskCfgById(104)->CurrentValue(), 1);

    Play("tap Left/Button/Goto\nrun 0.8\ntap Day4");
    // Several rows have such a button, so the last one is tapped by its position.
    Game().Tap(Gestures::CenterOf(*Playtest::FindAll("SuperminerItem/Button/Goto").back()));
    Play("gone SuperminerUIPanel\nuntil WithDrawalUIPanel");
}

} // namespace
} // namespace qv
