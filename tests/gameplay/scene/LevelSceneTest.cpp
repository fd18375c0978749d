/*
 * Runs the level scene's scroll and checks its speed, its end, its callbacks, the ground it shows
 * and where items and clicks land. Tests that need their own scroll speeds or offset write them to
 * the shared game configuration before entering the game. Depth is counted in units, and a stratum
 * is 300 of them high, so a depth divided by 300 gives the stratum's index.
 */
#include "data/state/GameState.h"
#include "engine/base/Screen.h"
#include "engine/canvas/Button.h"
#include "events/LevelEvents.h"
#include "gameplay/actors/ActorComponents.h"
#include "gameplay/scene/LevelTerrain.h"
#include "support/game/LevelTest.h"
#include "support/host/EventRecorder.h"

namespace qv {
namespace {

class LevelSceneTest : public LevelTest {
protected:
    /// Units a second, and units.
    static void SetScroll(float startSpeed, float speed, float ramp) {
        GameConfiguration& config = GameConfiguration::Instance();
        config.MAP_SCROLL_START_UNIT_SPEED = startSpeed;
        config.MAP_SCROLL_UNIT_SPEED = speed;
        config.MAP_SCROLL_ACCELERATE_UNIT_DIS = ramp;
    }

    static const SceneObject& Tiles() { return *DepthScene().Object().Find("Layers/Terrains"); }

    /// The sprite of the topmost tile at that height of the world; empty over a gap.
    static std::string GroundAt(float y) {
        // Later children overwrite the name, so the last active tile that covers the height wins.
        std::string name;
        for (const auto& tile : Tiles().Children()) {
            if (tile->ActiveSelf() && tile->WorldBounds().Contains({0, y}))
                name = tile->Get<Image>()->GetSprite()->Name();
        }
        return name;
    }
};

TEST_F(LevelSceneTest, TheScrollSpeedsUpCruisesBrakesAndLandsExactly) {
    // Going from 150 to 600 a second over 3000 units averages 375, which takes 8 seconds. Half way
    // in time the distance is 150 * 4 + 56.25 * 16 / 2 = 1050. The middle 3025 units at 600 take
    // about 5 seconds, and braking mirrors the start.
    SetScroll(150, 600, 3000);
    EnterGame();
    LevelScene& scene = DepthScene();
    const int base = scene.GetDepth();
    EventRecorder<LevelDepthMoveEndEvent> ends;
    EventRecorder<LevelDepthChangedEvent> depths;
    scene.MoveToDepth(base + 9025, nullptr);

    // Eight seconds for each ramp, and five between them.
    for (const auto& [seconds, depth] : {std::pair{4.f, 1050}, {4.f, 3000}, {5.f, 6000}, {4.f, 7950}}) {
        RunFor(seconds);
        EXPECT_NEAR(scene.GetDepth() - base, depth, 25);
    }
    // The whole way takes about 21.04 seconds; 17 have passed, so 4.1 more are just enough.
    RunFor(4.1f);
    EXPECT_FALSE(scene.IsMoving());
    EXPECT_EQ(scene.GetDepth(), base + 9025);
    EXPECT_EQ(scene.Object().Find("Layers")->AnchoredPosition().y, 9025);
    // Events count strata, not units: 9025 / 300 is 30 in whole numbers.
    EXPECT_EQ(ends.Last().moveDepth, 30);
    EXPECT_EQ(depths.Last().Depth, base / 300 + 30);
}

TEST_F(LevelSceneTest, TheScrollWaitsForTheMachineAndNeverTurnsBack) {
    SetScroll(600, 600, 300);
    EnterGame();
    LevelScene& scene = DepthScene();
    const int base = scene.GetDepth();
    Trace trace;
    scene.MoveToDepth(base + 900, trace.Adds("deep"));
    // The shallower target does not replace the deeper one. Its callback comes even though the
    // paused machine keeps the scene where it is, while "deep" waits for the arrival.
    scene.MoveToDepth(base + 100, trace.Adds("shallow"));
    GameState::Instance().PauseMachine();
    RunFor(5);
    EXPECT_EQ(scene.GetDepth(), base);
    EXPECT_EQ(trace.Take(), "shallow");

    GameState::Instance().ResumeMachine();
    RunFor(1.1f);
    EXPECT_EQ(scene.GetDepth(), base + 900);
    EXPECT_EQ(trace.Take(), "deep");
}

TEST_F(LevelSceneTest, AFewTilesCoverATallScreenWithTheRightStratumAllTheWayDown) {
    Screen::SetSize(360, 840);
    SetScroll(6000, 6001, 300);
    EnterGame();
    // The way leads through hundreds of strata, so a tile kept for each would far exceed the limit
    // of 6 checked at the end.
    DepthScene().MoveToDepth(800 * 300, nullptr);

    const Rect screen = Screen::CanvasRect();
    for (; DepthScene().IsMoving(); Step(2)) {
        // Probes just under the top edge, 1000 units down and just above the bottom edge, so a gap
        // at either end of the tall screen would show.
        for (const float below : {5.f, 1000.f, screen.height - 5}) {
            const int depth = DepthScene().GetDepth() + static_cast<int>(below);
            // Depths are cut to whole units, so next to a border the tile found may belong to the
            // neighbouring stratum. 598 and 601 are skipped, while 650 is checked against stratum
            // 2.
            if (depth % 300 < 2 || depth % 300 > 297)
                continue;
            const auto band = Table<SceneCfgLoader>().GetScene(depth / 300);
            ASSERT_EQ(GroundAt(screen.Max().y - below), band->scene_scene_bg) << depth;
        }
    }
    EXPECT_LE(Tiles().ChildCount(), 6);
}

TEST_F(LevelSceneTest, ItemsArriveAtTheSamePlaceBelowTheMachineOnAnyScreen) {
    Screen::SetSize(1080, 2400);
    GameConfiguration::Instance().BURIED_OFFSET = -240;
    EnterGame(1002);
    Levels().ForwardLevel();
    ASSERT_TRUE(StepUntil([] { return !DepthScene().IsMoving(); }));

    const Handle<BuriedItem> item = DepthScene().GetBuried(kLargeGold);
    // The item's place relative to the point 800 below the origin must be kept around (0, 160) in
    // the world. An item buried at (50, -1000) is 200 below that point and belongs at (50, -40).
    const Vec2 fromHook = item->OwnerComponent<ActorBuriedComponent>()->GetBuryPos() - Vec2{0, -800};
    EXPECT_EQ(item->Object().Position().XY(), (Vec2{0, 160} + fromHook));
}

TEST_F(LevelSceneTest, APressOnAPermeableCoverClicksTheItemUnderIt) {
    EnterGame();
    Trace trace;
    const Handle<SceneObject> item = &DepthScene().GetBuried(kLargeGold)->Object();
    item->Add<Button>()->onClick.Add(trace.Adds("item"));
    // The cover is drawn above the game, and both of its images take raycasts, so the tap meets
    // the pane before the item. The item's button can hear of it only if the pane passes the click
    // on.
    Spawn(R"(node Cover size=4000
    Canvas sortingOrder=1000
    Image raycastTarget=true
    node Pane stretch=0
        Image raycastTarget=true
        EventPermeate IsPermeate=true)");
    RunFor(0.6f);

    Tap(item);
    EXPECT_EQ(trace.Take(), "item");
}

} // namespace
} // namespace qv
