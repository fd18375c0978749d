/*
 * Keeps the player levels and works out which one an amount of experience has reached. Loading
 * leaves the rows in table order; `SetAccExp` then sorts them and writes the running totals that
 * `GetCurLevelByAccexp` compares against.
 */
#include "data/tables/PlayerLevelCfgLoader.h"

namespace qv {

CfgPtr<PlayerLevelCfg> PlayerLevelCfgLoader::GetCfg(int id) const {
    const auto found = std::ranges::find(m_playerlevels, id, &PlayerLevelCfg::mainlevel_id);
    return found == m_playerlevels.end() ? nullptr : *found;
}

int PlayerLevelCfgLoader::MaxLevel() const {
    const auto highest = std::ranges::max_element(m_playerlevels, {}, &PlayerLevelCfg::mainlevel_id);
    return highest == m_playerlevels.end() ? 0 : (*highest)->mainlevel_id;
}

void PlayerLevelCfgLoader::SetAccExp() {
    std::ranges::stable_sort(m_playerlevels, [](const auto& a, const auto& b) { return ExpCompare(*a, *b) < 0; });
    int64_t total = 0;
    // The total runs in 64 bits, though each step is an `int`, and replaces whatever the table
    // gave for `mainlevel_accexp`.
    for (const auto& level : m_playerlevels)
        level->mainlevel_accexp = total += level->mainlevel_exp;
}

// With steps of 100 to level 2 and 200 to level 3 the totals are 100 and 300. Then 150 passes the
// first, stops at the second and gives level 2 with 50 over; 300 or more gives level 3 with 0
// over. Returning the id less one relies on ids without gaps.
int PlayerLevelCfgLoader::GetCurLevelByAccexp(int64_t accexp, int64_t& overflowexp) const {
    int64_t previous = 0;
    for (const auto& level : m_playerlevels) {
        if (accexp < level->mainlevel_accexp) {
            overflowexp = accexp - previous;
            return level->mainlevel_id - 1;
        }
        previous = level->mainlevel_accexp;
    }
    overflowexp = 0;
    return MaxLevel();
}

int PlayerLevelCfgLoader::ExpCompare(const PlayerLevelCfg& p1, const PlayerLevelCfg& p2) {
    return (p1.mainlevel_id > p2.mainlevel_id) - (p1.mainlevel_id < p2.mainlevel_id);
}

void PlayerLevelCfgLoader::OnLoad() {
    ReadConfig<PlayerLevelCfg>("mainlevel_config", [this](PlayerLevelCfg row) {
        // Level 1 is where everyone starts, so its row must not add to the totals.
        if (row.mainlevel_id != 1)
            m_playerlevels.push_back(std::make_shared<PlayerLevelCfg>(row));
    });
}

} // namespace qv
