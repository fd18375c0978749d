/*
 * Holds the withdrawal level rows by id, read from the config or from a text that replaces them.
 */
#include "cash/withdraw/WithdrawCfgLoader.h"

#include "core/log/Logger.h"

#include <stdexcept>

namespace qv {

bool WithdrawCfgLoader::InitializeFromString(std::string_view data) {
    return Logger::Guard([&] {
        // Rows are collected apart, and the old table is cleared only after the read has
        // succeeded, so the throw leaves it whole.
        std::vector<WithdrawCfg> rows;
        if (!XmlParser::ReadXml<WithdrawCfg>(data, [&](WithdrawCfg row) { rows.push_back(row); }))
            throw std::runtime_error("the withdrawal levels hold no table");
        m_dictWithdrawals.clear();
        for (const WithdrawCfg& row : rows)
            OnAddRow(row);
    });
}

CfgPtr<WithdrawCfg> WithdrawCfgLoader::Get(int id) const {
    const auto found = m_dictWithdrawals.find(id);
    return found == m_dictWithdrawals.end() ? nullptr : found->second;
}

void WithdrawCfgLoader::OnLoad() {
    ReadConfig<WithdrawCfg>("withdraw_config", {this, &WithdrawCfgLoader::OnAddRow});
}

void WithdrawCfgLoader::OnAddRow(WithdrawCfg row) {
    // A repeated id replaces the earlier row.
    m_dictWithdrawals[row.withdraw_id] = std::make_shared<const WithdrawCfg>(row);
}

} // namespace qv
