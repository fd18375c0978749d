#pragma once

#include "core/host/GameModuleBase.h"
#include "progression/rewards/IRewardPresentativeHandler.h"

#include <map>
#include <vector>

namespace qv {

/// Carries each posted reward through its life: has the handler of its source show it, grants it before, after or
/// without that as its flags say, and recycles it.
class RewardModule final : public GameModuleBase {
public:
    using Handler = std::shared_ptr<IRewardPresentativeHandler>;

    /// Replaces the handler that the source had.
    void RegisterPresentativeHandler(EFunctionId id, Handler handler);
    /// The handler that was removed, or none.
    Handler UnRegisterPresentativeHandler(EFunctionId id);
    Handler FindPresentativeHandler(EFunctionId id) const;

    /// Takes the reward over; none is ignored. One that is not shown is granted at once, whatever its flags.
    void PostReward(RewardPtr reward);

    /// Takes up the rewards that have become ready, and finishes those that have been shown.
    void Tick(float delta) override;

private:
    bool DoPresentaviteReward(const RewardPtr& reward);
    void HandleReadyReward(const RewardPtr& reward);

    std::map<EFunctionId, Handler> m_pRewardPresentativeHandlers;
    std::vector<RewardPtr> m_pPendingRewards;
    std::vector<RewardPtr> m_pPresentativingRewards;
    /// `Tick` walks this copy, since what it calls may post rewards.
    std::vector<RewardPtr> m_pTempRewards;
};

} // namespace qv
