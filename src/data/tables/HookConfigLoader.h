#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One level of one dispatch area.
struct HookConfig {
    int hook_id = 0;
    std::string hook_name;
    int hook_area = 0;
    int hook_level = 0; ///< From 1.
    int hook_depth = 0; ///< The metres from which this level is reached.
    int hook_time = 0;  ///< The minutes that a dispatch lasts.
    int hook_rewardnumber = 0;
    int hook_frequency = 0; ///< The dispatches of an area for which the player's state holds no count.
    int hook_reward = 0;    ///< An item id.
    int hook_serverid = 0;

    static void Fields(auto&& field) {
        field("hook_id", &HookConfig::hook_id);
        field("hook_name", &HookConfig::hook_name);
        field("hook_area", &HookConfig::hook_area);
        field("hook_level", &HookConfig::hook_level);
        field("hook_depth", &HookConfig::hook_depth);
        field("hook_time", &HookConfig::hook_time);
        field("hook_rewardnumber", &HookConfig::hook_rewardnumber);
        field("hook_frequency", &HookConfig::hook_frequency);
        field("hook_reward", &HookConfig::hook_reward);
        field("hook_serverid", &HookConfig::hook_serverid);
    }
};

/// The dispatch areas and their levels.
class HookConfigLoader final : public KeyedLoader<HookConfig, &HookConfig::hook_id> {
public:
    HookConfigLoader() : KeyedLoader("hook_config") {}

    using KeyedLoader::GetCfg;
    CfgPtr<HookConfig> GetCfg(int hookarea, int hooklevel) const;
    /// 0 for an unknown area.
    int GetMaxLevelInArea(int area) const;
    /// In the order first met.
    std::vector<int> GetAllHookArea() const;
    /// The highest level whose depth has been reached; 0 above the first.
    int GetHookLevelByDepth(int area, int depth) const;
};

} // namespace qv
