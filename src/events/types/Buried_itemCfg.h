#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace qv {

/// One kind of buried item, a row of "bury_config"; or, with a position, one item placed in a level.
struct Buried_itemCfg {
    int bury_id = 0;
    int bury_type = 0; ///< An `EBuriedItemType`.
    std::string bury_name;
    std::string bury_icon;
    int bury_gold = 0;
    int bury_weight = 0;       ///< Sets the speed of the pull and the cost of the throw.
    float bury_damage = 0;     ///< The share of the energy capacity that collecting it costs.
    float bury_treatment = 0;  ///< The energy that collecting it gives.
    std::string bury_data;     ///< A random item's weights and rewards, or a mine's blast radius.
    Vec2 bury_pos;             ///< Design units; only from a level's placements.
    Vec3 bury_rotation;        ///< Only from a level's placements.
    std::string bury_movePath; ///< "x,y;x,y;..."
    std::string bury_skeleton; ///< The machine's animation when it is pulled in.
    std::string bury_offset;   ///< "x,y" from the hook while it is held.
    float bury_angle = 0;      ///< Of the claws while it is held; 0 leaves them.
    std::string bury_effect;

    std::shared_ptr<Buried_itemCfg> Clone() const { return std::make_shared<Buried_itemCfg>(*this); }

    static void Fields(auto&& field) {
        field("bury_id", &Buried_itemCfg::bury_id);
        field("bury_type", &Buried_itemCfg::bury_type);
        field("bury_name", &Buried_itemCfg::bury_name);
        field("bury_icon", &Buried_itemCfg::bury_icon);
        field("bury_gold", &Buried_itemCfg::bury_gold);
        field("bury_weight", &Buried_itemCfg::bury_weight);
        field("bury_damage", &Buried_itemCfg::bury_damage);
        field("bury_treatment", &Buried_itemCfg::bury_treatment);
        field("bury_data", &Buried_itemCfg::bury_data);
        field("bury_pos", &Buried_itemCfg::bury_pos);
        field("bury_rotation", &Buried_itemCfg::bury_rotation);
        field("bury_movePath", &Buried_itemCfg::bury_movePath);
        field("bury_skeleton", &Buried_itemCfg::bury_skeleton);
        field("bury_offset", &Buried_itemCfg::bury_offset);
        field("bury_angle", &Buried_itemCfg::bury_angle);
        field("bury_effect", &Buried_itemCfg::bury_effect);
    }
};

} // namespace qv
