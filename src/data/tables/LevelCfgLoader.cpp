/*
 * Loads the levels in table order and continues them past the last row. Loading keeps the last row
 * and its depth step; lookups then try the table first and fall back on `Extend`, which builds a
 * fresh level on each call without storing it.
 */
#include "data/tables/LevelCfgLoader.h"

#include "core/text/StringUtil.h"
#include "data/tables/GameConfiguration.h"

#include <limits>

namespace qv {
namespace {

constexpr int64_t kLargestInt = std::numeric_limits<int>::max();

std::vector<ExtarTagetInfo> ParseTargets(std::string_view text) {
    std::vector<ExtarTagetInfo> targets;
    for (const std::string_view part : StringUtil::Split(text, ';')) {
        if (const auto pieces = StringUtil::Split(part, ','); pieces.size() == 2)
            targets.push_back({StringUtil::ToInt(pieces[0]), StringUtil::ToInt(pieces[1])});
    }
    return targets;
}

} // namespace

std::shared_ptr<LevelCfg> LevelCfg::Clone() const {
    auto clone = std::make_shared<LevelCfg>(*this);
    // A copy of a copy keeps pointing at the first source level.
    clone->level_ref_id = IsRefLevel() ? level_ref_id : level_id;
    return clone;
}

CfgPtr<LevelCfg> LevelCfgLoader::GetLevel(int id) const {
    const auto found = levelConfigs.find(id);
    return found != levelConfigs.end() ? found->second : Extend(id);
}

int LevelCfgLoader::GetNextLevelId(int id) const {
    const CfgPtr<LevelCfg> next = GetNextLevel(id);
    return next ? next->level_id : -1;
}

CfgPtr<LevelCfg> LevelCfgLoader::GetNextLevel(int id) const {
    const CfgPtr<LevelCfg> next = RowAfter(id);
    // Widening before adding 1 keeps the largest int from overflowing; `Extend` then rejects the
    // result.
    return next ? next : Extend(int64_t{id} + 1);
}

void LevelCfgLoader::OnLoad() {
    ReadConfig<LevelCfg>("level_config", {this, &LevelCfgLoader::AddLevel});
}

void LevelCfgLoader::AddLevel(LevelCfg row) {
    // The first row of an id wins here, unlike in `KeyedLoader`.
    if (levelConfigs.contains(row.level_id))
        return;
    row.extarTagetInfos = ParseTargets(row.level_extratarget);
    // A sole row has no predecessor, so its own depth serves as the step.
    const int64_t step =
        m_pLastLevel ? std::abs(int64_t{row.level_depth} - m_pLastLevel->level_depth) : row.level_depth;
    m_nLastDepth = static_cast<int>(std::min(step, kLargestInt));
    m_pLastLevel = std::make_shared<const LevelCfg>(std::move(row));
    levelConfigs[m_pLastLevel->level_id] = m_pLastLevel;
    orderedLevels.push_back(m_pLastLevel);
}

CfgPtr<LevelCfg> LevelCfgLoader::RowAfter(int id) const {
    auto row = std::ranges::find(orderedLevels, id, &LevelCfg::level_id);
    return row == orderedLevels.end() || ++row == orderedLevels.end() ? nullptr : *row;
}

CfgPtr<LevelCfg> LevelCfgLoader::Extend(int64_t id) const {
    if (!m_pLastLevel || id <= m_pLastLevel->level_id || id > kLargestInt)
        return nullptr;
    // The depth in design units must still fit an int.
    const int64_t limit = kLargestInt / GameConfiguration::Instance().MAP_ENGINE_UNIT_PER;
    // With a last level 1010 at depth 500 and a step of 50, id 1012 gets 500 + 50 * 2 = 600.
    const int64_t depth = m_pLastLevel->level_depth + m_nLastDepth * (id - m_pLastLevel->level_id);
    const std::shared_ptr<LevelCfg> level = m_pLastLevel->Clone();
    level->level_id = static_cast<int>(id);
    // At 300 units to a metre the cap is 7158278.
    level->level_depth = static_cast<int>(depth < 0 || depth > limit ? limit : depth);
    return level;
}

} // namespace qv
