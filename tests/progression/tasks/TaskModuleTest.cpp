/*
 * Follows daily tasks from trigger to claim: progress, the completion event, what a relaunch
 * keeps, and the draw of a reward by weight. Triggers enter through the condition system, and the
 * module's getters and an event recorder show the outcome. EnterGame starts the module before the
 * state loads and then fires the enter event; calling it again acts as a relaunch.
 */
#include "progression/tasks/TaskModule.h"

#include "events/ProgressionEvents.h"
#include "progression/conditions/ConditionSystem.h"
#include "support/game/GameTest.h"
#include "support/game/LoadGameState.h"
#include "support/host/EventRecorder.h"

#include <set>

namespace qv {
namespace {

// Task 1 has type 2001, which moves when another task completes, so the tests never trigger it
// directly. Tasks 2 and 3 need 3 and 1 triggers of their own types.
constexpr char kTasks[] = R"(
    <Row dailytask_id="1" dailytask_type="2001" dailytask_name="all" dailytask_require="2"
         dailytask_rewardtype="2001" dailytask_rewardnumber="1" dailytask_rewardprob="1"/>
    <Row dailytask_id="2" dailytask_type="2007" dailytask_name="{0} levels" dailytask_require="3"
         dailytask_rewardtype="2001,3001" dailytask_rewardnumber="1" dailytask_rewardprob="1"/>
    <Row dailytask_id="3" dailytask_type="2002" dailytask_name="missile" dailytask_require="1"
         dailytask_rewardtype="2001" dailytask_rewardnumber="1" dailytask_rewardprob="1"/>)";

class TaskModuleTest : public GameTest {
protected:
    TaskModuleTest() { EnterGame(); }

    void EnterGame() {
        BootWithTables({{"dailytask_config", kTasks}});
        StartHost<TaskModule>();
        LoadGameState();
        Events<EnterGameEvent>::Fire();
    }

    static TaskModule& Tasks() { return *GameApp::GetModule<TaskModule>(); }
    static int Progress(int taskId) { return Tasks().GetTask(taskId)->CurrentValue(); }
    static void Trigger(int type, int times) {
        for (int i = 0; i < times; ++i)
            ConditionSystem::Instance().Trigger(type, 0, 1);
    }
};

TEST_F(TaskModuleTest, ATaskCompletesOnceAndTheHeaderCountsAllButItself) {
    EventRecorder<TaskCompletedEvent> completed;
    Trigger(2007, 2);
    EXPECT_EQ(completed.Count(), 0);

    // Five triggers in all against a requirement of 3: the event fires once and progress stops at
    // 3.
    Trigger(2007, 3);
    EXPECT_EQ(completed.Count(), 1);
    // The event carries the raw description, while GetTaskText puts the requirement in place of
    // {0}.
    EXPECT_EQ(completed.Last().TaskDesc, "{0} levels");
    EXPECT_EQ(Tasks().GetTaskText(2), "3 levels");
    EXPECT_EQ(Progress(2), 3);
    EXPECT_EQ(Progress(1), 1);

    // Completing task 3 takes the header from 1 to its required 2, so all three tasks now have a
    // reward to claim.
    Trigger(2002, 1);
    EXPECT_EQ(Progress(1), 2);
    EXPECT_EQ(Tasks().GetRewardAbleCount(), 3);
}

TEST_F(TaskModuleTest, ProgressAndClaimsOutlastARestart) {
    Trigger(2007, 2);
    EXPECT_FALSE(Tasks().ReciveReward(2, 0));
    EXPECT_FALSE(Tasks().ReciveReward(99, 0));

    EnterGame();
    Trigger(2007, 1);
    // The task reached 2 + 1 = 3 before this relaunch, so the trigger after it must add nothing.
    EnterGame();
    Trigger(2007, 1);
    EXPECT_EQ(Progress(2), 3) << "a task that loads as completed counts no further";
    EXPECT_EQ(Progress(1), 1);
    EXPECT_TRUE(Tasks().ReciveReward(2, 0));

    EnterGame();
    EXPECT_FALSE(Tasks().ReciveReward(2, 0));
    EXPECT_EQ(Tasks().GetTaskCompleteCount(), 1);
    EXPECT_EQ(Tasks().GetRewardAbleCount(), 0);
}

TEST_F(TaskModuleTest, EnteringTheGameAgainCountsNothingTwice) {
    // The trigger between exit and entry must be lost. After the second entry one completed task
    // must move the header by 1, where a handler subscribed twice would move it by 2.
    Events<ExitGameEvent>::Fire();
    Trigger(2007, 1);
    Events<EnterGameEvent>::Fire();
    Trigger(2002, 1);
    EXPECT_EQ(Progress(2), 0);
    EXPECT_EQ(Progress(1), 1);
}

TEST_F(TaskModuleTest, EveryRewardWithAWeightCanWinAndNoOther) {
    const auto winners = [](const std::vector<DailyTaskRewardInfo>& candidates) {
        std::set<int> ids;
        // With two equal weights, the chance that 100 independent draws all give the same reward
        // is 1 in 2^99.
        for (int draw = 0; draw < 100; ++draw)
            ids.insert(TaskModule::PickByWeight(candidates).rewardid);
        return ids;
    };
    EXPECT_EQ(winners({{1, 1, 1}, {2, 1, 1}}), (std::set{1, 2}));
    EXPECT_EQ(winners({{1, 1, 0}, {2, 1, 2}, {3, 1, 0}}), (std::set{2}));
    // When no candidate has a weight, the first one is given.
    EXPECT_EQ(winners({{1, 1, 0}, {2, 1, 0}}), (std::set{1}));
}

} // namespace
} // namespace qv
