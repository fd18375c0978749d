#pragma once

#include "core/host/GameModuleBase.h"
#include "engine/base/Delegate.h"
#include "progression/superminer/SuperMinerModel.h"

#include <map>
#include <set>

namespace qv {

class ItemConfigLoader;
struct SuperMinerTaskCompletedEvent;

/// The seven-day track, from `superminer_config`. Days 1 to 7 hold tasks, and day 0 the milestones, which count the
/// training points that the tasks pay. The track runs once: it never starts over.
class SuperMinerModule final : public GameModuleBase {
public:
    using Tasks = std::vector<Handle<SuperMinerModel>>;

    static constexpr int kMilestoneDay = 0;
    static constexpr int kLastDay = 7;
    /// Receiving all of days 1 to n opens the days up to n plus this.
    static constexpr int kDaysAhead = 2;

    void OnEnterGame() override;
    void OnExitGame() override;

    /// The last day that the player's logins alone have opened, 4 to 7.
    static int GetLoginOpenDay();
    /// The last open day, 4 to 7.
    int GetCurOpenDay() const;
    /// In the table's order. A day after the last reads as the last.
    const Tasks& GetTaskModelsByDays(int day) const;
    Handle<SuperMinerModel> GetTaskCfgById(int taskId) const;

    bool DayTaskRecived(int day) const;
    bool DayRewardsCanGet(int day) const;
    /// Among the milestones and the open days.
    bool AnyRewardsCanGet() const;

    /// Hands a task's reward to the reward screen; cash is claimed from the server first, and stays receivable if that
    /// fails. A task that is incomplete, received or being claimed is ignored. `getCallback`, when set, runs at this
    /// receipt and every later one.
    void GetReward(int taskId, Action getCallback);

private:
    void ClaimFromServer(const SuperMinerModel& task, int rewardType);
    void GetRewardByCongraUI(SuperMinerModel& task, int rewardType);
    void OnSuperMinerTaskCompleted(const SuperMinerTaskCompletedEvent&);

    std::vector<std::unique_ptr<SuperMinerModel>> m_pModels;
    std::map<int, Handle<SuperMinerModel>> superMinerTasks;
    std::map<int, Tasks> superMinerTasksByDay;
    const SuperminerCfgLoader* cfgLoader = nullptr;
    const ItemConfigLoader* configLoader = nullptr;
    /// The tasks whose claim the server has yet to answer.
    std::set<int> m_pClaiming;
    Action getReward;
};

} // namespace qv
