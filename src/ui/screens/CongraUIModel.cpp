/*
 * Hands the rewards of one request to the reward pipeline, all with one shared context that holds
 * their starting point.
 */
#include "ui/screens/CongraUIModel.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "events/CashEvents.h"
#include "gameplay/rewards/RewardInfo.h"
#include "progression/rewards/RewardModule.h"

namespace qv {

void CongraUIModel::PostRewards(Vec3 startpos) {
    if (redpacketLocation == kNewcomerPacket)
        Events<NewerRedpacketEvent>::Fire();

    const auto context = std::make_shared<PeripheryRewardInfo>();
    context->startpos = startpos;
    // The list is emptied before the first reward is posted, so a second call grants nothing
    // twice.
    for (const std::shared_ptr<Reward>& reward : std::exchange(m_pRewardList, {})) {
        reward->SetContext(context);
        GameApp::GetModule<RewardModule>()->PostReward(reward);
    }
}

} // namespace qv
