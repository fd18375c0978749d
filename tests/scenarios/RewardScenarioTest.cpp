/*
 * Plays the pick-up of buried items and the console's level jumps in a running game entered at
 * level 1005. Collect takes an item from the tables, puts it on the current level's map as an
 * actor and collects it through the map, so energy, props and gold change the way they do in play.
 * The console test works on the text that Play hands back.
 */
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"
#include "gameplay/actors/Actor.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/level/LevelSceneManager.h"
#include "scenarios/Scenario.h"

namespace qv {
namespace {

class RewardScenario : public Scenario {
protected:
    RewardScenario() { EnterLevel(1005); }

    /// Collects an item of that kind, and waits until it has been shown. A random item draws from `draws`.
    void Collect(int kind, std::string draws = {}) {
        const auto item = ConfigManager::Get<BuriedItemCfgLoader>()->GetItemCfgByID(kind)->Clone();
        // The draws go into the clone, which keeps the table's own row as it was for the next
        // collection.
        item->bury_data = std::move(draws);
        const auto map = LevelSceneManager::Instance()->GetLevelMap(GameState::Instance().MapLevel());
        const Handle<Actor> actor = Actor::Create();
        map->InitializeBuried(actor, item, {});
        map->AddActor(actor);
        map->OnCollectBuryItem(actor, {});
        Play("run 2");
    }
};

TEST_F(RewardScenario, ItemsChangeEnergyAndPropsAtOnceButPayNoGoldYet) {
    constexpr int kSmallGold = 101, kBattery = 402, kBomb = 403, kSack = 501;
    const GameState& state = GameState::Instance();
    const int gold = state.Gold();
    const int missiles = state.DetonatorNum();
    // Each bomb takes a fifth of the full energy, so the two below take 0.4 of it.
    const float damaged = state.MachineHP() - 0.4f * state.MachineMaxHP();

    Collect(kBomb);
    Collect(kBomb);
    EXPECT_FLOAT_EQ(state.MachineHP(), damaged);
    Collect(kBattery);
    EXPECT_FLOAT_EQ(state.MachineHP(), damaged + 18);
    Collect(kSack, "2,6;9,100,1");
    EXPECT_EQ(state.DetonatorNum(), missiles + 1);
    Collect(kSack, "2,6;1,100,20");
    Collect(kSmallGold);
    // Compared with the gold before the first item, so none of the six collections has paid.
    EXPECT_EQ(state.Gold(), gold);
}

TEST_F(RewardScenario, TheConsoleMovesOnlyToLevelsThatExist) {
    const auto replies = [this](const std::string& line, std::string_view part) {
        return Play("console " + line).find(part) != std::string::npos;
    };
    // The raw string keeps its backslashes: the reply holds its quotes in escaped form.
    EXPECT_TRUE(replies("@goto 7", R"(\"code\":4, \"msg\":\"move map error\", \"data\":{\"origin\":1005})"));
    EXPECT_TRUE(replies("@forward", R"({\"origin\":1005,\"new\":1006})"));
    Play("run 8");
    // The origin of 1006 shows that the step forward took effect.
    EXPECT_TRUE(replies("@goto 1020", R"({\"origin\":1006,\"new\":1020})"));
    Play("run 8");
    EnterGame();
    EXPECT_EQ(GameApp::GetModule<LevelModule>()->MapLevelId(), 1020);
}

} // namespace
} // namespace qv
