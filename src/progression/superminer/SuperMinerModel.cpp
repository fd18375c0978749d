/*
 * Keeps one task's value, completion and receipt in step with the player's saved state. Progress
 * is loaded first, and an incomplete task then registers with ConditionSystem until its target is
 * reached. Each step saves before it fires its event.
 */
#include "progression/superminer/SuperMinerModel.h"

#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "events/ProgressionEvents.h"
#include "progression/conditions/ConditionSystem.h"

namespace qv {

bool SuperMinerModel::Initalize(CfgPtr<Superminercfg> config) {
    superminerConfig = std::move(config);
    LoadProgress();
    if (!isCompleted)
        ConditionSystem::Instance().Register(*this);
    ValueType = ConditionHelper::GetValueType(static_cast<EConditionType>(Superminer_type()));
    return true;
}

void SuperMinerModel::LoadProgress() {
    const GameState& state = GameState::Instance();
    isReceived = state.IsSuperMinerTaskDone(Superminer_id());
    // A received task is saved as a flag without its count, so the target stands in for it. With a
    // target of 5, a saved 3 is incomplete.
    SetCurrentValue(isReceived ? TargetValue() : state.LoadSuperMinerTaskProgress(Superminer_id()));
    isCompleted = CurrentValue() >= TargetValue();
}

void SuperMinerModel::SaveProgress() const {
    if (isReceived)
        GameState::Instance().SetSuperMinerTaskDone(Superminer_id());
    else
        GameState::Instance().SaveSuperMinerTaskProgress(Superminer_id(), CurrentValue());
}

void SuperMinerModel::SetReceived() {
    if (!CanReceive())
        return;
    isReceived = true;
    SaveProgress();
    Events<SuperMinerTaskReceivedEvent>::Fire();
}

void SuperMinerModel::OnValueChanged() {
    SaveProgress();
    Events<SuperMinerTaskProgressChanged>::Fire();
}

void SuperMinerModel::OnTargetCompleted() {
    if (isCompleted)
        return;
    // Set before the event, so that listeners already find the task receivable.
    isCompleted = true;
    SaveProgress();
    ConditionSystem::Instance().Unregister(*this);
    Events<SuperMinerTaskCompletedEvent>::Fire();
}

} // namespace qv
