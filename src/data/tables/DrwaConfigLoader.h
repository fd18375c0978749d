#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One lottery prize.
struct DrwaConfig {
    int draw_id = 0;     ///< Its first digit is its area: 1 gold, 2 cash.
    int draw_reward = 0; ///< An item id.
    std::string draw_text;
    int draw_rewardnum = 0;
    int draw_serverid = 0;
    float draw_pro = 0;  ///< Its weight in the draw.
    float draw_show = 0; ///< The chance that the player is shown, as a fraction.
    std::string draw_showText;
    int draw_showicon = 0; ///< 1: the prize shows its marker.

    static void Fields(auto&& field) {
        field("draw_id", &DrwaConfig::draw_id);
        field("draw_reward", &DrwaConfig::draw_reward);
        field("draw_text", &DrwaConfig::draw_text);
        field("draw_rewardnum", &DrwaConfig::draw_rewardnum);
        field("draw_serverid", &DrwaConfig::draw_serverid);
        field("draw_pro", &DrwaConfig::draw_pro);
        field("draw_show", &DrwaConfig::draw_show);
        field("draw_showText", &DrwaConfig::draw_showText);
        field("draw_showicon", &DrwaConfig::draw_showicon);
    }
};

/// The lottery's prizes, and the draw among them.
class DrwaConfigLoader final : public KeyedLoader<DrwaConfig, &DrwaConfig::draw_id> {
public:
    DrwaConfigLoader() : KeyedLoader("drwa_config") {}

    const CfgList<DrwaConfig>& GetGoldConfigs() const { return m_goldconfigs; }
    const CfgList<DrwaConfig>& GetCashConfigs() const { return m_cashconfigs; }

    CfgPtr<DrwaConfig> GoldRandom() const { return RandomReward(m_goldconfigs); }
    CfgPtr<DrwaConfig> CashRandom() const { return RandomReward(m_cashconfigs); }
    /// Draws by weight; none from an empty list.
    static CfgPtr<DrwaConfig> RandomReward(const CfgList<DrwaConfig>& list);

private:
    void OnRow(DrwaConfig row) override;

    CfgList<DrwaConfig> m_goldconfigs;
    CfgList<DrwaConfig> m_cashconfigs;
};

} // namespace qv
