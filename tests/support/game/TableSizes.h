/*
 * Sums up what the loaders have read as one map from a label to a size, so that two loads can be
 * compared with a single equality. Row counts come from a loader's list, the played levels from a
 * walk from one level to the next, and the texts from the length of one value. The loaders must be
 * registered and the loading finished, as their pointers are used unchecked.
 */
#pragma once

#include "core/text/GameEnv.h"
#include "data/tables/AchieveCfgLoader.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DailytaskConfigLoader.h"
#include "data/tables/DrwaConfigLoader.h"
#include "data/tables/GameConfiguration.h"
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

/// The levels from the first on that are rows of the table; those beyond it are made afresh at each call.
inline size_t StoredLevels() {
    const LevelCfgLoader& levels = *ConfigManager::Get<LevelCfgLoader>();
    size_t count = 0;
    // The walk ends at the first level that a second lookup returns as another object: a row comes
    // back as the same pointer, a level made afresh does not. With rows 1001 to 1003, level 1004
    // is made anew at each call, so the count is 3. A null level ends the walk too.
    for (auto level = levels.GetLevel(GameConfiguration::Instance().ENTRY_MAP_ID);
         level && level == levels.GetLevel(level->level_id); level = levels.GetNextLevel(level->level_id))
        ++count;
    return count;
}

/// How much each loader has read: its rows, or for the texts the length of the last.
inline std::map<std::string, size_t> TableSizes() {
    const auto rows = [](const auto* loader) { return loader->GetList().size(); };
    // Of equal keys a map keeps just one entry, so a second loader on the same table needs a label
    // of its own, or its size would drop out unnoticed.
    return {
        {"achieve_config", rows(ConfigManager::Get<AchieveCfgLoader>())},
        {"bury_config", rows(ConfigManager::Get<BuriedItemCfgLoader>())},
        {"bury_config, short form", rows(ConfigManager::Get<BuyCfgLoader>())},
        {"daily_config", rows(ConfigManager::Get<TaskCfgLoader>())},
        {"dailytask_config", rows(ConfigManager::Get<DailytaskConfigLoader>())},
        {"drwa_config", rows(ConfigManager::Get<DrwaConfigLoader>())},
        {"guide_action", rows(ConfigManager::Get<GuideActionCfgLoader>())},
        {"guide_cfg", rows(ConfigManager::Get<GuideNodeCfgLoader>())},
        {"guide_condition", rows(ConfigManager::Get<GuideConditonCfgLoader>())},
        {"guide_step", rows(ConfigManager::Get<GuideStepCfgLoader>())},
        {"hook_config", rows(ConfigManager::Get<HookConfigLoader>())},
        {"item_config", rows(ConfigManager::Get<ItemConfigLoader>())},
        {"item_config, as props", rows(ConfigManager::Get<PropsCfgLoader>())},
        {"jump_config", rows(ConfigManager::Get<JumpConfigLoader>())},
        {"level_config", rows(ConfigManager::Get<LevelConfigLoader>())},
        {"level_config, as played", StoredLevels()},
        {"mainlevel_config", rows(ConfigManager::Get<PlayerLevelCfgLoader>())},
        {"mainlevel_config, by ID", rows(ConfigManager::Get<MainlevelConfigLoader>())},
        {"normal_config", rows(ConfigManager::Get<NormalCfgLoader>())},
        {"scene_config", rows(ConfigManager::Get<SceneCfgLoader>())},
        {"superminer_config", rows(ConfigManager::Get<SuperminerCfgLoader>())},
        {"tips_config", GameEnv::GetValue("cash_daily_login_a_value").size()},
    };
}

} // namespace qv
