/*
 * Answers questions about areas and levels by scanning the rows in stored order.
 */
#include "data/tables/HookConfigLoader.h"

namespace qv {

CfgPtr<HookConfig> HookConfigLoader::GetCfg(int hookarea, int hooklevel) const {
    return Find([=](const HookConfig& row) { return row.hook_area == hookarea && row.hook_level == hooklevel; });
}

int HookConfigLoader::GetMaxLevelInArea(int area) const {
    int highest = 0;
    for (const CfgPtr<HookConfig>& row : m_data) {
        if (row->hook_area == area)
            highest = std::max(highest, row->hook_level);
    }
    return highest;
}

std::vector<int> HookConfigLoader::GetAllHookArea() const {
    std::vector<int> areas;
    for (const CfgPtr<HookConfig>& row : m_data) {
        if (std::ranges::find(areas, row->hook_area) == areas.end())
            areas.push_back(row->hook_area);
    }
    return areas;
}

int HookConfigLoader::GetHookLevelByDepth(int area, int depth) const {
    // Relies on an area's rows standing in rising depth. With levels 1, 2, 3 at depths 10, 100,
    // 300, depth 100 first meets level 3 as deeper and gives 2.
    const auto deeper = Find([=](const HookConfig& row) { return row.hook_area == area && row.hook_depth > depth; });
    return deeper ? deeper->hook_level - 1 : GetMaxLevelInArea(area);
}

} // namespace qv
