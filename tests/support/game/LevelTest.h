#pragma once

#include "gameplay/actors/BuriedItem.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelModule.h"
#include "gameplay/scene/LevelScene.h"
#include "support/game/GameTest.h"

namespace qv {

/// The real levels and the depth scene on a bare canvas, without the machine or any screen.
class LevelTest : public GameTest {
protected:
    // Kinds of "bury_config".
    static constexpr int kSmallGold = 101;
    static constexpr int kLargeGold = 103;
    static constexpr int kRock = 201;
    static constexpr int kChest = 502;
    static constexpr int kRedPacket = 601;
    static constexpr int kMole = 701;
    static constexpr int kKeg = 801;
    /// The level file that places nothing.
    static constexpr int kNoPlacements = 1000;

    /// Enters the game as a player whose saved level that is.
    void EnterGame(int levelId = 1001);
    /// Enters the game and then, without a scroll, that level in place of the first; no item is placed by hand.
    std::shared_ptr<LevelMap> EnterCustomLevel(LevelCfg level);

    /// A copy of the kind's row, at that place.
    static std::shared_ptr<Buried_itemCfg> Item(int kind, Vec2 position = {0, -1400});
    /// Adds it to the current level.
    static Handle<BuriedItem> Place(const CfgPtr<Buried_itemCfg>& item);
    static void Collect(Handle<BuriedItem> item) { item->Map()->OnCollectBuryItem(item->Owner(), {}); }

    static LevelModule& Levels() { return *GameApp::GetModule<LevelModule>(); }
    static LevelScene& DepthScene();
    /// The current level's.
    static std::shared_ptr<LevelMap> Map();
};

} // namespace qv
