/*
 * Reads the achievement table into shared records filed by ach_id. Each row is moved from OnRow
 * through InitLoad into the base's Store.
 */
#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One achievement.
struct AchieveCfg {
    int ach_id = 0;
    int ach_big_id = 0; ///< Its group.
    int ach_type = 0;   ///< The condition that it counts.
    std::string ach_icon;
    std::string ach_txt;
    int ach_data = 0;        ///< The id of what is counted.
    int ach_num = 0;         ///< The progress needed.
    int ach_reward_type = 0; ///< An item id.
    // A BigInteger, so a reward may exceed the range of int.
    BigInteger ach_reward_num;
    std::string ach_reward_text;

    // Pairs each column's name with the member that receives it. A new member needs a line here
    // too, or it keeps its initial value; the text must match the column in the table.
    static void Fields(auto&& field) {
        field("ach_id", &AchieveCfg::ach_id);
        field("ach_big_id", &AchieveCfg::ach_big_id);
        field("ach_type", &AchieveCfg::ach_type);
        field("ach_icon", &AchieveCfg::ach_icon);
        field("ach_txt", &AchieveCfg::ach_txt);
        field("ach_data", &AchieveCfg::ach_data);
        field("ach_num", &AchieveCfg::ach_num);
        field("ach_reward_type", &AchieveCfg::ach_reward_type);
        field("ach_reward_num", &AchieveCfg::ach_reward_num);
        field("ach_reward_text", &AchieveCfg::ach_reward_text);
    }
};

/// The achievements by id.
class AchieveCfgLoader final : public KeyedLoader<AchieveCfg, &AchieveCfg::ach_id> {
public:
    AchieveCfgLoader() : KeyedLoader("achieve_config") {}

    CfgPtr<AchieveCfg> GetAchieveByID(int id) const { return GetCfg(id); }
    CfgList<AchieveCfg> GetAchieves() const { return GetList(); }

private:
    void OnRow(AchieveCfg row) override { InitLoad(std::move(row)); }
    void InitLoad(AchieveCfg row) { Store(std::move(row)); }
    // Nothing is dropped here, so unloading leaves the filed records in place.
    void OnUnload() override {}
};

} // namespace qv
