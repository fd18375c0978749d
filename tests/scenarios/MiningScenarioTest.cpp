/*
 * Throws the hook in the running game and checks what the map, the machine and the balance make of
 * it. Single throws are aimed by waiting until the rope hangs straight down, and FinishThrow then
 * waits for the machine to come to rest. Whole levels are left to the autoplay command, whose
 * reply names the level reached.
 */
#include "core/events/Events.h"
#include "core/host/Singleton.h"
#include "data/state/GameState.h"
#include "engine/render/Camera.h"
#include "events/LevelEvents.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "gameplay/machine/MachineController.h"
#include "gameplay/machine/RopeController.h"
#include "scenarios/Scenario.h"

namespace qv {
namespace {

class MiningScenario : public Scenario {
protected:
    static MachineController& Machine() { return *Global<MachineController>::Value(); }

    void ThrowStraightDown() {
        // The rope swings, so the tap waits until it is within one degree or so of vertical. That
        // makes the throw hit the same spot each time.
        ASSERT_TRUE(Game().StepUntil([] { return std::abs(Machine().Rope()->GetRotationAngle()) < 1; }, 10));
        Game().Tap(Camera::MainView().WorldToScreen({0, -200}));
    }

    void FinishThrow() {
        // Checked first, because the wait below would end at once if the throw had never started.
        ASSERT_TRUE(Machine().IsWorking());
        ASSERT_TRUE(Game().StepUntil([] { return !Machine().IsWorking(); }, 30));
    }
};

TEST_F(MiningScenario, EachLevelPaysItsGoldOnceAtItsEnd) {
    EnterLevel(1005);
    const int before = GameState::Instance().Gold();
    int collected = 0;
    // The handler keeps its own level number, reading 1005 at the first move and 1006 at the
    // second. It adds up what each map collected, for comparison with the balance.
    Events<LevelDepthMoveStartEvent>::Register([&collected, level = 1005](const LevelDepthMoveStartEvent&) mutable {
        collected += LevelSceneManager::Instance()->GetLevelMap(level++)->GetCollectGold();
    });
    EXPECT_EQ(Play("autoplay 2"), R"({"ok":true,"level":1007})");
    EXPECT_GT(collected, 0);
    EXPECT_EQ(GameState::Instance().Gold(), before + collected);
}

TEST_F(MiningScenario, PlayGoesOnPastTheTablesEndOnATallScreen) {
    // The size must be set before EnterLevel starts the game.
    options.size = PixelSize{486, 1080};
    EnterLevel(1080);
    EXPECT_EQ(Play("autoplay 2"), R"({"ok":true,"level":1082})");
    Play("run 11");
    // The level reached has to survive a restart as well.
    EnterGame();
    EXPECT_EQ(Play("autoplay 0"), R"({"ok":true,"level":1082})");
}

TEST_F(MiningScenario, AMineTakesItsNeighboursAndPaysNothing) {
    EnterLevel(1008);
    const std::shared_ptr<LevelMap> map = LevelSceneManager::Instance()->GetLevelMap(1008);
    const int items = map->GetActorNums();
    ThrowStraightDown();
    FinishThrow();
    // One throw removes four items, and none of them adds gold.
    EXPECT_EQ(map->GetActorNums(), items - 4);
    EXPECT_EQ(map->GetCollectGold(), 0);
}

TEST_F(MiningScenario, AMachineWithoutEnergyIsRepairedForAVideoAndThenThrows) {
    EnterLevel(1005);
    GameState& player = GameState::Instance();
    // Taking away exactly what is left brings the energy to zero.
    player.DecMachineHP(player.MachineHP());
    ThrowStraightDown();
    Play("until DamageView\nrun 0.6\ntap DamageView/Bg/CloseButton\ngone DamageView");
    EXPECT_FALSE(Machine().IsWorking());

    ThrowStraightDown();
    Play("until DamageView\nrun 0.6\ntap ShowAdButton\nuntil TestAds/FullScreen\ngone TestAds/FullScreen");
    // No new tap is made here: the throw that was held up has to start by itself after the video.
    ASSERT_TRUE(Game().StepUntil([] { return Machine().IsWorking(); }, 5));
    EXPECT_GT(player.MachineHP(), 0);
    FinishThrow();
}

} // namespace
} // namespace qv
