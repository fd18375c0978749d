#pragma once

#include "data/tables/DailytaskConfigLoader.h"
#include "progression/conditions/ConditionTarget.h"
#include "ui/scroll/ScrollInterfaces.h"

namespace qv {

/// Told of a task's progress each time that is saved.
class ITaskProgressChange {
public:
    virtual ~ITaskProgressChange() = default;

    virtual void DoTaskProgressValueChange(int progress) = 0;
};

/// One daily task: it counts today's occurrences of its condition until it is completed, and can then be claimed once.
/// Every change is saved in the player's state, which forgets them all on a new day.
class TaskModel final : public ConditionTarget {
public:
    /// Takes up the saved progress, and starts counting unless the task is completed.
    bool Initialize(CfgPtr<DailytaskConfig> desc);
    /// False when there is nothing to claim.
    bool SetRecived();

    int TargetType() const override { return m_pDesc->dailytask_type; }
    int TargetId() const override { return 0; }
    int TargetValue() const override { return m_pDesc->dailytask_require; }

    int TaskId() const { return m_pDesc->dailytask_id; }
    std::string TaskText() const;
    /// The candidates, of which a claim pays one.
    const std::vector<DailyTaskRewardInfo>& GetRewards() const { return m_pDesc->dailytask_rewardlist; }
    bool ShowADv() const { return m_pDesc->dailytask_adv == 1; }
    int JumpId() const { return m_pDesc->dailytask_jump; }

    bool Counts(EConditionType type) const { return TargetType() == static_cast<int>(type); }
    /// The task that counts the others.
    bool IsCompleteAll() const { return Counts(EConditionType::DAILY_COMPLETE_DAILY_TASKS); }
    bool IsCompleted() const { return m_bCompleted; }
    bool IsRecived() const { return m_bRecived; }
    bool IsRewardAble() const { return m_bCompleted && !m_bRecived; }

    InterfaceHandle<ITaskProgressChange> ITaskProgressChangeEvent;

private:
    void OnValueChanged() override;
    void OnTargetCompleted() override;

    void LoadProgress();
    void SaveProgess();

    CfgPtr<DailytaskConfig> m_pDesc;
    bool m_bCompleted = false;
    bool m_bRecived = false;
};

} // namespace qv
