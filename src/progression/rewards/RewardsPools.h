#pragma once

#include "core/pools/Pool.h"
#include "progression/rewards/Reward.h"

namespace qv {

/// One pool for each kind of reward.
class RewardsPools {
public:
    /// Sizes the pools of the kinds that play grants all the time.
    static void Initialize();

    template <class T>
    static std::shared_ptr<T> Fetch() {
        return Pool<T>::Fetch();
    }

    /// A `rewardId` of 0 keeps the kind's own. The value and the context are left to the caller.
    template <class T>
    static std::shared_ptr<T> Create(EFunctionId fromId, ERewardFlags flags, ERewardState state, int rewardId) {
        std::shared_ptr<T> reward = Fetch<T>();
        // A pooled reward may carry the id that an earlier caller gave it.
        reward->SetRewardId(rewardId != 0 ? rewardId : T::kRewardId);
        reward->SetState(state);
        reward->SetFromId(fromId);
        reward->SetFlags(flags);
        reward->SetResult(0);
        return reward;
    }

    template <class T>
    static void Release(std::shared_ptr<T> reward) {
        Pool<T>::Put(std::move(reward));
    }
};

} // namespace qv
