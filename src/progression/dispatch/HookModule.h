#pragma once

#include "core/host/GameModuleBase.h"
#include "core/time/Timer.h"
#include "events/types/EPropsType.h"
#include "progression/dispatch/HookModel.h"

#include <map>

namespace qv {

/// An area whose level lags behind the depth.
struct HookLevelUpInfo {
    int area = 0;
    int origionlevel = 0;
    int newlevel = 0;
};

/// The idle dispatch: a crew is sent to one area at a time, and comes back with its reward. A dispatch is a saved start
/// time on the server's clock, so it goes on while the game is closed.
///
/// A running area has one of two timers: its view's countdown while that is shown, and a single shot while it is not.
/// Depths are metres and times seconds. A row that the table lacks raises.
class HookModule final : public GameModuleBase {
public:
    void Finalise() override;
    void OnEnterGame() override;

    /// Null for an unknown area.
    std::shared_ptr<HookModel> GetHookModel(int hookarea) const;
    /// What is left of the area's dispatch, by the duration of that level. It also brings the area's state up to date.
    int64_t GetHookTimeOffect(int area, int hooklevel);
    /// No area is running. One that waits to be collected does not count.
    bool CanDispatch() const { return !AnyAreaIs(HookBtnState::ADDSPEED); }
    bool CanAcceptReward() const { return AnyAreaIs(HookBtnState::ACCEPT); }
    /// The row that pays: that of the level at which the area was dispatched.
    CfgPtr<HookConfig> AcceptReward(int hookarea) const;
    void CutDispatchStartTime(int area, int cuttime);

    int GetCurDepth() const;
    /// Changes nothing.
    std::vector<HookLevelUpInfo> CheckLevelUpInfos(int curdepth) const;
    bool CanUpgradeLevel(int area, int depth, int curlevel, int& level) const;
    /// Null when the area has no such level.
    CfgPtr<HookConfig> GetLevelConfig(int area, int level) const { return m_pHookCfgLoader->GetCfg(area, level); }

    /// Empty for an unknown item.
    std::string GetRewardIcon(int rewardid) const;
    /// Gold for an unknown item.
    EPropsType GetRewardType(int rewardid) const;

    /// Raises the level and saves it; a level never goes down.
    void UpdateHookLevel(int area, int level);
    void UpdateHookBtnState(int area, HookBtnState state) { RequireModel(area).UpdateBtnState(state); }
    void UpdateHookCount(int area, int count) { RequireModel(area).UpdateHookCount(count); }

    // An area has at most one timer of each kind: a request for a second is dropped.

    void AddTimer(int hookarea, unsigned time, Action timeover);
    /// A single shot that makes the area collectable.
    void FinishAfter(int hookarea, int64_t seconds);
    void RemoveTimer(int hookarea);
    /// Each second `timeout` gets the seconds that remain; `timerover` follows the last of them.
    void AddHookTimer(int hookarea, unsigned time, Delegate<void(unsigned)> timeout, Action timerover);
    void RemoveHookTimer(int hookarea);

private:
    void OnEnterGameEvent(const EnterGameEvent&);
    void InitHookModel();

    bool AnyAreaIs(HookBtnState state) const;
    HookModel& RequireModel(int area) const;
    CfgPtr<HookConfig> RequireRow(int area, int level) const;

    const HookConfigLoader* m_pHookCfgLoader = nullptr;
    const ItemConfigLoader* m_pItemConfigLoader = nullptr;
    std::vector<std::shared_ptr<HookModel>> m_pHookModels;
    /// By area. The handle of a timer that has ended reads as empty.
    std::map<int, TimerHandle> m_pHookTimers;
    std::map<int, TimerHandle> m_pTimers;
};

} // namespace qv
