/*
 * Holds one area's current row, level, count and button state, and reports changes to its single
 * listener. Each setter stores the new value before calling out, so a listener that reads the
 * model back sees it. Level and count are reported even when unchanged, while an unchanged button
 * state is dropped before the event and the callback. `Initaize` has to come first, because the
 * getters read the row unchecked.
 */
#include "progression/dispatch/HookModel.h"

#include "core/events/Events.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "events/ProgressionEvents.h"

namespace qv {

bool HookModel::Initaize(CfgPtr<HookConfig> hookCfg) {
    m_pHookCfg = std::move(hookCfg);
    m_pItemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    return true;
}

void HookModel::UpdateHookLevel(int level) {
    m_nHookLevel = level;
    if (hookModelChangeCallback)
        hookModelChangeCallback->HookLevelChange(level);
}

void HookModel::UpdateBtnState(HookBtnState hookBtnState) {
    if (m_eHookBtnState == hookBtnState)
        return;
    m_eHookBtnState = hookBtnState;
    Events<HookBtnStateChangeEvent>::Fire();
    if (hookModelChangeCallback)
        hookModelChangeCallback->HookBtnStateChange(hookBtnState);
}

void HookModel::UpdateHookCount(int count) {
    m_nHookCount = count;
    if (hookModelChangeCallback)
        hookModelChangeCallback->HookCountChange(count);
}

std::string HookModel::HKRewardIcon() const {
    const CfgPtr<ItemConfig> item = m_pItemConfigLoader->GetCfg(HKRewardID());
    return item ? item->item_icon : std::string();
}

} // namespace qv
