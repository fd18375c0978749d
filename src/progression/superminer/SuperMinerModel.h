#pragma once

#include "data/tables/SuperminerCfgLoader.h"
#include "progression/conditions/ConditionTarget.h"

namespace qv {

/// One task of the seven-day track: it counts until it is completed, whether or not its day is open, and can then be
/// received once. Every change is saved in the player's state.
class SuperMinerModel final : public ConditionTarget {
public:
    /// Takes up the saved progress, and starts counting unless the task is completed.
    bool Initalize(CfgPtr<Superminercfg> config);
    void LoadProgress();
    void SaveProgress() const;
    /// Does nothing unless the task can be received.
    void SetReceived();

    int TargetType() const override { return Superminer_type(); }
    int TargetId() const override { return 0; }
    int TargetValue() const override { return Superminer_require(); }

    int Superminer_id() const { return superminerConfig->superminer_id; }
    int Superminer_day() const { return superminerConfig->superminer_day; }
    int Superminer_type() const { return superminerConfig->superminer_type; }
    const std::string& Superminer_name() const { return superminerConfig->superminer_name; }
    int Superminer_require() const { return superminerConfig->superminer_require; }
    int Superminer_rewardtype() const { return superminerConfig->superminer_rewardtype; }
    int Superminer_rewardnumber() const { return superminerConfig->superminer_rewardnumber; }
    int Superminer_jump() const { return superminerConfig->superminer_jump; }
    int Superminer_serverid() const { return superminerConfig->superminer_severid; }

    bool IsCompleted() const { return isCompleted; }
    bool IsReceived() const { return isReceived; }
    bool CanReceive() const { return isCompleted && !isReceived; }

private:
    void OnValueChanged() override;
    void OnTargetCompleted() override;

    CfgPtr<Superminercfg> superminerConfig;
    bool isCompleted = false;
    bool isReceived = false;
};

} // namespace qv
