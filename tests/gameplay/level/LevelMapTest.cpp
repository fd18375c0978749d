/*
 * Follows a level's map from catches to completion: the gold each item brings, the extra targets,
 * refilling, and the step to the next level. Most tests enter a level made up of a few fields,
 * place items and collect them. The order of events matters as much as their number, so a trace
 * records their names while recorders keep their contents.
 */
#include "data/state/GameState.h"
#include "events/LevelEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "support/game/LevelTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

using LevelMapTest = LevelTest;

TEST_F(LevelMapTest, EachTypeOfItemAddsItsOwnGoldToTheLevelAndNoneToThePlayer) {
    const auto map = EnterCustomLevel({.level_target = 100'000});
    // A chest ignores the row's gold and counts what it draws: "1;1,1,25.9" draws reward 1 with
    // 25.9, which is cut to 25, while reward 3 adds no gold.
    const struct {
        int kind;
        const char* data;
        int gold;
    } cases[] = {
        {kSmallGold, "", 7}, {kMole, "", 7}, {kRedPacket, "", 0}, {kChest, "1;1,1,25.9", 25}, {kChest, "1;3,1,25", 0}};
    for (const auto& expected : cases) {
        const auto row = Item(expected.kind);
        row->bury_gold = 7;
        row->bury_data = expected.data;
        const int before = map->GetCollectGold();
        Collect(Place(row));
        EXPECT_EQ(map->GetCollectGold() - before, expected.gold) << row->bury_icon << " " << expected.data;
    }
    // Gives a delayed payment to the player time to show up.
    RunFor(5);
    EXPECT_EQ(GameState::Instance().Gold(), 0);
}

TEST_F(LevelMapTest, ItIsCompletedOnceByItsGoldAndItsExtraTargetsTogether) {
    const auto map = EnterCustomLevel({.level_target = 50, .extarTagetInfos = {{kRock, 2}}});
    // Stays uncollected, so the map does not run empty between the catches below.
    Place(Item(kSmallGold));
    Trace trace;
    trace.Watch<LevelTargetCompletedEvent, CollectBuryItemEvent>();
    EventRecorder<LevelTargetChangeEvent> progress;

    Collect(Place(Item(kLargeGold)));
    Collect(Place(Item(kRock)));
    // One rock of two is missing, so the level is not completed and may not be left.
    EXPECT_FALSE(map->ForwardLevel());
    EXPECT_EQ(trace.Take(), "CollectBuryItemEvent CollectBuryItemEvent");

    Collect(Place(Item(kRock)));
    Collect(Place(Item(kRock)));
    // Completion is announced before the collection that brought it about, and the third rock does
    // not announce it again.
    EXPECT_EQ(trace.Take(), "LevelTargetCompletedEvent CollectBuryItemEvent CollectBuryItemEvent");
    EXPECT_EQ(progress.Count(), 3);
    EXPECT_EQ(progress.Last().BuryId, kRock);
    EXPECT_EQ(progress.Last().Num, 2);
    EXPECT_EQ(GameState::Instance().TotalCompletedLevels(), 1);

    EXPECT_TRUE(map->ForwardLevel());
    // The level has already been left, so a second call must not skip 1002.
    EXPECT_FALSE(map->ForwardLevel());
    EXPECT_EQ(Levels().MapLevelId(), 1002);
}

TEST_F(LevelMapTest, ItIsRefilledUntilItIsCompleted) {
    // The target is worth two large golds, while the level data lists a single item.
    const auto map = EnterCustomLevel({.level_target = Item(kLargeGold)->bury_gold * 2, .level_data = "103,1"});
    EventRecorder<LevelCleanupEvent> cleanups;

    // The map runs empty three times. The explosion brings no gold and the first catch only half
    // the target, so both are followed by a refill; the second catch completes the level and
    // leaves the map empty.
    map->OnBlowUphBuridItem(DepthScene().GetBuried(kLargeGold)->Owner());
    Collect(DepthScene().GetBuried(kLargeGold));
    EXPECT_EQ(map->GetActorNums(), 1);
    EXPECT_FALSE(map->IsCompleted());

    Collect(DepthScene().GetBuried(kLargeGold));
    EXPECT_TRUE(map->IsCompleted());
    EXPECT_EQ(map->GetActorNums(), 0);
    EXPECT_EQ(cleanups.Count(), 3);
}

TEST_F(LevelMapTest, AListenerMayEndTheLevelInTheMiddleOfACatch) {
    EnterCustomLevel({.level_target = 1000});
    // The move replaces the current map while the catch is still being handled.
    Events<CollectBuryItemEvent>::Register([](const auto&) { Levels().MoveTo(1001); });

    Collect(Place(Item(kRock)));
    Step();
    // The scene may hold only what the current map counts; a leftover of the old level would make
    // the two numbers differ.
    EXPECT_EQ(std::ssize(DepthScene().QueryBuriedItems(Vec2{}, 5000, 0)), Map()->GetActorNums());
    EXPECT_GT(Map()->GetActorNums(), 0);
}

TEST_F(LevelMapTest, AnItemThatCannotBeBuiltIsLoggedAndTheRestArePlaced) {
    const auto map = EnterCustomLevel({.level_data = "999,1;101,1"});
    EXPECT_TRUE(m_pLog.TakeProblem("unknown buried item 999"));

    const auto noTemplate = Item(kRock);
    noTemplate->bury_id = 999;
    const auto noView = Item(kRock);
    noView->bury_type = 9;
    // The good row stands last, so it is placed only if the two failures before it do not end the
    // loop. With the 101 of the level data that makes two actors.
    EXPECT_EQ(map->BuriedItemGenerator({noTemplate, noView, Item(kRock)}), 1);
    EXPECT_TRUE(m_pLog.TakeProblem("Generate buried failed(level:1001 buriedasset:1000 buried:999"));
    EXPECT_EQ(map->GetActorNums(), 2);
}

TEST_F(LevelMapTest, ATransitionalLevelIsCompletedByEnteringIt) {
    const int type = static_cast<int>(ELevelType::TRANSITIONAL);
    EXPECT_TRUE(EnterCustomLevel({.level_type = type, .level_target = 500})->IsCompleted());
}

} // namespace
} // namespace qv
