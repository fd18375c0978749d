#pragma once

#include "data/tables/ConfigLoaderBase.h"

namespace qv {

/// One text or setting.
struct TipsCfg {
    std::string tips_key;
    std::string tips_text;

    static void Fields(auto&& field) {
        field("tips_key", &TipsCfg::tips_key);
        field("tips_text", &TipsCfg::tips_text);
    }
};

/// Pours the table of texts into `GameEnv`, so the loader can be released once it has been read.
class TipsCfgLoader final : public ConfigLoaderBase {
public:
    /// The texts that the loader itself keeps, which are none.
    std::vector<std::string> GetTips() const;

private:
    void OnLoad() override;
    void OnUnload() override {}

    /// Stays empty: the rows go to `GameEnv` alone.
    CfgList<TipsCfg> m_pTipsConfigs;
};

} // namespace qv
