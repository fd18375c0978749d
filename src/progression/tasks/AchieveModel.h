#pragma once

#include "data/tables/AchieveCfgLoader.h"
#include "progression/conditions/ConditionTarget.h"

namespace qv {

/// One long-term goal. Unlike a daily task it fires no events, and it goes on counting past its goal until it is
/// claimed. It is an honour: a claim pays nothing.
class AchieveModel final : public ConditionTarget {
public:
    bool Initialize(CfgPtr<AchieveCfg> desc);
    /// Takes up the saved progress, and starts counting unless it is completed. The player's state must be loaded.
    void Resume();
    /// False when there is nothing to claim.
    bool SetRecived();

    int TargetType() const override { return m_pDesc->ach_type; }
    int TargetId() const override { return m_pDesc->ach_data; }
    int TargetValue() const override { return m_pDesc->ach_num; }

    int AchId() const { return m_pDesc->ach_id; }
    /// Its family.
    int AchBigId() const { return m_pDesc->ach_big_id; }
    const std::string& AchIcon() const { return m_pDesc->ach_icon; }
    const std::string& AchText() const { return m_pDesc->ach_txt; }
    int RewardType() const { return m_pDesc->ach_reward_type; }
    std::string RewardText() const { return {}; }
    BigInteger RewardNum() const { return {}; }

    bool IsCompleted() const { return m_bCompleted; }
    bool IsRecived() const { return m_bRecived; }
    bool IsRewardAble() const { return m_bCompleted && !m_bRecived; }

private:
    void OnValueChanged() override { SaveProgess(); }
    void OnTargetCompleted() override { m_bCompleted = true; }

    void LoadProgress();
    void SaveProgess() const;

    CfgPtr<AchieveCfg> m_pDesc;
    bool m_bCompleted = false;
    bool m_bRecived = false;
};

} // namespace qv
