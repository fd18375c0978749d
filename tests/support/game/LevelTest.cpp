/*
 * Puts a player into the levels without a machine: the canvas, the running host, the state and its
 * saved level are set up in this order before the level module enters the game.
 */
#include "support/game/LevelTest.h"

#include "data/state/GameState.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "engine/scene/Template.h"
#include "gameplay/level/LevelSceneManager.h"
#include "support/game/LoadGameState.h"

namespace qv {

void LevelTest::EnterGame(int levelId) {
    Resources::Require<Template>("parts/canvas")->Instantiate();
    StartHost<LevelModule>();
    LoadGameState();
    GameState::Instance().SetMapLevel(levelId);
    Levels().OnEnterGame();
}

std::shared_ptr<LevelMap> LevelTest::EnterCustomLevel(LevelCfg level) {
    EnterGame();
    // The new level takes over the ID and depth of the one just entered, so that Map(), which
    // looks up by the module's level ID, finds the replacement.
    level.level_id = Map()->GetMapId();
    level.level_depth = Map()->GetData()->level_depth;
    level.level_ref_id = kNoPlacements;
    LevelSceneManager::Instance()->EntryLevel(std::make_shared<LevelCfg>(std::move(level)));
    return Map();
}

std::shared_ptr<Buried_itemCfg> LevelTest::Item(int kind, Vec2 position) {
    // Cloned, since the position is written to it and the table's row must stay as it was read.
    std::shared_ptr<Buried_itemCfg> item = Table<BuriedItemCfgLoader>().GetItemCfgByID(kind)->Clone();
    item->bury_pos = position;
    return item;
}

Handle<BuriedItem> LevelTest::Place(const CfgPtr<Buried_itemCfg>& item) {
    const Handle<Actor> actor = Actor::Create();
    Handle<BuriedItem> view = Map()->InitializeBuried(actor, item, {});
    Map()->AddActor(actor);
    return view;
}

LevelScene& LevelTest::DepthScene() {
    return *LevelSceneManager::Instance()->Scene();
}

std::shared_ptr<LevelMap> LevelTest::Map() {
    return LevelSceneManager::Instance()->GetLevelMap(Levels().MapLevelId());
}

} // namespace qv
