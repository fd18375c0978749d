#pragma once

#include "core/pools/SceneObjectPools.h"
#include "engine/canvas/ScrollRect.h"
#include "progression/tasks/TaskItem.h"
#include "ui/panels/UIAnimView.h"

#include <optional>

namespace qv {

struct TaskCompletedEvent;
struct TaskDoneEvent;
struct TaskValueChangedEvent;

struct TaskUIPanelManifest : UIManifest {
    Control<Button> btnClosebutton{this, "TaskView/Bg/CloseButton"};
    Control<SceneObject> traReward_1{this, "TaskView/Bg/CompleteAll/Reward_1"};
    Control<Image> imgIcon_1{this, "TaskView/Bg/CompleteAll/Reward_1/Icon_1"};
    Control<Text> txtAmount_1{this, "TaskView/Bg/CompleteAll/Reward_1/amount_1"};
    Control<SceneObject> traReward_2{this, "TaskView/Bg/CompleteAll/Reward_2"};
    Control<Image> imgIcon_2{this, "TaskView/Bg/CompleteAll/Reward_2/Icon_2"};
    Control<Text> txtAmount_2{this, "TaskView/Bg/CompleteAll/Reward_2/amount_2"};
    Control<Slider> sliderSlider{this, "TaskView/Bg/CompleteAll/Progress/Slider"};
    Control<Text> txtText{this, "TaskView/Bg/CompleteAll/Progress/Text"};
    Control<Button> btnCheckbutton{this, "TaskView/Bg/CompleteAll/Button/CheckButton"};
    Control<Button> btnReceivebutton{this, "TaskView/Bg/CompleteAll/Button/ReceiveButton"};
    Control<Button> btnReceivedbutton{this, "TaskView/Bg/CompleteAll/Button/ReceivedButton"};
    Control<SceneObject> traContent{this, "TaskView/Bg/Scroll View/Viewport/Content"};
    Control<ScrollRect> scrollList{this, "TaskView/Bg/Scroll View"};
};

/// The day's tasks: a header for the one that counts the others, and a row for each of those. Rows that can be claimed
/// come first, and claimed ones last.
class TaskUIPanel final : public UIAnimView {
public:
    TaskUIPanelManifest Manifest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnClose() override;

    void InitTaskItems();
    void SetFirstTaskInfo();
    void SetFirstTaskProgress();
    void SortTaskItem();
    void RefreshTask(int taskId);
    Handle<TaskItem> FindItem(int taskId) const;

    void OnTaskValueChangedEvent(const TaskValueChangedEvent& event);
    void OnTaskCompletedEvent(const TaskCompletedEvent& event);
    void OnTaskDoneEvent(const TaskDoneEvent& event);
    void OnCloseClick() { CloseSelf(); }
    void OnCheckClick();
    void OnAcceptClick();
    /// The reward has been taken already.
    void OnHasAcceptedClick() {}

    /// In the order shown.
    std::vector<Handle<TaskModel>> m_taskModels;
    std::vector<Handle<TaskItem>> m_taskItems;
    Handle<TaskModule> m_taskModule;
    Handle<SceneObject> m_tasktemplate;
    std::optional<SceneObjectPoolsEx<TaskItem>> m_taskitemPools;
    /// The header's task. Without one the header has no rewards, no progress and no button.
    Handle<TaskModel> m_firstTaskModel;
};

} // namespace qv
