/*
 * Finds a reward kind's icon through one fixed item id per kind.
 */
#include "data/tables/ItemConfigLoader.h"

namespace qv {

std::string ItemConfigLoader::GetItemIconByEffectType(EEffectType type) const {
    using enum EEffectType;
    static constexpr std::pair<EEffectType, int> kItemOfKind[] = {
        {GOLD, 2001},           {REDPACKET, 1001},     {SUPERMINERPOINT, 5001}, {LOTTERYPICKET, 3001},
        {STRENGTHPOTION, 4002}, {ROCKETMISSILE, 4001}, {SUPERSTRIKE, 4003},     {CASH, 7001},
    };
    for (const auto& [kind, id] : kItemOfKind) {
        // A kind without an entry, or whose item is absent from the table, falls through to the
        // empty string.
        if (const CfgPtr<ItemConfig> item = kind == type ? GetCfg(id) : nullptr)
            return item->item_icon;
    }
    return {};
}

} // namespace qv
