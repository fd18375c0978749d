/*
 * Keeps one achievement's progress and claim in step with GameState: Resume loads them and
 * registers for counting, later changes are saved, and a claim ends the counting.
 */
#include "progression/tasks/AchieveModel.h"

#include "data/state/GameState.h"
#include "progression/conditions/ConditionSystem.h"

namespace qv {

bool AchieveModel::Initialize(CfgPtr<AchieveCfg> desc) {
    if (!desc || m_pDesc)
        throw std::logic_error("an achievement takes one row, once");
    m_pDesc = std::move(desc);
    return true;
}

void AchieveModel::Resume() {
    LoadProgress();
    if (!m_bCompleted)
        ConditionSystem::Instance().Register(*this);
}

bool AchieveModel::SetRecived() {
    if (!IsRewardAble())
        return false;
    // The flag must be set before the save, which picks its branch by it; otherwise the claim
    // would be stored as mere progress.
    m_bRecived = true;
    SaveProgess();
    ConditionSystem::Instance().Unregister(*this);
    return true;
}

void AchieveModel::LoadProgress() {
    const GameState& state = GameState::Instance();
    m_bRecived = state.AchievementIsDone(AchId());
    // A claimed goal takes its target value, so the comparison below marks it completed as well.
    SetCurrentValue(m_bRecived ? TargetValue() : state.GetAchievementProgress(AchId()));
    m_bCompleted = CurrentValue() >= TargetValue();
}

void AchieveModel::SaveProgess() const {
    if (m_bRecived)
        GameState::Instance().SetAchievementDone(AchId());
    else
        GameState::Instance().SetAchievementProgress(AchId(), CurrentValue());
}

} // namespace qv
