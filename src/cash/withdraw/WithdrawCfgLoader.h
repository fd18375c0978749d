#pragma once

#include "data/tables/ConfigLoaderBase.h"

#include <map>

namespace qv {

/// The player level that a gold step needs.
struct WithdrawCfg {
    int withdraw_id = 0;
    int withdraw_level = 0;

    static void Fields(auto&& field) {
        field("withdraw_id", &WithdrawCfg::withdraw_id);
        field("withdraw_level", &WithdrawCfg::withdraw_level);
    }
};

/// The table "withdraw_config", until the server's takes its place at login.
class WithdrawCfgLoader final : public ConfigLoaderBase {
public:
    /// Replaces the table with that XML. A text that is no table is logged and changes nothing: without its rows,
    /// every step would be open at any level.
    bool InitializeFromString(std::string_view data);
    CfgPtr<WithdrawCfg> Get(int id) const;

private:
    void OnLoad() override;
    void OnUnload() override { m_dictWithdrawals.clear(); }
    void OnAddRow(WithdrawCfg row);

    std::map<int, CfgPtr<WithdrawCfg>> m_dictWithdrawals;
};

} // namespace qv
