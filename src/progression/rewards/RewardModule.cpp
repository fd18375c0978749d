/*
 * Moves rewards through two lists, one for those not yet ready and one for those being shown.
 * PostReward sorts a new reward by its state, and Tick polls both lists for state changes made
 * elsewhere. A ready reward passes through HandleReadyReward, which may hand it to the handler of
 * its source, and its life ends in Finish.
 */
#include "progression/rewards/RewardModule.h"

#include "core/log/Logger.h"

namespace qv {
namespace {

bool IsShown(const Reward& reward) {
    return reward.State() == ERewardState::WAIT_EXECUTE || reward.State() == ERewardState::DONE;
}

/// Grants it if it waits for that, and ends its life.
void Finish(Reward& reward) {
    // Guarded so that a grant that fails still reaches Recycle.
    Logger::Guard([&reward] { reward.Execute(); });
    reward.Recycle();
}

} // namespace

void RewardModule::RegisterPresentativeHandler(EFunctionId id, Handler handler) {
    m_pRewardPresentativeHandlers[id] = std::move(handler);
}

RewardModule::Handler RewardModule::UnRegisterPresentativeHandler(EFunctionId id) {
    // Copied out before the erase, which destroys the map's own pointer.
    Handler handler = FindPresentativeHandler(id);
    m_pRewardPresentativeHandlers.erase(id);
    return handler;
}

RewardModule::Handler RewardModule::FindPresentativeHandler(EFunctionId id) const {
    const auto found = m_pRewardPresentativeHandlers.find(id);
    return found == m_pRewardPresentativeHandlers.end() ? nullptr : found->second;
}

void RewardModule::PostReward(RewardPtr reward) {
    if (!reward)
        return;
    switch (reward->State()) {
    case ERewardState::NOT_READY: m_pPendingRewards.push_back(std::move(reward)); break;
    case ERewardState::READY: HandleReadyReward(reward); break;
    case ERewardState::PRESENTATIVING:
    case ERewardState::WAIT_EXECUTE:
        Logger::LogWarningFormat(
            "post reward state is {0}, reward should always run reward module, don't run it anywhere",
            reward->State() == ERewardState::PRESENTATIVING ? "PRESENTATIVING" : "WAIT_EXECUTE");
        m_pPresentativingRewards.push_back(std::move(reward));
        break;
    case ERewardState::DONE: Logger::LogError("finish reward can't post to reward module!!!"); break;
    }
}

void RewardModule::Tick(float /*delta*/) {
    m_pTempRewards = m_pPendingRewards;
    // A reward listed twice is handled once: erase removes all equal pointers, so the second visit
    // gets 0.
    for (const RewardPtr& reward : m_pTempRewards) {
        if (reward->State() == ERewardState::READY && std::erase(m_pPendingRewards, reward) > 0)
            HandleReadyReward(reward);
    }
    // Copied only now, so a reward that the first loop took up can be finished in the same tick.
    m_pTempRewards = m_pPresentativingRewards;
    for (const RewardPtr& reward : m_pTempRewards) {
        if (IsShown(*reward) && std::erase(m_pPresentativingRewards, reward) > 0)
            Finish(*reward);
    }
    m_pTempRewards.clear();
}

bool RewardModule::DoPresentaviteReward(const RewardPtr& reward) {
    // This copy keeps the handler alive even if it is unregistered while it presents.
    const Handler handler = FindPresentativeHandler(reward->FromId());
    if (!reward->IsPresentative() || !handler)
        return false;
    // Set before the call, or it would overwrite a state that the handler sets while presenting.
    reward->SetState(ERewardState::PRESENTATIVING);
    // A presentation that fails must not cost the player the reward.
    if (!Logger::Guard([&] { handler->PresentReward(reward); }))
        reward->OnPresentativeDone();
    return true;
}

void RewardModule::HandleReadyReward(const RewardPtr& reward) {
    if (reward->IsExecuteFirst()) {
        reward->SetState(ERewardState::WAIT_EXECUTE);
        reward->Execute();
    }
    // Without a presentation, WAIT_EXECUTE makes IsShown true below, so the reward is granted
    // right away.
    if (!DoPresentaviteReward(reward) && !reward->IsExecuteFirst())
        reward->SetState(ERewardState::WAIT_EXECUTE);

    if (IsShown(*reward))
        Finish(*reward);
    else
        m_pPresentativingRewards.push_back(reward);
}

} // namespace qv
