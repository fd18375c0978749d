/*
 * Checks a project's tables in two passes that gather their faults in one sorted set. The first
 * holds each listed table to its schema: it has rows, keys of their own, and columns whose values
 * parse as the fields of the game's records. The second runs the row and table rules, and only
 * when reading and the first pass gave no fault, so a rule may count on values that parse and
 * tables that are filled. Both go through one helper that turns a broken demand or an exception
 * into a fault, so a check may simply raise.
 */
#include "content/rules/TableCheck.h"

#include "cash/account/CashFormulaData.h"
#include "cash/withdraw/WithdrawCfgLoader.h"
#include "content/rules/TableRules.h"
#include "core/text/StringUtil.h"
#include "data/tables/AchieveCfgLoader.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/DailytaskConfigLoader.h"
#include "data/tables/DrwaConfigLoader.h"
#include "data/tables/GuideCfgLoaders.h"
#include "data/tables/HookConfigLoader.h"
#include "data/tables/ItemConfigLoader.h"
#include "data/tables/JumpConfigLoader.h"
#include "data/tables/LevelCfgLoader.h"
#include "data/tables/NormalCfgLoader.h"
#include "data/tables/PlayerLevelCfgLoader.h"
#include "data/tables/SceneCfgLoader.h"
#include "data/tables/SuperminerCfgLoader.h"
#include "data/tables/TaskCfgLoader.h"
#include "data/tables/TipsCfgLoader.h"
#include "engine/text/Outline.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// Raises for a text that the game would read wrongly, where it would quietly take 0 or false too.
template <class Field>
void ReadStrictly(Field& field, std::string_view text) {
    // bool is tested first because it is an integral type too and would otherwise be read as a
    // number.
    if constexpr (std::is_same_v<Field, bool>) {
        if (text != "True" && text != "False")
            throw std::invalid_argument("a flag is True or False");
    } else if constexpr (std::is_same_v<Field, int>) {
        StringUtil::ToInt(text);
    } else if constexpr (std::is_integral_v<Field>) {
        StringUtil::ToLong(text);
    } else if constexpr (std::is_same_v<Field, Vec2> || std::is_same_v<Field, Vec3>) {
        throw std::invalid_argument("only a level file can set it");
    } else {
        GameTools::SetField(field, text);
    }
}

template <class Record>
bool Accepts(const XmlTable::Attribute& attribute) {
    // A throwaway record lends the types of its fields; the value is kept nowhere else.
    Record record;
    return VisitField(record, attribute.name, [&](auto& field) { ReadStrictly(field, attribute.value); });
}

template <class... Record>
bool Columns(const XmlTable::Attribute& attribute) {
    // Stops at the first record that accepts the column, so LevelConfig is asked only about what
    // LevelCfg does not have. An exception ends the search as well.
    return (Accepts<Record>(attribute) || ...);
}

/// A table that must exist: the attribute that tells its rows apart, and the records whose fields are its columns.
struct Schema {
    std::string_view table;
    std::string_view key;
    bool (*isColumn)(const XmlTable::Attribute&);
};

// A table that a rule names must stand here, or its row rules would pass in silence when its file
// is absent. The exception is placements, whose rows come from level files.
constexpr Schema kSchemas[] = {
    {"achieve_config", "ach_id", Columns<AchieveCfg>},
    {"bury_config", "bury_id", Columns<Buried_itemCfg>},
    {"cash_a_config1", "cash_a_id", Columns<NewCashConfig>},
    {"daily_config", "daily_id", Columns<TaskCfg>},
    {"dailytask_config", "dailytask_id", Columns<DailytaskConfig>},
    {"drwa_config", "draw_id", Columns<DrwaConfig>},
    {"guide_action", "ID", Columns<GuideActionCfg>},
    {"guide_cfg", "ID", Columns<GuideCfg>},
    {"guide_condition", "ID", Columns<GuideConditonCfg>},
    {"guide_step", "ID", Columns<GuideStepCfg>},
    {"hook_config", "hook_id", Columns<HookConfig>},
    {"item_config", "item_id", Columns<ItemConfig>},
    {"jump_config", "jump_id", Columns<JumpConfig>},
    {"level_config", "level_id", Columns<LevelCfg, LevelConfig>},
    {"mainlevel_config", "mainlevel_id", Columns<PlayerLevelCfg, MainlevelConfig>},
    {"normal_config", "normal_id", Columns<NormalCfg>},
    {"scene_config", "scene_id", Columns<SceneCfg>},
    {"superminer_config", "superminer_id", Columns<Superminercfg>},
    {"tips_config", "tips_key", Columns<TipsCfg>},
    {"user_test_config", "user_text_id", Columns<UserTestConfig>},
    {"withdraw_config", "withdraw_id", Columns<WithdrawCfg>},
};

class TableChecker {
public:
    explicit TableChecker(const std::filesystem::path& project) : m_pTables(project, m_pFaults) {}

    std::set<std::string> Run() {
        for (const Schema& schema : kSchemas)
            CheckSchema(schema);
        // The rules read the same values, and would only say the same again.
        if (!m_pFaults.empty())
            return m_pFaults;

        for (const RowRule& rule : RowRules()) {
            // The row's own file is blamed, not the table's, because the rows of placements can
            // come from several level files.
            for (const SourceRow& row : m_pTables[rule.table].rows)
                Require(row.file, row.line, rule.demand, [&] { return rule.holds(row); });
        }
        for (const TableRule& rule : TableRules()) {
            const SourceTable& table = m_pTables[rule.table];
            Require(table.file, 1, rule.demand, [&] { return rule.holds(table); });
        }
        return m_pFaults;
    }

private:
    void CheckSchema(const Schema& schema) {
        const SourceTable& table = m_pTables[schema.table];
        // Later rules lean on this one: that for the last hook area takes rows.back(), which needs
        // a row.
        Require(table.file, 1, "the table must have rows", [&] { return !table.rows.empty(); });
        std::set<std::string_view> keys;
        for (const SourceRow& row : table.rows) {
            // The first row with a key passes, and a later one with the same text is the fault.
            Require(row.file, row.line, fmt::format("each row needs a {} of its own", schema.key),
                    [&] { return !row.Text(schema.key).empty() && keys.insert(row.Text(schema.key)).second; });
            for (const XmlTable::Attribute& attribute : row.attributes) {
                Require(row.file, row.line, attribute.name + " must be a column, with a value of its type",
                        [&] { return schema.isColumn(attribute); });
                Require(row.file, row.line, attribute.name + " must not end in ';'",
                        [&] { return !attribute.value.ends_with(';'); });
            }
        }
    }

    void Require(const std::string& file, int line, std::string_view demand, const std::function<bool()>& holds) {
        try {
            // The error is built only for its text and is not thrown.
            if (!holds())
                m_pFaults.insert(ContentError(file, line, demand).what());
        } catch (const std::exception& error) {
            // A rule that looks up an unknown bury_id 12 gives its demand followed by "(no row has
            // bury_id 12)".
            m_pFaults.insert(ContentError(file, line, fmt::format("{} ({})", demand, error.what())).what());
        }
    }

    // Must be declared before m_pTables, whose constructor already writes its faults here; members
    // are built in this order.
    std::set<std::string> m_pFaults;
    SourceTables m_pTables;
};

} // namespace

std::set<std::string> CheckTables(const std::filesystem::path& project) {
    return TableChecker(project).Run();
}

} // namespace qv
