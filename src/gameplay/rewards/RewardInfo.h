#pragma once

#include "progression/rewards/Reward.h"
#include "ui/hints/CommonHintInfo.h"

namespace qv {

/// How a reward that was won in a level is shown.
struct LevelMapRewardInfo final : IRewardContext {
    /// Stands beside a floating text.
    std::string burieditemname;
    /// In the world.
    Vec3 startpos;
    /// `MULTIANIMATION` makes gold fly to the HUD without a floating text first.
    CommonHintType hinttype = CommonHintType::FLOATINGTEXT;
    /// Runs when coins have arrived or an energy text has gone, which is before the reward is granted.
    Action callback;
};

/// How a reward that a screen gives is shown.
struct PeripheryRewardInfo final : IRewardContext {
    /// In the world: where the flight to the HUD starts.
    Vec3 startpos;
};

} // namespace qv
