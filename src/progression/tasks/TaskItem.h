#pragma once

#include "cash/account/AdResultCode.h"
#include "core/pools/IRecyclable.h"
#include "engine/canvas/Slider.h"
#include "progression/tasks/TaskModel.h"
#include "ui/panels/UIManifest.h"

namespace qv {

class ItemConfigLoader;
class JumpConfigModule;
class TaskModule;

struct TaskItemManifest : UIManifest {
    Control<Text> txtExplain{this, "Titlereward/explain"};
    Control<SceneObject> traReward_11{this, "Titlereward/Reward_11"};
    Control<Image> imgIcon_1{this, "Titlereward/Reward_11/Icon_1"};
    Control<Text> txtAmount_1{this, "Titlereward/Reward_11/amount_1"};
    Control<SceneObject> traReward_21{this, "Titlereward/Reward_21"};
    Control<Image> imgIcon_2{this, "Titlereward/Reward_21/Icon_2"};
    Control<Text> txtAmount_2{this, "Titlereward/Reward_21/amount_2"};
    Control<Button> btnState_doing{this, "btn_reward/state_doing"};
    Control<Button> btnState_getreward{this, "btn_reward/state_getreward"};
    Control<Button> btnState_doingadv{this, "btn_reward/state_doingadv"};
    Control<Image> imgImage{this, "btn_reward/state_doingadv/Image"};
    Control<Button> btnState_complete{this, "btn_reward/state_complete"};
    Control<Slider> sliderProgress{this, "Progress"};
    Control<Text> txtProgressText{this, "progressText"};
};

/// A row of the task screen: one task's text, rewards and progress, and the one button that fits its state.
class TaskItem final : public Component, public IRecyclable, public ITaskProgressChange {
public:
    void SetTaskModel(Handle<TaskModel> model);
    void Resfrsh();
    int TaskId() const { return m_taskModel->TaskId(); }

    void OnRecycle() override { m_taskModel = nullptr; }
    void DoTaskProgressValueChange(int progress) override { SetTaskProgress(progress); }

    /// The answer to a video that claims the task, together with what the server paid for it.
    void WatchAdCallback(AdResultCode adResultCode, double af_renvenu, double server_money);
    /// The answer to the row's cash video: the paid yuan on the reward screen. It needs no row, which may be gone.
    static void WatchRVCallback(AdResultCode result, double revenue, double rewardMoney, double rewardTicket);

    TaskItemManifest Manifest;

private:
    void OnCreate() override;

    void SetTaskProgress(int progress);
    void SetBtnState();

    /// The reward has been taken already.
    void OnCompleteClick() {}
    void OnGotoClick();
    void OnAcceptClick();
    void OnGotoWatchADClick();

    Handle<TaskModel> m_taskModel;
    const ItemConfigLoader* m_itemConfigLoader = nullptr;
    std::vector<DailyTaskRewardInfo> m_rewards;
    Handle<TaskModule> m_taskModule;
    Handle<JumpConfigModule> m_jumpConfigModule;
};

} // namespace qv
