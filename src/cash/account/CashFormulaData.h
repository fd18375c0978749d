#pragma once

// The tables behind the cash reward formula, and their holders.

#include "core/host/Singleton.h"

#include <tsl/ordered_map.h>

#include <map>
#include <string>

namespace qv {

/// One step of the CashA multiplier.
struct NewCashConfig {
    int cash_a_id = 0;
    float cash_a_range = 0; ///< Up to this much accumulated cash, in yuan.
    float cash_a_value = 0;

    static void Fields(auto&& field) {
        field("cash_a_id", &NewCashConfig::cash_a_id);
        field("cash_a_range", &NewCashConfig::cash_a_range);
        field("cash_a_value", &NewCashConfig::cash_a_value);
    }
};

/// A test group: which users are in it, and the names under which the server sends their coefficients.
struct UserTestConfig {
    int user_text_id = 0;
    std::string user_text_userid; ///< The range of the user id's last digit: "0,4".
    std::string user_text_formula1;
    std::string user_text_formula2;
    std::string user_text_max;
    std::string user_text_min;
    std::string user_text_group;
    int minuserid = 0;
    int maxuserid = 0;

    static void Fields(auto&& field) {
        field("user_text_id", &UserTestConfig::user_text_id);
        field("user_text_userid", &UserTestConfig::user_text_userid);
        field("user_text_formula1", &UserTestConfig::user_text_formula1);
        field("user_text_formula2", &UserTestConfig::user_text_formula2);
        field("user_text_max", &UserTestConfig::user_text_max);
        field("user_text_min", &UserTestConfig::user_text_min);
        field("user_text_group", &UserTestConfig::user_text_group);
        field("minuserid", &UserTestConfig::minuserid);
        field("maxuserid", &UserTestConfig::maxuserid);
    }
};

/// The two coefficients of CashX.
struct CashFormula {
    int user_text_id = 0;
    float user_text_formula1 = 0;
    float user_text_formula2 = 0;

    static void Fields(auto&& field) {
        field("user_text_id", &CashFormula::user_text_id);
        field("user_text_formula1", &CashFormula::user_text_formula1);
        field("user_text_formula2", &CashFormula::user_text_formula2);
    }
};

/// The ad cards of one day.
struct CatAdvCfg {
    int cat_advcard_id = 0; ///< The day.
    int cat_advcard_num = 0;

    static void Fields(auto&& field) {
        field("cat_advcard_id", &CatAdvCfg::cat_advcard_id);
        field("cat_advcard_num", &CatAdvCfg::cat_advcard_num);
    }
};

/// The CashA table, which picks a multiplier by the cash that the player has earned so far.
class CashFormulaAData : public Singleton<CashFormulaAData> {
public:
    /// Replaces the rows by those of a table that the server sent. False for a bad text, which changes nothing.
    bool Initialize(std::string_view msg);
    void AddGameCash(const NewCashConfig& row) { game_cash_dic[row.cash_a_id] = row; }
    /// A row of one of the further CashA tables. The formula uses the first alone, so it is dropped.
    void AddGameCash(int /*id*/, const NewCashConfig& /*row*/) {}
    void Clear() { game_cash_dic.clear(); }

    /// The first row whose range holds the amount, so the ranges must ascend. Beyond them `cashid` is 0.
    float GetCashA(float historycash, int& cashid) const;

private:
    tsl::ordered_map<int, NewCashConfig> game_cash_dic;
};

/// The test groups.
class UserTestData : public Singleton<UserTestData> {
public:
    void AddUserData(const UserTestConfig& row) { userdataDic[row.user_text_id] = row; }
    void Clear() { userdataDic.clear(); }

    /// The first group that reaches up to the id's last digit, or none.
    const UserTestConfig* GetCfg(int userid) const;

private:
    tsl::ordered_map<int, UserTestConfig> userdataDic;
};

/// The CashX coefficients as a record. The server configuration is their one source, so rows are not kept.
class CashFormulaXData : public Singleton<CashFormulaXData> {
public:
    CashFormulaXData() { GetFormula(); }

    void InitFormula(std::string_view msg);
    void AddFormula(const CashFormula& /*row*/) {}
    void Clear() {}

    void SetFormulaValue(float formula_1, float formula_2);
    /// Refreshed from the server configuration.
    const CashFormula& GetFormula();

private:
    CashFormula cashFormula;
};

/// The ad cards, by day.
class CatAdvData : public Singleton<CatAdvData> {
public:
    /// Replaces the rows by those of a table that the server sent. False for a bad text, which changes nothing.
    bool Initialize(std::string_view data);
    void AddCatAdvCfg(const CatAdvCfg& row) { m_data[row.cat_advcard_id] = row; }
    const CatAdvCfg* GetCfg(int day) const;
    void Clear() { m_data.clear(); }

private:
    std::map<int, CatAdvCfg> m_data;
};

} // namespace qv
