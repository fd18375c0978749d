#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One task of the seven-day track.
struct Superminercfg {
    int superminer_id = 0;
    int superminer_day = 0;  ///< 1 to 7; 0 for a milestone.
    int superminer_type = 0; ///< The condition that it counts.
    std::string superminer_name;
    int superminer_require = 0;
    int superminer_rewardtype = 0; ///< An item id.
    int superminer_rewardnumber = 0;
    int superminer_jump = 0;
    int superminer_severid = 0; ///< The reward's id at the cash server.

    static void Fields(auto&& field) {
        field("superminer_id", &Superminercfg::superminer_id);
        field("superminer_day", &Superminercfg::superminer_day);
        field("superminer_type", &Superminercfg::superminer_type);
        field("superminer_name", &Superminercfg::superminer_name);
        field("superminer_require", &Superminercfg::superminer_require);
        field("superminer_rewardtype", &Superminercfg::superminer_rewardtype);
        field("superminer_rewardnumber", &Superminercfg::superminer_rewardnumber);
        field("superminer_jump", &Superminercfg::superminer_jump);
        field("superminer_severid", &Superminercfg::superminer_severid);
    }
};

/// The track's tasks and milestones.
class SuperminerCfgLoader final : public KeyedLoader<Superminercfg, &Superminercfg::superminer_id> {
public:
    SuperminerCfgLoader() : KeyedLoader("superminer_config") {}
};

} // namespace qv
