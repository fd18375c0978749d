#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace qv {

class Image;
class SceneObject;
class Slider;
class Text;
struct DailyTaskRewardInfo;

/// What the views of the tasks and the achievements show alike.
class TaskDisplay {
public:
    struct RewardSlot {
        Handle<SceneObject> root;
        Handle<Image> icon;
        Handle<Text> amount;
    };

    /// Shows one reward or two; any other number leaves the slots as they are.
    static void ShowRewards(const std::vector<DailyTaskRewardInfo>& rewards, const RewardSlot& first,
                            const RewardSlot& second);
    /// False, leaving the picture, for an item that the table lacks.
    static bool ShowItemIcon(Handle<Image> icon, int itemId);
    /// Shows "progress/goal", the progress no further than the goal.
    static void ShowProgress(Slider& bar, Text& label, int progress, int goal);
};

} // namespace qv
