/*
 * Tracks one daily task from counting through completion to claim. Initialize loads the saved
 * state and registers unfinished tasks with ConditionSystem, whose changes are then saved, pushed
 * to the attached row and announced as events. GameState must therefore be loaded before
 * Initialize runs.
 */
#include "progression/tasks/TaskModel.h"

#include "core/events/Events.h"
#include "core/text/Format.h"
#include "data/state/GameState.h"
#include "events/ProgressionEvents.h"
#include "progression/conditions/ConditionSystem.h"

namespace qv {

bool TaskModel::Initialize(CfgPtr<DailytaskConfig> desc) {
    if (!desc || m_pDesc)
        throw std::logic_error("a task takes one row, once");
    m_pDesc = std::move(desc);
    LoadProgress();
    if (!m_bCompleted)
        ConditionSystem::Instance().Register(*this);
    return true;
}

bool TaskModel::SetRecived() {
    if (!IsRewardAble())
        return false;
    m_bRecived = true;
    // Saved before the event, so listeners already find the task done in GameState.
    SaveProgess();
    Events<TaskDoneEvent>::Fire({TaskId(), m_pDesc->dailytask_name});
    return true;
}

std::string TaskModel::TaskText() const {
    // The name is a pattern: "Play {0} rounds" with a target of 5 reads "Play 5 rounds". The
    // events carry it unfilled.
    return Format(m_pDesc->dailytask_name, TargetValue());
}

void TaskModel::OnValueChanged() {
    SaveProgess();
    Events<TaskValueChangedEvent>::Fire({TaskId()});
}

void TaskModel::OnTargetCompleted() {
    // Keeps the completion event from firing twice.
    if (m_bCompleted)
        return;
    m_bCompleted = true;
    // The flag is set first because this save pushes to the row, which picks its button by it.
    SaveProgess();
    ConditionSystem::Instance().Unregister(*this);
    Events<TaskCompletedEvent>::Fire({TaskId(), m_pDesc->dailytask_name});
}

void TaskModel::LoadProgress() {
    const GameState& state = GameState::Instance();
    m_bRecived = state.TaskIsDone(TaskId());
    SetCurrentValue(m_bRecived ? TargetValue() : state.GetTaskProgress(TaskId()));
    m_bCompleted = CurrentValue() >= TargetValue();
}

void TaskModel::SaveProgess() {
    if (m_bRecived) {
        // A claimed task stores only its done mark, and the row gets no push.
        GameState::Instance().SetTaskDone(TaskId());
        return;
    }
    // Null while no row is attached; the progress is saved either way.
    if (ITaskProgressChangeEvent)
        ITaskProgressChangeEvent->DoTaskProgressValueChange(CurrentValue());
    GameState::Instance().SetTaskProgress(TaskId(), CurrentValue());
}

} // namespace qv
