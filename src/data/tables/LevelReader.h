#pragma once

#include "data/tables/ConfigLoaderBase.h"
#include "engine/resources/Resources.h"
#include "events/types/Buried_itemCfg.h"

namespace qv {

/// The items that a designer has placed in one level. Each starts as its row of "bury_config", so the tables must
/// have been read.
struct LevelAssetData {
    int levelId = 0;
    CfgList<Buried_itemCfg> buried_ItemCfgs;

    /// "levelAssets/<id>" is the file "levels/<id>.level".
    static Asset<LevelAssetData> Load(const ContentSource& source, std::string_view path);
};

/// Finds a level's placements.
class LevelReader {
public:
    /// None, with a warning, for a level that has no file.
    static Asset<LevelAssetData> LoadLevelData(int levelId);
};

} // namespace qv
