/*
 * Checks how the player's state survives a relaunch, a change of date, damaged storage and a merge
 * with the server's copy. Values are set through State(), stored in Prefs, in part inside the
 * encrypted "enc" entry, and changes meant for the server wait in Mirror(). Relaunch() starts
 * again from what was stored, optionally with the clock moved. Ready() is a separate step after
 * it, and the comparison with the last date belongs to that step.
 */
#include "StateTest.h"
#include "events/AppEvents.h"
#include "events/ProgressionEvents.h"

namespace qv {
namespace {

using GameCommonStateTest = StateTest;

TEST_F(GameCommonStateTest, WhatOneRunWritesTheNextReads) {
    State().Ready();
    EXPECT_TRUE(State().IsNewPlayer());
    EXPECT_FALSE(State().IsGuideCompleted());
    EXPECT_FALSE(State().IsCrossDayLogin());

    EventRecorder<DataLeveChangedEvent> levels;
    State().SetLevel(4);
    // Setting the same level again must not raise a second event.
    State().SetLevel(4);
    EXPECT_EQ(levels.Count(), 1);
    // Larger than 32 bits can hold, so both the field and its stored form have to be 64 bits wide.
    State().SetExp(5'000'000'000);
    State().SetIsNewPlayer(false);
    State().SetTaskProgress(1001, 3);
    State().SetTaskProgress(1002, 9);
    State().SetTaskDone(1002);
    State().SetAchievementProgress(7, 2);
    State().SetAchievementDone(8);
    State().SetRegTime(kFirstLaunch);
    // The first registration time stands, and the login count below can only rise: 4 after 6 is
    // ignored.
    State().SetRegTime(9);
    State().SetLoginTimes(6);
    State().SetLoginTimes(4);
    Step();
    // Level, experience and achievements were set too but are not among the changes for the
    // server. Task 1002 is still listed under doingTasks here, though its progress reads 0 after
    // the relaunch, when it counts as done.
    EXPECT_EQ(Mirror().ResetData(), (UserData{{"isNewer", "0"},
                                              {"doingTasks", R"({"1001":3,"1002":9})"},
                                              {"doneTasks", R"({"1002":0})"},
                                              {"regTime", std::to_string(kFirstLaunch)},
                                              {"loginTimes", "6"}}));
    EXPECT_EQ(Prefs::GetString("enc").find("Level"), std::string::npos);

    Relaunch();
    EXPECT_EQ(State().Level(), 4);
    EXPECT_EQ(State().Exp(), 5'000'000'000);
    EXPECT_EQ(State().Golds(), 0);
    EXPECT_FALSE(State().IsNewPlayer());
    EXPECT_TRUE(State().IsGuideCompleted());
    EXPECT_EQ(State().GetTaskProgress(1001), 3);
    EXPECT_EQ(State().GetTaskProgress(1002), 0);
    EXPECT_TRUE(State().TaskIsDone(1002));
    EXPECT_EQ(State().GetAchievementProgress(7), 2);
    EXPECT_TRUE(State().AchievementIsDone(8));
    EXPECT_EQ(State().RegTime(), kFirstLaunch);
    EXPECT_EQ(State().LoginTimes(), 6);
}

TEST_F(GameCommonStateTest, ALaunchOnALaterLocalDateResetsTheDayOnce) {
    struct Launch {
        int hoursLater;
        int daysCrossed;
        int loginDays;
    };
    State().Ready();
    State().SetAchievementProgress(7, 2);
    // The first launch is late in the evening, so two hours cross midnight and another twenty do
    // not. Three days away add one login day, not three, and a clock set back by 48 hours crosses
    // nothing.
    for (const Launch launch : {Launch{2, 1, 1}, {0, 0, 1}, {20, 0, 1}, {72, 3, 2}, {-48, 0, 2}}) {
        SCOPED_TRACE(launch.hoursLater);
        State().SetTaskProgress(1001, 3);
        State().SetTaskDone(1002);
        Relaunch(launch.hoursLater * kHour);
        EventRecorder<CrossDayLoginEvent> crossings;
        State().Ready();

        const bool crossed = launch.daysCrossed > 0;
        EXPECT_EQ(State().IsCrossDayLogin(), crossed);
        EXPECT_EQ(State().CrossDays(), launch.daysCrossed);
        EXPECT_EQ(State().LoginDays(), launch.loginDays);
        // The offline time follows the clock as it is, so it is negative when the clock went back.
        EXPECT_EQ(State().OfflineTime(), launch.hoursLater * kHour);
        EXPECT_EQ(State().GetTaskProgress(1001), crossed ? 0 : 3);
        EXPECT_EQ(State().TaskIsDone(1002), !crossed);
        // The emptied list is sent as "{}" so that the server forgets the old day as well. Without
        // a reset nothing waits, and the lookup yields an empty string.
        EXPECT_EQ(Mirror().ResetData()["doneTasks"], crossed ? "{}" : "");
        ASSERT_EQ(crossings.Count(), crossed ? 1 : 0);
        EXPECT_EQ(crossed ? crossings.Last().Days : 0, launch.daysCrossed);
    }
    // Achievements are not part of the daily reset.
    EXPECT_EQ(State().GetAchievementProgress(7), 2);
}

TEST_F(GameCommonStateTest, QuittingOnTheLoadingScreenLeavesTheNewDayForTheNextLaunch) {
    State().Ready();
    Relaunch(2 * kHour);
    // Longer than the five seconds between saves. Without Ready() the exit time must not move on
    // to the new date, or the next launch would miss the crossing.
    RunFor(6);
    Relaunch();
    State().Ready();
    EXPECT_TRUE(State().IsCrossDayLogin());
}

TEST_F(GameCommonStateTest, PlayingPastMidnightCountsAsHavingBeenThere) {
    State().SetRegTime(kFirstLaunch);
    State().Ready();
    m_pClock->Advance(2 * kHour);
    // Gives the periodic save time to store an exit time after midnight, so the next launch finds
    // no new date.
    RunFor(6);
    Relaunch();
    State().Ready();
    EXPECT_FALSE(State().IsCrossDayLogin());
    // Registration days count calendar dates, so two hours across midnight make one, whereas
    // organic days need full 24 hours.
    EXPECT_EQ(State().RegisterDays(), 1);
    EXPECT_EQ(State().CrossOrganicHours(), 2);
    EXPECT_EQ(State().CrossOrganicDays(), 0);
}

TEST_F(GameCommonStateTest, RunTimeIsSavedEveryFiveSecondsAndJoinsThePlayTimeOnce) {
    RunFor(12.5f);
    EXPECT_EQ(State().RunTime(), 12);
    Relaunch();
    // Saves fall at 5 and 10 seconds, so the last two seconds of the run are lost.
    EXPECT_EQ(State().LastRunTime(), 10);
    Relaunch();
    RunFor(1.5f);
    // The 10 saved seconds plus 1 from this run. Adding the saved run at both relaunches would
    // give 21.
    EXPECT_EQ(State().PlayTime(), 11);
}

TEST_F(GameCommonStateTest, DamagedValuesAreLoggedAndCostOnlyThemselves) {
    State().SetLevel(4);
    State().AddGold(50);
    Step();
    const std::string blob = Prefs::GetString("enc");
    for (const std::string& damaged : {blob.substr(0, 24), blob.substr(0, 7), "AAAA" + blob.substr(4), blob + "?"}) {
        Prefs::SetString("enc", damaged);
        Relaunch();
        EXPECT_NE(m_pLog.TakeProblems(), "") << damaged;
        EXPECT_EQ(State().Level(), 1);
        EXPECT_EQ(State().Exp(), 0);
    }
    // The intact entry goes back first, so that the level can show below that damage to one key
    // leaves the others alone.
    Prefs::SetString("enc", blob);

    for (const char* key : {"doingTasks", "doneAchievements", "superminer_doing_tasks", "hook_area_state"}) {
        // Cut-off JSON, an array in place of an object, and a wrong type in the second entry. The
        // last shows that a value is taken whole or not at all: the good entry "1":3 is dropped
        // with the bad one.
        for (const char* damaged : {R"({"1":3,"2)", "[1]", R"({"1":3,"2":[]})"}) {
            Prefs::SetString(key, damaged);
            Relaunch();
            // The hook state is read by its own call and not at launch, so its damage would go
            // unnoticed without this.
            State().ReadHookInfos();
            EXPECT_NE(m_pLog.TakeProblems(), "") << key << damaged;
            EXPECT_EQ(State().GetTaskProgress(1) + State().LoadSuperMinerTaskProgress(1), 0);
            EXPECT_EQ(State().Level(), 4);
            EXPECT_EQ(State().Gold(), 50);
        }
        Prefs::DeleteKey(key);
    }
}

TEST_F(GameCommonStateTest, AnExitTimeBeyondTheCalendarIsLoggedAndReplaced) {
    Prefs::SetInt("exitTime2", std::numeric_limits<int>::max());
    Relaunch();
    State().Ready();
    EXPECT_NE(m_pLog.TakeProblems(), "");
    Relaunch(2 * kHour);
    State().Ready();
    // The unusable time was replaced at the launch before, so the two hours since then cross one
    // midnight as usual.
    EXPECT_EQ(State().CrossDays(), 1);
}

TEST_F(GameCommonStateTest, TheServersCopyIsMergedIntoMemoryUpToItsFirstBadValue) {
    // An empty value counts as no value, which leaves the player new.
    MergeFromServer({{"regTime", "5"}, {"doingTasks", R"({"1001":3})"}, {"doneTasks", ""}, {"isNewer", ""}});
    EXPECT_EQ(State().RegTime(), 5);
    EXPECT_EQ(State().GetTaskProgress(1001), 3);
    EXPECT_TRUE(State().IsNewPlayer());
    MergeFromServer({{"isNewer", "0"}});
    // The server can end the newcomer state but not bring it back.
    MergeFromServer({{"isNewer", "1"}});
    EXPECT_FALSE(State().IsNewPlayer());
    // Merged values stay in memory: they are neither stored nor queued to go back to the server.
    EXPECT_FALSE(Prefs::HasKey("regTime"));
    EXPECT_EQ(Mirror().ResetData(), UserData());

    // The merge follows its own order, not the one written here: gold comes before regTime and is
    // taken, loginDay comes after the bad value and is not.
    MergeFromServer({{"regTime", "abc"}, {"loginDay", "3"}, {"gold", Masked(70)}});
    EXPECT_NE(m_pLog.TakeProblems(), "");
    EXPECT_EQ(State().RegTime(), 5);
    EXPECT_EQ(State().LoginDays(), 0);
    EXPECT_EQ(State().Gold(), 70);
}

} // namespace
} // namespace qv
