#pragma once

#include "progression/jump/IJumpParser.h"

namespace qv {

/// How the withdrawal screen is to open.
class WithDrawalUIModel final : public IUIModel {
public:
    WithDrawalUIModel(bool bRedLabel, bool isFirst) : isFirst(isFirst), m_bOpenRedLabel(bRedLabel) {}

    /// On the red-packet tab, and not on the gold tab.
    bool IsRedLabel() const { return m_bOpenRedLabel; }

    /// The screen opens by itself, and so shows no interstitial.
    bool isFirst;

private:
    bool m_bOpenRedLabel;
};

/// Reads a jump link to the withdrawal screen: 1 is the red-packet tab, and anything else the gold tab.
class WithdrawJumpParser final : public IJumpParser {
public:
    std::shared_ptr<IUIModel> CreateUIModel(std::string_view data) override;
};

} // namespace qv
