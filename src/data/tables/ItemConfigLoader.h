#pragma once

#include "data/tables/KeyedLoader.h"
#include "events/types/EEffectType.h"

namespace qv {

/// One item that rewards can carry.
struct ItemConfig {
    int item_id = 0;
    std::string item_icon;
    int item_type = 0; ///< An `EEffectType`.
    std::string item_name;
    std::string item_data; ///< The potion's "force,seconds", or the seconds of the lock-position prop.
    int item_num = 0;      ///< How many of a prop one video grants.

    static void Fields(auto&& field) {
        field("item_id", &ItemConfig::item_id);
        field("item_icon", &ItemConfig::item_icon);
        field("item_type", &ItemConfig::item_type);
        field("item_name", &ItemConfig::item_name);
        field("item_data", &ItemConfig::item_data);
        field("item_num", &ItemConfig::item_num);
    }
};

/// The items by id.
class ItemConfigLoader final : public KeyedLoader<ItemConfig, &ItemConfig::item_id> {
public:
    ItemConfigLoader() : KeyedLoader("item_config") {}

    /// The icon of the item that stands for a kind of reward; empty when there is none.
    std::string GetItemIconByEffectType(EEffectType type) const;
};

/// An item as the props see it.
struct PropCfg {
    int item_id = 0;
    int item_type = 0;
    std::string item_icon;
    std::string item_data;

    static void Fields(auto&& field) {
        field("item_id", &PropCfg::item_id);
        field("item_type", &PropCfg::item_type);
        field("item_icon", &PropCfg::item_icon);
        field("item_data", &PropCfg::item_data);
    }
};

/// The props by item id.
class PropsCfgLoader final : public KeyedLoader<PropCfg, &PropCfg::item_id> {
public:
    PropsCfgLoader() : KeyedLoader("item_config") {}
};

} // namespace qv
