#pragma once

#include "gameplay/rewards/RewardInfo.h"
#include "progression/rewards/IRewardPresentativeHandler.h"

namespace qv {

/// Shows what is won in a level: a floating text for an item's gold or energy, and a flight of coins for the level's
/// gold. Any other reward, and one without a fitting `LevelMapRewardInfo`, passes unseen.
class LevelMapRewardPresentativeHandler final : public IRewardPresentativeHandler {
public:
    void PresentReward(const RewardPtr& reward) override;

private:
    using Info = std::shared_ptr<const LevelMapRewardInfo>;

    static void DoGoldFloatingText(const RewardPtr& reward, const Info& info);
    static void DoPowerFloatingText(const RewardPtr& reward, const Info& info, std::string_view outlinecolor);
    /// Gold that is only shown does not fly.
    static void DoFlyAnim(const RewardPtr& reward, Vec3 startpos, Vec3 endpos, const Info& info,
                          std::string_view modifier);
};

/// Flies the gold or the red packets that a screen gives to the HUD. Any other reward, and one without a
/// `PeripheryRewardInfo`, passes unseen.
class PeripheryRewardPresentativeHandler final : public IRewardPresentativeHandler {
public:
    void PresentReward(const RewardPtr& reward) override;
};

/// Gives each source of rewards its handler. Both do nothing without a `RewardModule`.
void RegisterRewardPresentativeHandler();
void UnRegisterRewardPresentativeHandler();

} // namespace qv
