/*
 * Passes the same constant, 2, to the pool of each of four reward kinds; other kinds get no call
 * here.
 */
#include "progression/rewards/RewardsPools.h"

#include "progression/rewards/RewardKinds.h"

namespace qv {

void RewardsPools::Initialize() {
    constexpr int kKept = 2;
    Pool<RewardGold>::Initialize(kKept);
    Pool<RewardDamage>::Initialize(kKept);
    Pool<RewardTreatment>::Initialize(kKept);
    Pool<RewardRedpacket>::Initialize(kKept);
}

} // namespace qv
