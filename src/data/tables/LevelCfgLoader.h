#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

enum class ELevelType { NORMAL = 1, RANDOM = 2, TRANSITIONAL = 3 };

/// A level's demand for so many buried items of one kind.
struct ExtarTagetInfo {
    int id = 0;
    int num = 0;
};

/// One level, as it is played.
struct LevelCfg {
    int level_id = 0;
    int level_ref_id = 0; ///< Above 0: the level whose placements this one uses.
    int level_type = 0;   ///< An `ELevelType`.
    int level_depth = 0;  ///< Metres.
    int level_target = 0; ///< The gold to collect.
    std::string back_ground;
    std::string level_extratarget; ///< "bury_id,count;..."
    int level_energy = 0;          ///< The machine's capacity; 0 or less keeps that of the level before.
    int level_exp = 0;
    std::string level_data; ///< The items placed at random: "bury_id,count;..."
    /// `level_extratarget`, parsed by the loader.
    std::vector<ExtarTagetInfo> extarTagetInfos;

    bool IsRefLevel() const { return level_ref_id > 0; }
    /// The copy refers to the placements that this level uses.
    std::shared_ptr<LevelCfg> Clone() const;

    static void Fields(auto&& field) {
        field("level_id", &LevelCfg::level_id);
        field("level_ref_id", &LevelCfg::level_ref_id);
        field("level_type", &LevelCfg::level_type);
        field("level_depth", &LevelCfg::level_depth);
        field("level_target", &LevelCfg::level_target);
        field("back_ground", &LevelCfg::back_ground);
        field("level_extratarget", &LevelCfg::level_extratarget);
        field("level_energy", &LevelCfg::level_energy);
        field("level_exp", &LevelCfg::level_exp);
        field("level_data", &LevelCfg::level_data);
    }
};

/// The levels in the order of play. They never run out: past the table the last row repeats, one depth step deeper
/// each time. Of two rows with one id the first counts.
class LevelCfgLoader final : public ConfigLoaderBase {
public:
    CfgPtr<LevelCfg> GetLevel(int id) const;
    /// -1 when no level follows.
    int GetNextLevelId(int id) const;
    CfgPtr<LevelCfg> GetNextLevel(int id) const;

private:
    void OnLoad() override;
    void OnUnload() override { levelConfigs.clear(); }
    void AddLevel(LevelCfg row);
    CfgPtr<LevelCfg> RowAfter(int id) const;
    /// The last row as the level of that id; none unless the id lies past it.
    CfgPtr<LevelCfg> Extend(int64_t id) const;

    std::unordered_map<int, CfgPtr<LevelCfg>> levelConfigs;
    CfgList<LevelCfg> orderedLevels;
    CfgPtr<LevelCfg> m_pLastLevel;
    int m_nLastDepth = 0; ///< The step between the last two rows, in metres.
};

/// One level, as its experience is claimed.
struct LevelConfig {
    int level_id = 0;
    int level_type = 0;
    int level_depth = 0;
    int level_target = 0;
    int level_energy = 0;
    int level_exp = 0;      ///< Claimed from the cash server when the level is finished.
    int level_serverid = 0; ///< The reward id of that claim.

    static void Fields(auto&& field) {
        field("level_id", &LevelConfig::level_id);
        field("level_type", &LevelConfig::level_type);
        field("level_depth", &LevelConfig::level_depth);
        field("level_target", &LevelConfig::level_target);
        field("level_energy", &LevelConfig::level_energy);
        field("level_exp", &LevelConfig::level_exp);
        field("level_serverid", &LevelConfig::level_serverid);
    }
};

/// The claims by level id. Unlike `LevelCfgLoader`, it ends with the table.
class LevelConfigLoader final : public KeyedLoader<LevelConfig, &LevelConfig::level_id> {
public:
    LevelConfigLoader() : KeyedLoader("level_config") {}
};

} // namespace qv
