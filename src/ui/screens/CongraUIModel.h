#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "ui/panels/IUIModel.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

class Reward;

/// One request for the common reward screen: rewards from `RewardItemModule::RewardNoPresent`, which the screen posts.
class CongraUIModel final : public IUIModel {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    /// The `redpacketLocation` that the tutorial waits for.
    static constexpr char kNewcomerPacket[] = "新人红包";

    /// A null reward is left out.
    explicit CongraUIModel(Rewards rewardList, Action closeCallback = {}, bool hasItemCanUse = false)
        : hasItemCanUse(hasItemCanUse), closeCallback(std::move(closeCallback)), m_pRewardList(std::move(rewardList)) {
        std::erase(m_pRewardList, nullptr);
    }

    const Rewards& RewardList() const { return m_pRewardList; }
    /// Grants the rewards, whose flights start at that point of the world, and tells the tutorial of the newcomer's
    /// packet. The pipeline recycles them, so the list is empty afterwards.
    void PostRewards(Vec3 startpos);

    /// The rewards are a prop, and the screen offers to use it at once.
    bool hasItemCanUse;
    /// For a usable prop it runs when Use is tapped, and only then; otherwise when the screen has gone from view.
    Action closeCallback;
    /// Where the red packet came from, for analytics.
    std::string redpacketLocation;

private:
    Rewards m_pRewardList;
};

} // namespace qv
