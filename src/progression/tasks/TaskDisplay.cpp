/*
 * Draws rewards and progress for the rows of several screens. It keeps no state: callers pass in
 * the controls, and item pictures are found through the item table, which must be loaded.
 */
#include "progression/tasks/TaskDisplay.h"

#include "core/text/Format.h"
#include "data/resources/IconManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DailytaskConfigLoader.h"
#include "data/tables/ItemConfigLoader.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace qv {
namespace {

void Fill(const TaskDisplay::RewardSlot& slot, const DailyTaskRewardInfo& reward) {
    // Switched on explicitly, because an earlier ShowRewards may have hidden this slot in a reused
    // row.
    slot.root->SetActive(true);
    // The result is ignored: for an unknown item the amount is still written, beside the old
    // picture.
    TaskDisplay::ShowItemIcon(slot.icon, reward.rewardid);
    slot.amount->SetText(ToText(reward.rewardnum));
}

} // namespace

void TaskDisplay::ShowRewards(const std::vector<DailyTaskRewardInfo>& rewards, const RewardSlot& first,
                              const RewardSlot& second) {
    // Checked before either slot is touched, so a list of no rewards or of three changes nothing.
    if (rewards.empty() || rewards.size() > 2)
        return;
    Fill(first, rewards[0]);
    if (rewards.size() == 2)
        Fill(second, rewards[1]);
    else
        second.root->SetActive(false);
}

bool TaskDisplay::ShowItemIcon(Handle<Image> icon, int itemId) {
    const CfgPtr<ItemConfig> item = ConfigManager::Get<ItemConfigLoader>()->GetCfg(itemId);
    if (item)
        IconManager::Instance()->LoadIcon(icon, item->item_icon);
    return item != nullptr;
}

void TaskDisplay::ShowProgress(Slider& bar, Text& label, int progress, int goal) {
    // A trigger may carry a target past its goal, and a completed target keeps what it reached.
    const int shown = std::min(progress, goal);
    // Bar and label share the capped number: progress 7 of 5 fills the bar and reads "5/5". The
    // bar's minimum is left to the caller.
    bar.SetMaxValue(static_cast<float>(goal));
    bar.SetValue(static_cast<float>(shown));
    label.SetText(Format("{0}/{1}", shown, goal));
}

} // namespace qv
