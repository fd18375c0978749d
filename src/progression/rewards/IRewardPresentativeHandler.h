#pragma once

#include "progression/rewards/Reward.h"

namespace qv {

/// Shows the rewards of one source.
class IRewardPresentativeHandler {
public:
    virtual ~IRewardPresentativeHandler() = default;

    /// Must call the reward's `OnPresentativeDone` exactly once, before it returns or later.
    virtual void PresentReward(const RewardPtr& reward) = 0;
};

} // namespace qv
