#pragma once

#include "core/host/Singleton.h"
#include "data/state/GameCommonState.h"
#include "data/tables/GameKeys.h"

#include <limits>

namespace qv {

/// Everything that the game keeps about the player, cash aside: gold, progress, props, the machine's values and the
/// idle dispatches. A setter that changes a saved value writes it at once and fires the value's event, if it has one.
class GameState final : public GameCommonState {
public:
    static GameState& Instance() { return Singleton<GameState>::Instance(); }

    GameState();

    /// Takes its defaults from `GameConfiguration`, which must be loaded by now.
    bool Load() override;
    bool LoadProps();
    void OnSyncUserData(const UserData* data) override;
    void OnSaveUserData(UserData& data) override;
    void OnAddServerQueryKeys(UserDataKeys& keys) override;

    // Gold.

    int Gold() const { return m_nGold.Get(); }
    /// The gold ever earned.
    int AccGold() const { return m_nAccGold.Get(); }
    /// Sets the balance alone, and answers it.
    int SetGold(int gold);
    /// Adds to both the balance and the gold ever earned; answers `amount`.
    int AddGold(int amount);
    /// Takes at most what is there; answers what it took.
    int DecGold(int amount);

    // Progress.

    /// The id of the current level.
    int MapLevel() const { return m_nMapLevel.Get(); }
    void SetMapLevel(int levelId) { m_nMapLevel.Set(levelId); }
    /// The deepest depth of this launch. It only grows, and is not saved.
    int MapDepth() const { return m_nCurLevelDepth.Get(); }
    void SetMapDepth(int depth);

    // Props held; never below 0.

    int DetonatorNum() const { return m_nDetonatorNum.Get(); }
    void SetDetonatorNum(int count);
    int MedicineNum() const { return m_nMedicineNum.Get(); }
    void SetMedicineNum(int count);
    int LockPosPropNum() const { return m_nLockPosPropNum.Get(); }
    void SetLockPosPropNum(int count);

    // Counters. All but the day's lottery draws only grow.

    int UseStrengthTimes() const { return m_nUseStrengthTimes.Get(); }
    void SetUseStrengthTimes(int times);
    int UseMissleTimes() const { return m_nUseMissleTimes.Get(); }
    void SetUseMissleTimes(int times);
    int UseSuperStrikeTimes() const { return m_nUseSuperStrikeTimes.Get(); }
    void SetUseSuperStrikeTimes(int times);
    /// The uses of all three props.
    int UseItemTimes() const;
    int TotalCompletedLevels() const { return m_nTotalCompletedLevels.Get(); }
    void SetTotalCompletedLevels(int count);
    int ShareGameTimes() const { return m_nShareGameTimes.Get(); }
    void SetShareGameTimes(int times);
    int RedPacketLotteryTimes() const { return m_nRedPacketLotteryTimes.Get(); }
    void SetRedPacketLotteryTimes(int times);

    // The seven-day super-miner training.

    int SuperMinerPoints() const { return m_nSuperMinerPoints.Get(); }
    /// Only grows.
    void SetSuperMinerPoints(int points);
    void SaveSuperMinerTaskProgress(int taskId, int value) { m_nSuperMinerDoingTasks.Set(taskId, value); }
    int LoadSuperMinerTaskProgress(int taskId) const { return m_nSuperMinerDoingTasks.Get(taskId); }
    void SetSuperMinerTaskDone(int taskId);
    bool IsSuperMinerTaskDone(int taskId) const { return m_nSuperMinerDoneTasks.Has(taskId); }
    /// Whether the completion of that day's tasks has been reported.
    bool HasDaysUploaded(int day) const { return m_nSuperMinerUploadDoneTaskDays.Has(day); }
    void SaveUploadDaysTasksDone(int day) { m_nSuperMinerUploadDoneTaskDays.Set(day, 1); }

    // The machine's saved values. Power and energy stay between 0 and their maxima; a change answers the result.

    int MachinePower() const { return m_nMachinePower.Get(); }
    int SetMachinePower(int power);
    int AddMachinePower(int amount);
    int DecMachinePower(int amount);
    float MachineHP() const { return m_nMachineHp.Get(); }
    float AddMachineHP(float amount) { return SetMachineHP(MachineHP() + amount); }
    float DecMachineHP(float amount) { return SetMachineHP(MachineHP() - amount); }
    /// The energy as a share of the capacity; 0 without any capacity.
    float MachineHPPer() const { return m_fMachineMaxHP == 0 ? 0 : MachineHP() / m_fMachineMaxHP; }
    int MachineFixTime() const { return m_nMachineFixtime.Get(); }
    void SetMachineFixTime(int time) { m_nMachineFixtime.Set(time); }
    float MachineStretchSpeed() const { return m_fMachineStretchSpeed.Get(); }
    void SetMachineStretchSpeed(float speed) { m_fMachineStretchSpeed.Set(speed); }
    float MachineStretchLength() const { return m_fMachineStretchLength.Get(); }
    void SetMachineStretchLength(float length) { m_fMachineStretchLength.Set(length); }

    // The machine's values that last for one launch.

    int MachineMaxPower() const { return m_nMachineMaxPower; }
    void SetMachineMaxPower(int power) { m_nMachineMaxPower = power; }
    float MachineMaxHP() const { return m_fMachineMaxHP; }
    void SetMachineMaxHP(float capacity) { m_fMachineMaxHP = capacity; }
    float MachineForceValue() const { return m_fMachineForce; }
    void SetMachineForceValue(float force) { m_fMachineForce = force; }
    /// What the strength potion adds.
    float MachineAdditionalForceValue() const { return m_fMachineAdditionalForce; }
    void SetMachineAdditionalForceValue(float force) { m_fMachineAdditionalForce = force; }
    float MachineComprehensiveForceValue() const { return m_fMachineForce + m_fMachineAdditionalForce; }
    float HookGravityValue() const { return m_fHookGravity; }
    void SetHookGravityValue(float gravity) { m_fHookGravity = gravity; }
    /// The time factor of the rope and the hook.
    float MachineTimeScale() const { return m_fMachineTimeScale; }
    void SetMachineTimeScale(float scale) { m_fMachineTimeScale = scale; }
    /// False while another screen covers the HUD. Both operations fire their event, changed or not.
    bool MachineIsWork() const { return m_bMachineIsWork; }
    void PauseMachine() { SetMachineIsWork(false); }
    void ResumeMachine() { SetMachineIsWork(true); }

    // Two flags that stay true once they are.

    bool AgreePolicy() const { return m_nAgreePolicy.Get() == 1; }
    void SetAgreePolicy(bool agreed);
    /// Whether the new player's red packet has been taken.
    bool NewerRedpacket() const { return m_nNewerRedpacket.Get() == 1; }
    void SetNewerRedpacket(bool taken);

    // Where the install came from.

    /// True at each launch, until it is set to false; then it stays so.
    bool OrganicStatus() const { return m_nAfStatus.Get() == 0; }
    void SetOrganicStatus(bool organic);
    std::string MediaSource() const;
    void SetMediaSource(std::string_view source);
    std::string Adset() const;
    void SetAdset(std::string_view adset);
    std::string Adset_ID() const;
    void SetAdset_ID(std::string_view id);

    // The lottery's two random values of the day; 0 until they are drawn.

    float LotteryXvalue() const;
    void SetLotteryXvalue(float value);
    float LotteryYvalue() const;
    void SetLotteryYvalue(float value);

    // The idle dispatches, by area.

    /// `Load` leaves them out. A malformed text is logged, and no area has a record then.
    void ReadHookInfos();
    int GetHookLevel(int area) const { return HookInfo(area).hooklevel; }
    int GetDispatchLevel(int area) const { return HookInfo(area).dispatchlevel; }
    /// -1 when the area has no count for the day yet.
    int GetHookCount(int area) const { return HookInfo(area).hookcount; }
    /// 0 when no dispatch is running.
    int64_t GetHookDispatchStartTime(int area) const { return HookInfo(area).dispatchstarttime; }
    void SaveHookLevel(int area, int level);
    void SaveHookCount(int area, int count);
    void SaveHookDispatchStartTime(int area, int64_t startTime, int level);
    /// Moves the start back, so that the dispatch ends that much sooner.
    void CutHookDispatchStartTime(int area, int seconds);
    void ResetHookDispatchStartTime(int area);
    void CrossDayResetHookCount();

private:
    struct OnHookInfo {
        static constexpr int kNoCount = -1;

        int hookarea = 0;
        int hooklevel = 0;
        int hookcount = kNoCount;
        int64_t dispatchstarttime = 0;
        int dispatchlevel = 0;

        static void Fields(auto&& field) {
            field("hookarea", &OnHookInfo::hookarea);
            field("hooklevel", &OnHookInfo::hooklevel);
            field("hookcount", &OnHookInfo::hookcount);
            field("dispatchstarttime", &OnHookInfo::dispatchstarttime);
            field("dispatchlevel", &OnHookInfo::dispatchlevel);
        }
    };

    void TakeConfiguredDefaults();
    std::array<SavedValue*, 15> MirroredValues();
    void Merge(const UserData& data);

    void SetAccGold(int gold);
    float SetMachineHP(float energy);
    void SetMachineIsWork(bool works);

    /// A blank record for an area that has none.
    OnHookInfo HookInfo(int area) const;
    OnHookInfo* FindHookInfo(int area);
    OnHookInfo& FindOrAddHookInfo(int area);
    void WriteHookInfos() const;

    SavedMaskedInt m_nGold{GameKeys::KEY_GOLD, EMirror::Mirrored};
    SavedMaskedInt m_nAccGold{GameKeys::KEY_ACC_GOLD, EMirror::Mirrored};
    SavedInt m_nMapLevel{GameKeys::KEY_MAP_LEVEL, EMirror::Mirrored};
    SavedInt m_nCurLevelDepth{GameKeys::KEY_LEVEL_DEPTH, EMirror::Mirrored};
    SavedInt m_nDetonatorNum{GameKeys::KEY_DETONATOR_NUM};
    SavedInt m_nMedicineNum{GameKeys::KEY_MEDICINE_NUM};
    SavedInt m_nLockPosPropNum{GameKeys::KEY_LOCK_POS_PROP_NUM};
    SavedInt m_nUseStrengthTimes{GameKeys::KEY_USE_STRENTH_TIMES, EMirror::Mirrored};
    SavedInt m_nUseMissleTimes{GameKeys::KEY_USE_MISSLE_TIMES, EMirror::Mirrored};
    SavedInt m_nUseSuperStrikeTimes{GameKeys::KEY_USE_SUPER_STRIKE_TIMES, EMirror::Mirrored};
    SavedInt m_nTotalCompletedLevels{GameKeys::KEY_COMPLETE_LEVELS, EMirror::Mirrored};
    SavedInt m_nRedPacketLotteryTimes{GameKeys::KEY_REDPACKET_LOTTERY_TIMES, EMirror::Mirrored};
    SavedInt m_nShareGameTimes{GameKeys::KEY_SHARE_GAME_TIMES, EMirror::Mirrored};
    SavedMaskedInt m_nSuperMinerPoints{GameKeys::KEY_SUPERMINER_POINTS, EMirror::Mirrored};
    SavedIdMap m_nSuperMinerDoingTasks{GameKeys::KEY_SUPERMINER_DOING_TASKS, EMirror::Mirrored};
    SavedIdMap m_nSuperMinerDoneTasks{GameKeys::KEY_SUPERMINER_DONE_TASKS, EMirror::Mirrored};
    SavedIdMap m_nSuperMinerUploadDoneTaskDays{GameKeys::KEY_SUPERMINER_POINT_UPLOADDAYS, EMirror::Mirrored};
    SavedInt m_nMachinePower{GameKeys::KEY_MACHINE_POWER};
    SavedFloat m_nMachineHp{GameKeys::KEY_MACHINE_HP};
    SavedInt m_nMachineFixtime{GameKeys::KEY_MACHINE_FIXTIME};
    SavedFloat m_fMachineStretchSpeed{GameKeys::KEY_MACHINE_STRETCH_SPEED};
    SavedFloat m_fMachineStretchLength{GameKeys::KEY_MACHINE_STRETCH_LENGTH};
    SavedInt m_nAgreePolicy{GameKeys::KEY_AGREE_POLICY};
    SavedInt m_nNewerRedpacket{GameKeys::KEY_NEWER_REDPACKET_GET, EMirror::Mirrored};
    SavedInt m_nAfStatus{"organic_status"};
    std::map<std::string, OnHookInfo> m_pHookInfos;
    /// What the lottery's values were last changed to; the getters read the preferences.
    float m_lottery_random_xValue = 0;
    float m_lottery_random_yValue = 0;

    int m_nMachineMaxPower = std::numeric_limits<int>::max();
    float m_fMachineMaxHP = 0;
    float m_fMachineForce = 0;
    float m_fMachineAdditionalForce = 0;
    float m_fHookGravity = 0;
    float m_fMachineTimeScale = 1;
    bool m_bMachineIsWork = true;
};

} // namespace qv
