/*
 * Builds one task per table row on entering the game, finds and counts them for callers, and pays
 * out claims. The module owns the tasks until the game is left and hands out handles to them. A
 * task's completion comes back here as an event and is passed on as progress for the task that
 * counts the others. A claim runs from the lookup through the task's own check to a weighted draw
 * and the reward screen.
 */
#include "progression/tasks/TaskModule.h"

#include "cash/account/GameCashRewardFormula.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "engine/base/Random.h"
#include "events/ProgressionEvents.h"
#include "events/types/EEffectType.h"
#include "progression/conditions/ConditionSystem.h"
#include "progression/rewards/RewardItemModule.h"
#include "ui/screens/CongraUIModule.h"

namespace qv {

void TaskModule::OnEnterGame() {
    LoadTasks();
    m_rewardItemModule = GameApp::GetModule<RewardItemModule>();
    m_itemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    // The handler looks tasks up in the list, so that is filled first.
    Events<TaskCompletedEvent>::Register({this, &TaskModule::OnTaskCompletedEvent});
}

void TaskModule::OnExitGame() {
    // The condition system may still be counting for these tasks, so it lets go of them before
    // clear() destroys them.
    for (const auto& task : m_pTasks)
        ConditionSystem::Instance().Unregister(*task);
    m_pTasks.clear();
    Events<TaskCompletedEvent>::Unregister({this, &TaskModule::OnTaskCompletedEvent});
}

bool TaskModule::LoadTasks() {
    const auto* table = ConfigManager::Get<DailytaskConfigLoader>();
    if (!table)
        return false;
    m_pTasks.clear();
    // Each task has its own allocation, so its address stays the same while the vector grows.
    for (const CfgPtr<DailytaskConfig>& row : table->GetList())
        m_pTasks.emplace_back(std::make_unique<TaskModel>())->Initialize(row);
    return true;
}

bool TaskModule::ReciveReward(int taskId, double server_money) {
    const Handle<TaskModel> task = GetTask(taskId);
    // SetRecived takes the claim before anything is shown, so a second call for the same task ends
    // here.
    if (!task || !task->SetRecived())
        return false;
    ShowReward(*task, server_money);
    return true;
}

Handle<TaskModel> TaskModule::GetTask(int taskId) const {
    const auto task = std::ranges::find(m_pTasks, taskId, &TaskModel::TaskId);
    return task == m_pTasks.end() ? nullptr : task->get();
}

std::string TaskModule::GetTaskText(int taskId) const {
    const Handle<TaskModel> task = GetTask(taskId);
    return task ? task->TaskText() : "";
}

std::vector<Handle<TaskModel>> TaskModule::GetTasks() const {
    std::vector<Handle<TaskModel>> tasks;
    for (const auto& task : m_pTasks)
        tasks.emplace_back(task.get());
    return tasks;
}

// Includes the task that counts the others, once that is completed too.
int TaskModule::GetTaskCompleteCount() const {
    return static_cast<int>(std::ranges::count_if(m_pTasks, &TaskModel::IsCompleted));
}

int TaskModule::GetRewardAbleCount() const {
    return static_cast<int>(std::ranges::count_if(m_pTasks, &TaskModel::IsRewardAble));
}

const std::vector<DailyTaskRewardInfo>* TaskModule::GetFirstTaskRewardInfo() const {
    const auto task = std::ranges::find_if(m_pTasks, &TaskModel::IsCompleteAll);
    return task == m_pTasks.end() ? nullptr : &(*task)->GetRewards();
}

const DailyTaskRewardInfo& TaskModule::PickByWeight(const std::vector<DailyTaskRewardInfo>& candidates) {
    if (candidates.size() == 1)
        return candidates.front();

    int64_t total = 0;
    for (const DailyTaskRewardInfo& candidate : candidates)
        total += candidate.rewardprob;
    // The draw falls to the first candidate whose running sum exceeds it. With weights 30 and 70,
    // a draw of 29 picks the first (30 > 29) and a draw of 30 the second (100 > 30). A weight of 0
    // never lifts the sum past the draw, so it is picked only through the fallback to the first.
    const int draw = Random::Shared().Range(0, SaturateCast(static_cast<double>(total)));

    int64_t sum = 0;
    for (const DailyTaskRewardInfo& candidate : candidates) {
        sum += candidate.rewardprob;
        if (sum > draw)
            return candidate;
    }
    return candidates.front();
}

void TaskModule::OnTaskCompletedEvent(const TaskCompletedEvent& event) {
    // The task that counts the others has unregistered before its own event, so it never counts itself.
    if (GetTask(event.TaskId))
        ConditionSystem::Instance().Trigger(EConditionType::DAILY_COMPLETE_DAILY_TASKS, 0, 1);
}

// Runs after the claim is taken. PickByWeight needs a candidate, hence the early return. An item
// id without a row in the item table adds nothing, and cash is added only for a positive amount.
void TaskModule::ShowReward(const TaskModel& task, double server_money) const {
    if (task.GetRewards().empty())
        return;

    CongraUIModel::Rewards rewards;
    const auto add = [&](int kind, int amount) {
        rewards.push_back(RewardItemModule::RewardNoPresent(EFunctionId::FUNCTION_ID_DAY_TASK, kind, amount));
    };
    const DailyTaskRewardInfo& picked = PickByWeight(task.GetRewards());
    if (const CfgPtr<ItemConfig> item = m_itemConfigLoader->GetCfg(picked.rewardid))
        add(item->item_type, picked.rewardnum);
    if (server_money > 0)
        add(static_cast<int>(EEffectType::REDPACKET), GameCashRewardFormula::CashToCashPoint(server_money));
    CongraUIModule::Instance()->OpenCommonRewardPanel({}, std::make_shared<CongraUIModel>(std::move(rewards)));
}

} // namespace qv
