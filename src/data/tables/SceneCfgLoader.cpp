/*
 * Picks the look of the ground for a depth.
 */
#include "data/tables/SceneCfgLoader.h"

namespace qv {

CfgPtr<SceneCfg> SceneCfgLoader::GetScene(int nDepth) const {
    return Find([=](const SceneCfg& band) { return band.scene_mindepth <= nDepth && nDepth < band.scene_maxdepth; });
}

// With bands 0-100, 100-200, 200-300 and 300-400 it takes 100-200, passes over 200-300 because 200
// is not above 200, and ends on 300-400.
CfgPtr<SceneCfg> SceneCfgLoader::GetDefScene() const {
    CfgPtr<SceneCfg> chosen;
    for (const CfgPtr<SceneCfg>& band : m_data) {
        if (band->scene_mindepth > (chosen ? chosen->scene_maxdepth : 0))
            chosen = band;
    }
    return chosen;
}

} // namespace qv
