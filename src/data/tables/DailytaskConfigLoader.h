#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One of the rewards that a daily task may pay.
struct DailyTaskRewardInfo {
    int rewardid = 0;
    int rewardnum = 0;
    int rewardprob = 0; ///< A weight.

    bool operator==(const DailyTaskRewardInfo&) const = default;
};

/// One daily task. Its three reward lists are integers joined by commas.
struct DailytaskConfig {
    int dailytask_id = 0;
    int dailytask_type = 0; ///< The condition that it counts.
    std::string dailytask_name;
    int dailytask_require = 0;
    std::string dailytask_rewardtype;
    std::string dailytask_rewardnumber;
    std::string dailytask_rewardprob;
    int dailytask_jump = 0;
    int dailytask_adv = 0; ///< 1: it offers a video.
    /// The three lists, parsed by the loader; empty when their lengths differ.
    std::vector<DailyTaskRewardInfo> dailytask_rewardlist;

    static void Fields(auto&& field) {
        field("dailytask_id", &DailytaskConfig::dailytask_id);
        field("dailytask_type", &DailytaskConfig::dailytask_type);
        field("dailytask_name", &DailytaskConfig::dailytask_name);
        field("dailytask_require", &DailytaskConfig::dailytask_require);
        field("dailytask_rewardtype", &DailytaskConfig::dailytask_rewardtype);
        field("dailytask_rewardnumber", &DailytaskConfig::dailytask_rewardnumber);
        field("dailytask_rewardprob", &DailytaskConfig::dailytask_rewardprob);
        field("dailytask_jump", &DailytaskConfig::dailytask_jump);
        field("dailytask_adv", &DailytaskConfig::dailytask_adv);
    }
};

/// The daily tasks.
class DailytaskConfigLoader final : public KeyedLoader<DailytaskConfig, &DailytaskConfig::dailytask_id> {
public:
    DailytaskConfigLoader() : KeyedLoader("dailytask_config") {}

private:
    void OnRow(DailytaskConfig row) override;
};

} // namespace qv
