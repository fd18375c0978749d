/*
 * Checks how the player's state is changed, announced, saved and merged with the server's copy.
 * The fixture loads a first launch; a test then changes GameState and looks at the events it
 * fires, at the stored Prefs, or at the pending changes that the mirror reports through ResetData.
 * Relaunch loads the state in a new run, so what is read after it must have been saved. Server
 * data takes the opposite way, in through MergeFromServer. An event recorder has to exist before
 * the call it observes.
 */
#include "StateTest.h"
#include "data/tables/GameConfiguration.h"
#include "events/AdEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "events/ProgressionEvents.h"

namespace qv {
namespace {

using GameStateTest = StateTest;

TEST_F(GameStateTest, EachNumberIsAnnouncedSavedUnderItsKeyAndReadInTheNextRun) {
    struct Number {
        std::string key;
        void (GameState::*set)(int);
        int (GameState::*get)() const;
        // Empty where none of the watched events may fire.
        std::string event;
        // Whether the change must also be pending in the mirror, as text under the same key.
        bool mirrored = false;
        // Whether a smaller value is ignored: after 5, setting 3 leaves 5.
        bool onlyGrows = false;
    };
    using S = GameState;
    const Number numbers[] = {
        {"map_level", &S::SetMapLevel, &S::MapLevel, "", true},
        {"machine_fixtime", &S::SetMachineFixTime, &S::MachineFixTime, ""},
        {"detonator_num", &S::SetDetonatorNum, &S::DetonatorNum, "DataDetonatorNumChangedEvent"},
        {"medicine_num", &S::SetMedicineNum, &S::MedicineNum, "DataMedicineNumChangedEvent"},
        {"lock_pos_prop_num", &S::SetLockPosPropNum, &S::LockPosPropNum, "DataLockPosPropNumChangedEvent"},
        {"use_strenth_times", &S::SetUseStrengthTimes, &S::UseStrengthTimes, "UseStrengthTimesEvent", true, true},
        {"use_missle_times", &S::SetUseMissleTimes, &S::UseMissleTimes, "UseMissleTimesEvent", true, true},
        {"use_super_strike_times", &S::SetUseSuperStrikeTimes, &S::UseSuperStrikeTimes, "UseSuperStrikeEvent", true,
         true},
        {"complete_levels", &S::SetTotalCompletedLevels, &S::TotalCompletedLevels, "CompletedLevelTimesEvent", true,
         true},
        {"share_game_times", &S::SetShareGameTimes, &S::ShareGameTimes, "ShareGameTimesEvent", true, true},
        {"redpacket_lottery_times", &S::SetRedPacketLotteryTimes, &S::RedPacketLotteryTimes,
         "RedpacketLotteryTimesEvent", true},
    };
    for (const Number& number : numbers) {
        SCOPED_TRACE(number.key);
        Trace trace;
        trace.Watch<DataDetonatorNumChangedEvent, DataMedicineNumChangedEvent, DataLockPosPropNumChangedEvent,
                    UseStrengthTimesEvent, UseMissleTimesEvent, UseSuperStrikeEvent, CompletedLevelTimesEvent,
                    ShareGameTimesEvent, RedpacketLotteryTimesEvent>();
        (State().*number.set)(5);
        (State().*number.set)(5);
        // The number was set to 5 twice, yet its event may appear only once: setting the value it
        // already has announces nothing.
        EXPECT_EQ(trace.Take(), number.event);
        EXPECT_EQ(Prefs::GetInt(number.key), 5);
        EXPECT_EQ(Mirror().ResetData(), (number.mirrored ? UserData{{number.key, "5"}} : UserData()));

        (State().*number.set)(3);
        // Whether the 3 was saved or refused shows in a new run. The relaunch also has to drop the
        // mirror's pending 3, or the next entry would find a foreign key in its expected data.
        Relaunch();
        EXPECT_EQ((State().*number.get)(), number.onlyGrows ? 5 : 3);
    }
}

TEST_F(GameStateTest, TheOtherValuesAreReadInTheNextRunToo) {
    State().AddGold(300);
    State().DecGold(250);
    State().SetMachinePower(7);
    State().AddMachineHP(7.5f);
    State().SetMachineStretchSpeed(410);
    State().SetMachineStretchLength(1250);
    State().SetSuperMinerPoints(40);
    State().SaveSuperMinerTaskProgress(11, 2);
    State().SaveSuperMinerTaskProgress(12, 6);
    // Finishing task 12 clears its progress, so its 6 reads back as 0, while the unfinished task
    // 11 keeps its 2.
    State().SetSuperMinerTaskDone(12);
    State().SaveUploadDaysTasksDone(3);
    State().SetLotteryXvalue(0.7f);
    State().SetLotteryYvalue(0.2f);
    State().SetMediaSource("poster");
    // Both flags latch: the last false does not undo the true before it.
    for (const bool flag : {false, true, false}) {
        State().SetAgreePolicy(flag);
        State().SetNewerRedpacket(flag);
    }

    Relaunch();
    // 300 earned less 250 spent leaves 50, and spending does not lower the accumulated 300.
    EXPECT_EQ(State().Gold(), 50);
    EXPECT_EQ(State().AccGold(), 300);
    EXPECT_EQ(State().MachinePower(), 7);
    EXPECT_EQ(State().MachineHP(), 7.5f);
    EXPECT_EQ(State().MachineStretchSpeed(), 410);
    EXPECT_EQ(State().MachineStretchLength(), 1250);
    EXPECT_EQ(State().SuperMinerPoints(), 40);
    EXPECT_EQ(State().LoadSuperMinerTaskProgress(11), 2);
    EXPECT_EQ(State().LoadSuperMinerTaskProgress(12), 0);
    EXPECT_TRUE(State().IsSuperMinerTaskDone(12));
    EXPECT_TRUE(State().HasDaysUploaded(3));
    EXPECT_EQ(State().MediaSource(), "poster");
    EXPECT_TRUE(State().AgreePolicy());
    EXPECT_TRUE(State().NewerRedpacket());
    // X accepts a plain 0, and setting it leaves Y at the 0.2 saved in the earlier run.
    State().SetLotteryXvalue(0);
    EXPECT_EQ(State().LotteryXvalue(), 0);
    EXPECT_EQ(State().LotteryYvalue(), 0.2f);
}

TEST_F(GameStateTest, DefaultsFollowAConfigurationThatWasLoadedAfterTheStateWasMade) {
    // The fixture has already made and loaded the state, so these constants can reach it only
    // through another Load. Neither value has been saved yet, which is why Load falls back on
    // them.
    GameConfiguration::Instance().ENTRY_MAP_ID = 2001;
    GameConfiguration::Instance().MACHINE_FORCE_DEF_VALUE = 80;
    State().Load();
    EXPECT_EQ(State().MapLevel(), 2001);
    EXPECT_EQ(State().MachineForceValue(), 80);
}

TEST_F(GameStateTest, GoldIsKeptMaskedAndNeitherOverdrawnNorOverflowed) {
    State().AddGold(300);
    // Setting the gold is not earning it: the balance drops to 50 while the accumulated total
    // stays at 300.
    State().SetGold(50);
    EventRecorder<DataGoldChangedEvent> gold;
    EventRecorder<DataAccGoldChangedEvent> earned;
    EXPECT_EQ(State().AddGold(100), 100);
    EXPECT_EQ(std::pair(gold.Last().OrigValue, gold.Last().NewValue), std::pair(50, 150));
    EXPECT_EQ(std::pair(earned.Last().OrigValue, earned.Last().NewValue), std::pair(300, 400));
    // The mirror and Prefs both hold the encoded number, not the plain 150 or 400. Several changes
    // of one key are reported once, with the last value.
    EXPECT_EQ(Mirror().ResetData(), (UserData{{"gold", Masked(150)}, {"acc_gold", Masked(400)}}));
    EXPECT_EQ(std::to_string(Prefs::GetInt("gold")), Masked(150));

    // Spending is cut to what is there, and the result tells how much was taken: 150 of the 180
    // asked for.
    EXPECT_EQ(State().DecGold(180), 150);
    EXPECT_EQ(State().Gold(), 0);
    // The total already stands at 400, so adding the largest int would overflow; it stops at the
    // maximum instead.
    State().AddGold(std::numeric_limits<int>::max());
    EXPECT_EQ(State().AccGold(), std::numeric_limits<int>::max());
}

TEST_F(GameStateTest, BoundedValuesStayInTheirBounds) {
    State().SetDetonatorNum(2);
    State().SetDetonatorNum(-3);
    EXPECT_EQ(State().DetonatorNum(), 0);

    State().SetMachineMaxPower(7);
    // Ten more is cut to the maximum of 7, and 7 - 12 to 0. Both calls return the resulting power,
    // unlike DecGold, which returns the amount taken.
    EXPECT_EQ(State().AddMachinePower(10), 7);
    EXPECT_EQ(State().DecMachinePower(12), 0);

    State().SetMachineMaxHP(10);
    State().AddMachineHP(10);
    EventRecorder<DataMachineHPChangedEvent> energy;
    EXPECT_EQ(State().AddMachineHP(5), 10);
    EXPECT_EQ(std::pair(energy.Last().OrigValue, energy.Last().NewValue), std::pair(10.f, 10.f));
    // The preference holds the uncut sum 10 + 5 = 15, while the result and the event stop at the
    // maximum of 10. Taking 11 then ends at 0, so it counts from 10; from 15 it would leave 4.
    EXPECT_EQ(Prefs::GetFloat("machine_hp"), 15);
    EXPECT_EQ(State().DecMachineHP(11), 0);

    EventRecorder<MoveDownDepthEvent> depths;
    State().SetMapDepth(3);
    // The depth only grows: 2 after 3 changes nothing and fires no second event. It is also not
    // written to Prefs.
    State().SetMapDepth(2);
    EXPECT_EQ(State().MapDepth(), 3);
    EXPECT_EQ(depths.Count(), 1);
    EXPECT_FALSE(Prefs::HasKey("level_depth"));

    EventRecorder<AFStatusChangeEvent> statuses;
    State().SetOrganicStatus(false);
    // Once false, the status stays false, even though the last event says true.
    State().SetOrganicStatus(true);
    EXPECT_FALSE(State().OrganicStatus());
    EXPECT_TRUE(statuses.Last().isorigonic);
}

TEST_F(GameStateTest, ADispatchRecordStartsWithoutACountAndOutlivesTheRun) {
    State().SaveHookLevel(2, 4);
    // A record made by its level alone answers -1 for the count, which tells "never counted" from
    // a count of 0.
    EXPECT_EQ(State().GetHookCount(2), -1);
    State().SaveHookCount(2, 3);
    // 5,000,000,000 does not fit in 32 bits, so the time must stay 64 bits wide through the JSON
    // text and back. Cutting 60 from it gives 4,999,999,940.
    State().SaveHookDispatchStartTime(2, 5'000'000'000, 1);
    State().CutHookDispatchStartTime(2, 60);
    // Area 9 has no record, and neither call may create one: the saved text below holds area 2
    // alone.
    State().CutHookDispatchStartTime(9, 60);
    State().ResetHookDispatchStartTime(9);
    EXPECT_EQ(Prefs::GetString("hook_area_state"),
              R"({"2":{"hookarea":2,"hooklevel":4,"hookcount":3,"dispatchstarttime":4999999940,"dispatchlevel":1}})");

    Relaunch();
    State().ReadHookInfos();
    EXPECT_EQ(State().GetHookDispatchStartTime(2), 4'999'999'940);
    State().ResetHookDispatchStartTime(2);
    State().CrossDayResetHookCount();

    Relaunch();
    State().ReadHookInfos();
    // Both resets outlived the run: the count is back at -1 and the start time at 0, while the
    // level keeps its 4.
    EXPECT_EQ(State().GetHookLevel(2), 4);
    EXPECT_EQ(State().GetHookCount(2), -1);
    EXPECT_EQ(State().GetHookDispatchStartTime(2), 0);
}

TEST_F(GameStateTest, TheServersGoldWinsButProgressNeverGoesBack) {
    State().AddGold(500);
    State().SetMapLevel(1005);
    State().SetSuperMinerPoints(25);
    State().SetUseMissleTimes(5);
    // Clears what the setup left pending, so that ResetData below reports the effect of the merge
    // alone.
    ConfirmMirroredChanges();

    MergeFromServer(
        {{"gold", Masked(70)}, {"map_level", "1003"}, {"superminer_points", Masked(9)}, {"use_missle_times", "3"}});
    // The gold of 70 replaces the higher 500 and counts as a change again. Level 1003, 9 points
    // and 3 uses lie below the local 1005, 25 and 5, so they are dropped.
    EXPECT_EQ(Mirror().ResetData(), (UserData{{"gold", Masked(70)}}));

    MergeFromServer({{"map_level", "1007"}, {"use_missle_times", "many"}, {"share_game_times", "2"}});
    // 1007 is ahead of 1005 and is taken. The text "many" is not a number: it is logged and leaves
    // no change.
    EXPECT_NE(m_pLog.TakeProblems(), "");
    EXPECT_EQ(Mirror().ResetData(), (UserData{{"map_level", "1007"}}));
}

TEST_F(GameStateTest, ASnapshotRestoresEveryMirroredValueOnANewDevice) {
    // The order counts: the keys are compared in sequence with the mirror's own list, so a new
    // mirrored value needs its entry here in the matching place.
    const std::pair<std::string, std::string> values[] = {
        {"regTime", "1"},
        {"loginDay", "2"},
        {"loginTimes", "3"},
        {"doneTasks", R"({"4":0})"},
        {"doingTasks", R"({"5":1})"},
        {"isNewer", "0"},
        {"newer_redpacket_get", "1"},
        {"map_level", "1006"},
        {"level_depth", "0"},
        {"acc_gold", Masked(8)},
        {"gold", Masked(7)},
        {"superminer_points", Masked(9)},
        {"superminer_doing_tasks", R"({"10":2})"},
        {"superminer_done_tasks", R"({"11":0})"},
        {"superminer_point_uploaddays", R"({"1":1})"},
        {"use_strenth_times", "12"},
        {"use_missle_times", "13"},
        {"use_super_strike_times", "14"},
        {"redpacket_lottery_times", "15"},
        {"complete_levels", "16"},
        {"share_game_times", "17"},
    };
    UserDataKeys keys;
    for (const auto& [key, text] : values)
        keys.push_back(key);
    EXPECT_EQ(Mirror().GetAllQueryKeys(), keys);

    const UserData copy(std::begin(values), std::end(values));
    // What goes in through the merge must come out of OnSaveUserData unchanged, so the reader and
    // the writer of a value have to agree on its text, masked numbers and JSON included.
    MergeFromServer(copy);
    UserData snapshot;
    State().OnSaveUserData(snapshot);
    EXPECT_EQ(snapshot, copy);

    // Finalise has to withdraw the state's keys from the mirror, leaving none to query.
    State().Finalise();
    EXPECT_EQ(Mirror().GetAllQueryKeys(), UserDataKeys());
}

} // namespace
} // namespace qv
