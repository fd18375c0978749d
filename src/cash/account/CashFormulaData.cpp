/*
 * Holds the lookup tables behind the cash formula and finds rows in them. Server text for the
 * CashA and ad-card tables goes through one shared reader that swaps in a complete new table or
 * leaves the old one. The CashA and test-group lookups scan in insertion order and stop at the
 * first fit, so row order decides the result. The CashX record is copied from the server
 * configuration each time it is asked for.
 */
#include "cash/account/CashFormulaData.h"

#include "cash/net/GameCashConfigs.h"
#include "core/records/XmlParser.h"

#include <cstdlib>

namespace qv {
namespace {

/// Replaces the rows only once the whole text has been read as a table.
template <class Map, class Row>
bool ReplaceRows(Map& rows, std::string_view text, int Row::*id, std::string_view failureLine) {
    // Rows collect here first, so a text that fails halfway, by a false return or an exception,
    // leaves the live table as it was.
    Map fresh;
    try {
        if (XmlParser::ReadXml<Row>(text, [&](const Row& row) { fresh[row.*id] = row; })) {
            rows = std::move(fresh);
            return true;
        }
        Logger::LogError(failureLine);
    } catch (const std::exception& error) {
        Logger::LogError(failureLine);
        Logger::LogException(error);
    }
    return false;
}

} // namespace

bool CashFormulaAData::Initialize(std::string_view msg) {
    return ReplaceRows(game_cash_dic, msg, &NewCashConfig::cash_a_id, "init game cash a data failed.");
}

// With ranges 1, 5 and 20, an amount of 5 takes the second row, as the bound is inclusive, and 21
// takes the configured default.
float CashFormulaAData::GetCashA(float historycash, int& cashid) const {
    for (const auto& [id, row] : game_cash_dic) {
        if (historycash <= row.cash_a_range) {
            cashid = id;
            return row.cash_a_value;
        }
    }
    cashid = 0;
    return GameCashConfigs::Instance().Cash_A_Overflow_Default_Num;
}

const UserTestConfig* UserTestData::GetCfg(int userid) const {
    for (const auto& [id, row] : userdataDic) {
        // Only the upper bound is compared, so groups must be stored with ascending bounds: with
        // "0,4" then "5,9", id 1237 gives 7 and takes the second. The abs is there because the
        // remainder of a negative id is negative.
        if (row.maxuserid >= std::abs(userid % 10))
            return &row;
    }
    return nullptr;
}

void CashFormulaXData::InitFormula(std::string_view msg) {
    XmlParser::ReadXml<CashFormula>(msg, [this](const CashFormula& row) { AddFormula(row); });
}

void CashFormulaXData::SetFormulaValue(float formula_1, float formula_2) {
    cashFormula.user_text_formula1 = formula_1;
    cashFormula.user_text_formula2 = formula_2;
}

// Overwrites whatever SetFormulaValue stored before, and returns the shared record, whose values
// change when the configuration does.
const CashFormula& CashFormulaXData::GetFormula() {
    SetFormulaValue(GameCashConfigs::Instance().CashXaValue, GameCashConfigs::Instance().CashXbValue);
    return cashFormula;
}

bool CatAdvData::Initialize(std::string_view data) {
    return ReplaceRows(m_data, data, &CatAdvCfg::cat_advcard_id, "init game cash grads data failed.");
}

// Matches the exact day; the pointer is into the table and dies when the rows are replaced or
// cleared.
const CatAdvCfg* CatAdvData::GetCfg(int day) const {
    const auto found = m_data.find(day);
    return found == m_data.end() ? nullptr : &found->second;
}

} // namespace qv
