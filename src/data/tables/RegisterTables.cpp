/*
 * Names the loader types that `ConfigManager` is to know, so that other code can ask for a table
 * by its loader, as `LevelReader` does with `BuriedItemCfgLoader`. A new loader needs both its
 * header and its name here.
 */
#include "data/tables/RegisterTables.h"

#include "data/tables/AchieveCfgLoader.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DailytaskConfigLoader.h"
#include "data/tables/DrwaConfigLoader.h"
#include "data/tables/GuideCfgLoaders.h"
#include "data/tables/HookConfigLoader.h"
#include "data/tables/ItemConfigLoader.h"
#include "data/tables/JumpConfigLoader.h"
#include "data/tables/LevelCfgLoader.h"
#include "data/tables/NormalCfgLoader.h"
#include "data/tables/PlayerLevelCfgLoader.h"
#include "data/tables/SceneCfgLoader.h"
#include "data/tables/SuperminerCfgLoader.h"
#include "data/tables/TaskCfgLoader.h"
#include "data/tables/TipsCfgLoader.h"

namespace qv {

void RegisterTables() {
    ConfigManager::Register<NormalCfgLoader, TipsCfgLoader>();
    ConfigManager::Register<LevelCfgLoader, LevelConfigLoader, BuriedItemCfgLoader, BuyCfgLoader, SceneCfgLoader,
                            ItemConfigLoader, PropsCfgLoader>();
    ConfigManager::Register<GuideActionCfgLoader, GuideConditonCfgLoader, GuideNodeCfgLoader, GuideStepCfgLoader>();
    // `PlayerLevelCfgLoader` and `MainlevelConfigLoader` both read "mainlevel_config": the first
    // leaves out level 1 and sums up experience, the second keeps plain records by `ID`.
    ConfigManager::Register<HookConfigLoader, JumpConfigLoader, DailytaskConfigLoader, TaskCfgLoader, DrwaConfigLoader,
                            SuperminerCfgLoader, PlayerLevelCfgLoader, MainlevelConfigLoader, AchieveCfgLoader>();
}

} // namespace qv
