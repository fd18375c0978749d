#pragma once

#include "data/tables/HookConfigLoader.h"

namespace qv {

class ItemConfigLoader;

/// The dispatch areas, by their `hook_area`.
enum class HookType { GOLDSMELT = 1, DIAMONDINCISE = 2, HISTORYCLEAR = 3, AREAPROBE = 4 };

/// An area's state, named for what its button offers: it is idle, running or finished.
enum class HookBtnState { DISPATCH, ADDSPEED, ACCEPT };

/// The one listener of a `HookModel`.
class IHookModelChange {
public:
    virtual void HookBtnStateChange(HookBtnState hookBtnState) = 0;
    virtual void HookLevelChange(int hooklevel) = 0;
    virtual void HookCountChange(int hookcount) = 0;

protected:
    ~IHookModelChange() = default;
};

/// One dispatch area as it stands now. It saves nothing itself.
class HookModel {
public:
    /// Takes the area's row at its current level.
    bool Initaize(CfgPtr<HookConfig> hookCfg);
    void UpdateHookConfig(CfgPtr<HookConfig> hookCfg) { m_pHookCfg = std::move(hookCfg); }
    void UpdateHookLevel(int level);
    /// A change also fires `HookBtnStateChangeEvent`.
    void UpdateBtnState(HookBtnState hookBtnState);
    void UpdateHookCount(int count);

    HookType HkType() const { return static_cast<HookType>(HKArea()); }
    int HKArea() const { return m_pHookCfg->hook_area; }
    /// Minutes.
    int HkTime() const { return m_pHookCfg->hook_time; }
    int HKRewardID() const { return m_pHookCfg->hook_reward; }
    /// Empty when there is no such item.
    std::string HKRewardIcon() const;
    int HKServerID() const { return m_pHookCfg->hook_serverid; }
    int HKRewardNum() const { return m_pHookCfg->hook_rewardnumber; }
    const std::string& HKName() const { return m_pHookCfg->hook_name; }
    int HKLevel() const { return m_nHookLevel; }
    /// The dispatches left today.
    int HKCount() const { return m_nHookCount; }
    HookBtnState HKBtnstate() const { return m_eHookBtnState; }

    /// The listener clears this before it ends.
    IHookModelChange* hookModelChangeCallback = nullptr;

private:
    CfgPtr<HookConfig> m_pHookCfg;
    HookBtnState m_eHookBtnState = HookBtnState::DISPATCH;
    const ItemConfigLoader* m_pItemConfigLoader = nullptr;
    int m_nHookCount = 0;
    int m_nHookLevel = 0;
};

} // namespace qv
