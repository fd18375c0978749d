#pragma once

#include "data/tables/KeyedLoader.h"

namespace qv {

/// One player level.
struct PlayerLevelCfg {
    int mainlevel_id = 0;  ///< The level.
    int mainlevel_exp = 0; ///< The experience from the level before to this one.
    int mainlevel_rvtimes = 0;
    int mainlevel_logindays = 0;
    int mainlevel_reward = 0; ///< An item id.
    int mainlevel_rewardnumber = 0;
    int64_t mainlevel_accexp = 0; ///< The experience from the start; `SetAccExp` fills it.
    int mainlevel_serverid = 0;   ///< The reward's id at the cash server.

    static void Fields(auto&& field) {
        field("mainlevel_id", &PlayerLevelCfg::mainlevel_id);
        field("mainlevel_exp", &PlayerLevelCfg::mainlevel_exp);
        field("mainlevel_rvtimes", &PlayerLevelCfg::mainlevel_rvtimes);
        field("mainlevel_logindays", &PlayerLevelCfg::mainlevel_logindays);
        field("mainlevel_reward", &PlayerLevelCfg::mainlevel_reward);
        field("mainlevel_rewardnumber", &PlayerLevelCfg::mainlevel_rewardnumber);
        field("mainlevel_accexp", &PlayerLevelCfg::mainlevel_accexp);
        field("mainlevel_serverid", &PlayerLevelCfg::mainlevel_serverid);
    }
};

/// The player levels from 2 on; everyone starts at 1.
class PlayerLevelCfgLoader final : public ConfigLoaderBase {
public:
    CfgPtr<PlayerLevelCfg> GetCfg(int id) const;
    CfgList<PlayerLevelCfg> GetList() const { return {m_playerlevels.begin(), m_playerlevels.end()}; }
    /// 0 without rows.
    int MaxLevel() const;

    /// Sorts the levels and sums up their experience.
    void SetAccExp();
    /// The level that this much experience has reached, and what is left over towards the next. Call `SetAccExp`
    /// first.
    int GetCurLevelByAccexp(int64_t accexp, int64_t& overflowexp) const;
    /// -1, 0 or 1, by level.
    static int ExpCompare(const PlayerLevelCfg& p1, const PlayerLevelCfg& p2);

private:
    void OnLoad() override;
    void OnUnload() override { m_playerlevels.clear(); }

    std::vector<std::shared_ptr<PlayerLevelCfg>> m_playerlevels;
};

/// A player level without its reward.
struct MainlevelConfig {
    int ID = 0;
    int mainlevel_id = 0;
    int mainlevel_exp = 0;
    int mainlevel_rvtimes = 0;
    int mainlevel_logindays = 0;

    static void Fields(auto&& field) {
        field("ID", &MainlevelConfig::ID);
        field("mainlevel_id", &MainlevelConfig::mainlevel_id);
        field("mainlevel_exp", &MainlevelConfig::mainlevel_exp);
        field("mainlevel_rvtimes", &MainlevelConfig::mainlevel_rvtimes);
        field("mainlevel_logindays", &MainlevelConfig::mainlevel_logindays);
    }
};

/// The player levels by their `ID`.
class MainlevelConfigLoader final : public KeyedLoader<MainlevelConfig, &MainlevelConfig::ID> {
public:
    MainlevelConfigLoader() : KeyedLoader("mainlevel_config") {}
};

} // namespace qv
