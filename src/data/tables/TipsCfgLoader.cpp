/*
 * Moves each text of "tips_config" into `GameEnv` under its key and keeps no copy of its own.
 */
#include "data/tables/TipsCfgLoader.h"

#include "core/text/GameEnv.h"

namespace qv {

std::vector<std::string> TipsCfgLoader::GetTips() const {
    std::vector<std::string> texts;
    for (const CfgPtr<TipsCfg>& tips : m_pTipsConfigs)
        texts.push_back(tips->tips_text);
    return texts;
}

void TipsCfgLoader::OnLoad() {
    ReadConfig<TipsCfg>("tips_config", [](TipsCfg row) {
        // Without a key the text could not be looked up, so the row is refused.
        if (row.tips_key.empty())
            throw std::invalid_argument("a text needs a key");
        GameEnv::AddValue(std::move(row.tips_key), std::move(row.tips_text));
    });
}

} // namespace qv
