/*
 * Replaces a level's buried items with one of each kind from the table, laid out in rows of five,
 * and takes a single picture.
 */
#include "core/host/GameApp.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"
#include "gallery/Tours.h"
#include "gameplay/level/LevelMap.h"
#include "gameplay/level/LevelSceneManager.h"
#include "progression/redpacket/RedpacketModule.h"

namespace qv {

void TourItems(Tour& tour) {
    // Every kind of buried item in a grid of five, held still, in place of the level's own.
    tour.EnterLevel(1005);
    GameApp::GetModule<RedpacketModule>()->OnExitGame();
    const std::shared_ptr<LevelMap> map = LevelSceneManager::Instance()->GetLevelMap(1005);
    map->ClearActors();
    CfgList<Buried_itemCfg> sheet;
    for (const CfgPtr<Buried_itemCfg>& kind : ConfigManager::Get<BuriedItemCfgLoader>()->buriedItemsList) {
        const int cell = static_cast<int>(sheet.size());
        const int row = cell / 5;
        const int column = cell % 5;
        // The table's entries are shared, so the position and path are changed on a copy.
        const std::shared_ptr<Buried_itemCfg> item = kind->Clone();
        // The eighth kind is cell 7, so row 1 and column 2, which puts it at x 0 and y -1300.
        item->bury_pos = {-400.0f + 200.0f * static_cast<float>(column), -1120.0f - 180.0f * static_cast<float>(row)};
        item->bury_movePath.clear();
        sheet.push_back(item);
    }
    map->BuriedItemGenerator(sheet);
    tour.Shoot("items");
}

} // namespace qv
