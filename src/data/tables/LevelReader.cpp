/*
 * Turns a level's outline file into the list of items placed in it. `LoadLevelData` builds an
 * asset path from the level id, `Load` turns that path back into an id and a file name, and
 * `ReadItem` makes one item of each line by laying the line's own fields over a row of the item
 * table.
 */
#include "data/tables/LevelReader.h"

#include "core/text/StringUtil.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/ConfigManager.h"

namespace qv {
namespace {

constexpr std::string_view kAssetFolder = "levelAssets/";

CfgPtr<Buried_itemCfg> ReadItem(const Outline& line) {
    if (line.word != "item")
        line.Fail("expected 'item', found '" + line.word + "'");
    const auto* kinds = ConfigManager::Get<BuriedItemCfgLoader>();
    const auto kind = kinds ? kinds->GetItemCfgByID(ReadAs<int>(line, line.Argument(0))) : nullptr;
    if (!kind)
        line.Fail("bury_config has no row " + line.Argument(0));
    // The row is shared by whoever asks the table for it, so the line's fields go into a clone and
    // leave the table as it was.
    const std::shared_ptr<Buried_itemCfg> item = kind->Clone();
    ReadFields(line, *item);
    return item;
}

} // namespace

Asset<LevelAssetData> LevelAssetData::Load(const ContentSource& source, std::string_view path) {
    auto level = std::make_shared<LevelAssetData>();
    // The prefix is tested first because `substr` raises when its start lies past the end.
    // "levelAssets/12" gives id 12 and so "levels/12.level"; a path of another form gives null.
    if (!path.starts_with(kAssetFolder) || !StringUtil::TryToInt(path.substr(kAssetFolder.size()), level->levelId))
        return nullptr;
    const std::optional<Outline> file = source.ReadOutline(Format("levels/{0}.level", level->levelId));
    if (!file)
        return nullptr;
    for (const Outline& line : file->children)
        level->buried_ItemCfgs.push_back(ReadItem(line));
    return level;
}

Asset<LevelAssetData> LevelReader::LoadLevelData(int levelId) {
    Asset<LevelAssetData> level = Resources::Load<LevelAssetData>(Format("{0}{1}", kAssetFolder, levelId));
    if (!level)
        Logger::LogWarning("目标关卡的数据文件不存在");
    return level;
}

} // namespace qv
