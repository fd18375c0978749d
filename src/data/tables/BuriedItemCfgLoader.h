#pragma once

#include "data/tables/KeyedLoader.h"
#include "events/types/Buried_itemCfg.h"

namespace qv {

enum class EBuriedItemType { NORMAL = 1, RANDOM = 2, REDPACKET = 3, MOVEABLE = 4, MINE = 5 };

/// The kinds of buried item. A level places clones of them.
class BuriedItemCfgLoader final : public KeyedLoader<Buried_itemCfg, &Buried_itemCfg::bury_id> {
public:
    BuriedItemCfgLoader() : KeyedLoader("bury_config") {}

    CfgPtr<Buried_itemCfg> GetItemCfgByID(int ID) const { return GetCfg(ID); }

    /// Every row in the table's order, a second one of an id included.
    CfgList<Buried_itemCfg> buriedItemsList;

private:
    void OnRow(Buried_itemCfg row) override { InitCfg(std::move(row)); }
    void InitCfg(Buried_itemCfg row) { buriedItemsList.push_back(Store(std::move(row))); }
    void OnUnload() override {}
};

/// The worth and weight of a buried item.
struct BuyCfg {
    int bury_id = 0;
    int bury_type = 0;
    std::string bury_name;
    int bury_gold = 0;
    int bury_weight = 0;

    static void Fields(auto&& field) {
        field("bury_id", &BuyCfg::bury_id);
        field("bury_type", &BuyCfg::bury_type);
        field("bury_name", &BuyCfg::bury_name);
        field("bury_gold", &BuyCfg::bury_gold);
        field("bury_weight", &BuyCfg::bury_weight);
    }
};

/// The short form of the buried kinds.
class BuyCfgLoader final : public KeyedLoader<BuyCfg, &BuyCfg::bury_id> {
public:
    BuyCfgLoader() : KeyedLoader("bury_config") {}
};

} // namespace qv
