#pragma once

#include "data/tables/ConfigLoaderBase.h"
#include "events/types/Buried_itemCfg.h"
#include "gameplay/actors/ActorVisual.h"

namespace qv {

// Components that an item's template may carry, and that do nothing. `BuriedItem` and its kin are what the play uses.

/// Keeps an item's row.
class BuriedItemView final : public Component {
public:
    static void Fields(auto&& field) {
        field("distance", &BuriedItemView::distance);
        field("power", &BuriedItemView::power);
        field("bury_movePath", &BuriedItemView::bury_movePath);
    }

    void Init(CfgPtr<Buried_itemCfg> config) { itemCfg = std::move(config); }

    float distance = 0;
    float power = 0;
    CfgPtr<Buried_itemCfg> itemCfg;
    std::string bury_movePath;
};

/// Keeps a walking item's values.
class MoveItemView final : public Component {
public:
    static void Fields(auto&& field) {
        field("paths", &MoveItemView::paths);
        field("speed", &MoveItemView::speed);
        field("mat", &MoveItemView::mat);
    }

    std::vector<Vec2> paths;
    float speed = 0;
    std::string mat;
};

/// The view of an ordinary item, without any look of its own.
class BuriedItemVisualComponent final : public ActorVisual {
public:
    void SetIcon() {}
    void ShowDefaultEffect() {}
    void ShowDamageEffect() {}
    void ShowTreatmentEffect() {}
};

/// The same for a random item.
class RandomVisualComponent final : public ActorVisual {};

/// The same for a red packet.
class RedpacketVisualComponent final : public ActorVisual {};

} // namespace qv
