/*
 * Covers the change from one level to the next, which happens in two stages: the saved level and
 * the energy change at once, while the maps are swapped on screen only when the depth movement
 * ends. It also covers a second change during that movement, ids without a level, and a run
 * through the whole range of levels.
 */
#include "data/state/GameState.h"
#include "events/LevelEvents.h"
#include "gameplay/level/LevelSceneManager.h"
#include "support/game/LevelTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class LevelModuleTest : public LevelTest {
protected:
    // False if the movement has not ended within 30 seconds, so a stuck one fails the caller's
    // assertion.
    [[nodiscard]] bool Arrive() {
        return StepUntil([] { return !LevelSceneManager::Instance()->IsMoving(); }, 30);
    }
};

TEST_F(LevelModuleTest, TheNextLevelIsSavedAndFuelledAtOnceAndSwappedInOnArrival) {
    Trace trace;
    trace.Watch<EnterSceneMapEvent, ExitSceneMapEvent, LevelDepthMoveStartEvent, LevelDepthMoveEndEvent>();
    EnterGame(1004);
    EXPECT_EQ(trace.Take(), "EnterSceneMapEvent");
    GameState& state = GameState::Instance();
    // Leaves one hit point, so that the refill is visible.
    state.DecMachineHP(state.MachineHP() - 1);
    const auto left = Map();

    ASSERT_TRUE(Levels().ForwardLevel());
    EXPECT_EQ(state.MapLevel(), 1005);
    EXPECT_EQ(state.MachineHP(), Map()->GetData()->level_energy);
    EXPECT_EQ(state.MachineHPPer(), 1);
    // The old map keeps its items while it scrolls away, and is emptied on arrival.
    EXPECT_GT(left->GetActorNums(), 0);
    EXPECT_EQ(trace.Take(), "LevelDepthMoveStartEvent");

    ASSERT_TRUE(Arrive());
    EXPECT_EQ(trace.Take(), "ExitSceneMapEvent EnterSceneMapEvent LevelDepthMoveEndEvent");
    EXPECT_EQ(left->GetActorNums(), 0);
    EXPECT_FALSE(LevelSceneManager::Instance()->GetLevelMap(1004));
}

TEST_F(LevelModuleTest, OfTwoQuickForwardsOnlyTheSecondLevelComesOnScreen) {
    EnterGame(1079);
    EventRecorder<EnterSceneMapEvent> entered;
    Levels().ForwardLevel();
    // Long enough to be under way, not long enough to arrive, so 1080 is replaced before it is
    // entered.
    RunFor(1);
    Levels().ForwardLevel();
    ASSERT_TRUE(Arrive());

    ASSERT_EQ(entered.Count(), 1);
    EXPECT_EQ(entered.Last().MapId, 1081);
    EXPECT_GT(Map()->GetActorNums(), 0);
    EXPECT_EQ(std::ssize(DepthScene().QueryBuriedItems(Vec2{}, 1e6f, 0)), Map()->GetActorNums());
}

TEST_F(LevelModuleTest, AnIdWithoutALevelIsNeverTheCurrentOne) {
    EnterGame(17);
    EXPECT_TRUE(m_pLog.TakeProblem("the saved level 17 does not exist"));
    EXPECT_EQ(Map()->GetMapId(), 1001);

    // A refused move must leave the saved level as it was.
    EXPECT_FALSE(Levels().MoveTo(500));
    EXPECT_EQ(GameState::Instance().MapLevel(), 1001);
}

TEST_F(LevelModuleTest, EveryLevelFindsRoomForAllItsItems) {
    EnterGame();
    for (int id = 1002; id <= 1081; ++id) {
        // Does not wait for the arrival, so each level is generated while the previous movement
        // may still be running.
        ASSERT_TRUE(Levels().ForwardLevel());
        EXPECT_EQ(m_pLog.TakeProblems(), "") << id;
        Step();
    }
}

} // namespace
} // namespace qv
