/*
 * Drives achievements through condition triggers and checks their progress, their claims and which
 * member a family shows. The fixture's constructor enters the game for each test, and calling
 * EnterGame again acts as a relaunch that keeps saved progress and claims.
 */
#include "progression/tasks/AchieveModule.h"

#include "core/events/CoreEvents.h"
#include "core/events/Events.h"
#include "progression/conditions/ConditionSystem.h"
#include "support/game/GameTest.h"
#include "support/game/LoadGameState.h"

namespace qv {
namespace {

// Row 12 stands before 11, so showing 11 first cannot come from the order of the table. Family 1
// shares type 2007, so one trigger moves all three members.
constexpr char kAchieves[] = R"(
    <Row ach_id="12" ach_big_id="1" ach_type="2007" ach_num="2"/>
    <Row ach_id="11" ach_big_id="1" ach_type="2007" ach_num="1"/>
    <Row ach_id="13" ach_big_id="1" ach_type="2007" ach_num="5"/>
    <Row ach_id="21" ach_big_id="2" ach_type="2002" ach_num="1"/>)";

class AchieveModuleTest : public GameTest {
protected:
    AchieveModuleTest() { EnterGame(); }

    /// In the launch's order: the modules start before the state is read.
    void EnterGame() {
        BootWithTables({{"achieve_config", kAchieves}});
        StartHost<AchieveModule>();
        LoadGameState();
        Events<EnterGameEvent>::Fire();
    }

    static AchieveModule& Achieves() { return *GameApp::GetModule<AchieveModule>(); }
    static void Trigger(int type, int value) { ConditionSystem::Instance().Trigger(type, 0, value); }
};

TEST_F(AchieveModuleTest, ProgressAddsUpAcrossLaunches) {
    Trigger(2007, 1);
    Trigger(2007, 2);
    EXPECT_EQ(GameState::Instance().GetAchievementProgress(11), 3) << "it counts on until it is claimed";
    EXPECT_TRUE(Achieves().ReciveReward(11));

    EnterGame();
    Trigger(2007, 1);
    // 3 from before the relaunch plus 1 makes 4, so claiming 11 used nothing up. That reaches the
    // 2 of achievement 12 but not the 5 of 13.
    EXPECT_EQ(Achieves().GetAchieve(13)->CurrentValue(), 4);
    EXPECT_TRUE(Achieves().GetAchieve(12)->IsRewardAble());
    EXPECT_FALSE(Achieves().ReciveReward(11));
    EXPECT_FALSE(Achieves().ReciveReward(13));
}

TEST_F(AchieveModuleTest, AFamilyCountsOnceAndShowsItsLowestUnclaimedMember) {
    Trigger(2007, 5);
    Trigger(2002, 1);
    // All four achievements are reached, yet each family counts only once.
    EXPECT_EQ(Achieves().GetRewardAbleCount(), 2);

    for (const int id : {11, 12, 13}) {
        EXPECT_EQ(Achieves().GetShowAbleAchieve(1)->AchId(), id);
        EXPECT_TRUE(Achieves().ReciveReward(id));
    }
    // Once the whole family is claimed its last member stays on show, and only family 2 still
    // counts.
    EXPECT_EQ(Achieves().GetShowAbleAchieve(1)->AchId(), 13);
    EXPECT_EQ(Achieves().GetRewardAbleCount(), 1);
    EXPECT_FALSE(Achieves().GetShowAbleAchieve(3));
}

} // namespace
} // namespace qv
