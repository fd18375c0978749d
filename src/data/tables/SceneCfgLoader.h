#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// The look of one band of depth.
struct SceneCfg {
    int scene_id = 0;
    int scene_mindepth = 0;     ///< Metres, inclusive.
    int scene_maxdepth = 0;     ///< Metres, exclusive.
    std::string scene_scene_bg; ///< The sprite of the background tiles.
    std::string scene_tunnel;   ///< The sprite of the tunnel tiles.
    std::string scene_effect;   ///< The digging effect; empty means "wajue_effect".

    static void Fields(auto&& field) {
        field("scene_id", &SceneCfg::scene_id);
        field("scene_mindepth", &SceneCfg::scene_mindepth);
        field("scene_maxdepth", &SceneCfg::scene_maxdepth);
        field("scene_scene_bg", &SceneCfg::scene_scene_bg);
        field("scene_tunnel", &SceneCfg::scene_tunnel);
        field("scene_effect", &SceneCfg::scene_effect);
    }
};

/// The strata.
class SceneCfgLoader final : public KeyedLoader<SceneCfg, &SceneCfg::scene_id> {
public:
    SceneCfgLoader() : KeyedLoader("scene_config") {}

    /// The first band that holds the depth, in metres.
    CfgPtr<SceneCfg> GetScene(int nDepth) const;
    /// The band that repeats below all others. Of bands that touch it takes every second, so it is the deepest only
    /// when their number is even.
    CfgPtr<SceneCfg> GetDefScene() const;
};

} // namespace qv
