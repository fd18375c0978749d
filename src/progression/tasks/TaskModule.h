#pragma once

#include "core/host/GameModuleBase.h"
#include "progression/tasks/TaskModel.h"

namespace qv {

class ItemConfigLoader;
class RewardItemModule;
struct TaskCompletedEvent;

/// The day's tasks, one for each row of `dailytask_config`. They are built on entering the game, so a new day brings
/// new tasks at the next login and not at midnight.
class TaskModule final : public GameModuleBase {
public:
    void OnEnterGame() override;
    void OnExitGame() override;

    /// False without the table.
    bool LoadTasks();
    /// Claims the task and hands one of its rewards, drawn by weight, to the reward screen. `server_money` is yuan that
    /// the server has paid already, shown beside it. False, changing nothing, when there is nothing to claim.
    bool ReciveReward(int taskId, double server_money);

    Handle<TaskModel> GetTask(int taskId) const;
    std::string GetTaskText(int taskId) const;
    /// In the table's order.
    std::vector<Handle<TaskModel>> GetTasks() const;
    int GetTaskCompleteCount() const;
    int GetRewardAbleCount() const;
    /// The rewards of the task that counts the others; null when there is no such task.
    const std::vector<DailyTaskRewardInfo>* GetFirstTaskRewardInfo() const;

    /// One of at least one candidate; the first when none has a weight.
    static const DailyTaskRewardInfo& PickByWeight(const std::vector<DailyTaskRewardInfo>& candidates);

private:
    void OnTaskCompletedEvent(const TaskCompletedEvent& event);
    void ShowReward(const TaskModel& task, double server_money) const;

    std::vector<std::unique_ptr<TaskModel>> m_pTasks;
    Handle<RewardItemModule> m_rewardItemModule;
    const ItemConfigLoader* m_itemConfigLoader = nullptr;
};

} // namespace qv
