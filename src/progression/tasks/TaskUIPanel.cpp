/*
 * Shows the day's tasks as a header and a sorted list of rows, and keeps both up to date while the
 * panel is registered for task events. Creation splits the tasks between header and rows, and
 * starting fills in their progress and order. After that an event carries only a task id, which
 * leads to its row or, failing that, to the header. Claiming from the header goes through the task
 * module, and this panel redraws only when an event arrives.
 */
#include "progression/tasks/TaskUIPanel.h"

#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "data/resources/ResHelper.h"
#include "events/AnalyticsEvents.h"
#include "events/ProgressionEvents.h"
#include "platform/ads/Advertisement.h"
#include "progression/tasks/RewardShowUIPanel.h"
#include "progression/tasks/TaskDisplay.h"
#include "progression/tasks/TaskModule.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr int kKeptRows = 10;

/// Whether `t1` is shown above `t2`.
bool TaskItemCompare(const Handle<TaskModel>& t1, const Handle<TaskModel>& t2) {
    // Tuples compare from left to right and false sorts before true. A claimable task is (true,
    // false, false), an unfinished one (true, false, true) and a claimed one (true, true, false),
    // which gives the order of the rows. Only the header's task starts with false.
    const auto rank = [](const TaskModel& task) {
        return std::tuple(!task.IsCompleteAll(), task.IsRecived(), !task.IsCompleted());
    };
    return rank(*t1) < rank(*t2);
}

} // namespace

// The order matters: the controls are bound before they are used, the template is loaded before
// the pool that copies it, and InitTaskItems finds the header's task before SetFirstTaskInfo reads
// it.
void TaskUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.sliderSlider->SetMinValue(0);
    Manifest.btnClosebutton->onClick.Add({this, &TaskUIPanel::OnCloseClick});
    Manifest.btnCheckbutton->onClick.Add({this, &TaskUIPanel::OnCheckClick});
    Manifest.btnReceivebutton->onClick.Add({this, &TaskUIPanel::OnAcceptClick});
    Manifest.btnReceivedbutton->onClick.Add({this, &TaskUIPanel::OnHasAcceptedClick});

    m_taskModule = GameApp::GetModule<TaskModule>();
    m_tasktemplate = ResHelper::LoadAsset<SceneObject>("UIprefabs/TaskItem");
    m_taskitemPools.emplace(m_tasktemplate, Manifest.traContent, false, kKeptRows, 0);
    m_taskModels = m_taskModule->GetTasks();
    InitTaskItems();
    SetFirstTaskInfo();
}

void TaskUIPanel::OnStart() {
    UIAnimView::OnStart();
    for (const Handle<TaskItem>& item : m_taskItems)
        item->Resfrsh();
    SetFirstTaskProgress();
    SortTaskItem();
    // Leftover scrolling would carry the list away again from the top, which is position 1.
    Manifest.scrollList->StopMovement();
    Manifest.scrollList->SetVerticalNormalizedPosition(1);
    Advertisement::Instance()->ShowBannerAd();
    Events<TaskPageShowEvent>::Fire();
}

void TaskUIPanel::OnRegister() {
    UIAnimView::OnRegister();
    Events<TaskValueChangedEvent>::Register({this, &TaskUIPanel::OnTaskValueChangedEvent});
    Events<TaskCompletedEvent>::Register({this, &TaskUIPanel::OnTaskCompletedEvent});
    Events<TaskDoneEvent>::Register({this, &TaskUIPanel::OnTaskDoneEvent});
}

// Has to mirror OnRegister, or an event would still call a panel that no longer listens.
void TaskUIPanel::OnUnRegister() {
    UIAnimView::OnUnRegister();
    Events<TaskValueChangedEvent>::Unregister({this, &TaskUIPanel::OnTaskValueChangedEvent});
    Events<TaskCompletedEvent>::Unregister({this, &TaskUIPanel::OnTaskCompletedEvent});
    Events<TaskDoneEvent>::Unregister({this, &TaskUIPanel::OnTaskDoneEvent});
}

void TaskUIPanel::OnClose() {
    UIAnimView::OnClose();
    Advertisement::Instance()->HideBannerAd();
}

// A task for which the pool yields no item stays in m_taskModels without a row. If several tasks
// count the others, the last one gets the header.
void TaskUIPanel::InitTaskItems() {
    for (const Handle<TaskModel>& task : m_taskModels) {
        if (task->IsCompleteAll()) {
            m_firstTaskModel = task;
        } else if (const Handle<TaskItem> item = m_taskitemPools->Create()) {
            item->SetTaskModel(task);
            m_taskItems.push_back(item);
        }
    }
}

void TaskUIPanel::SetFirstTaskInfo() {
    if (!m_firstTaskModel)
        return;
    TaskDisplay::ShowRewards(m_firstTaskModel->GetRewards(),
                             {Manifest.traReward_1, Manifest.imgIcon_1, Manifest.txtAmount_1},
                             {Manifest.traReward_2, Manifest.imgIcon_2, Manifest.txtAmount_2});
}

// One button shows at a time: check until completed, receive while claimable, received after the
// claim.
void TaskUIPanel::SetFirstTaskProgress() {
    if (!m_firstTaskModel)
        return;
    const TaskModel& task = *m_firstTaskModel;
    TaskDisplay::ShowProgress(*Manifest.sliderSlider, *Manifest.txtText, task.CurrentValue(), task.TargetValue());
    Manifest.btnCheckbutton->Object().SetActive(!task.IsCompleted());
    Manifest.btnReceivebutton->Object().SetActive(task.IsRewardAble());
    Manifest.btnReceivedbutton->Object().SetActive(task.IsRecived());
}

void TaskUIPanel::SortTaskItem() {
    // Being stable, the sort keeps tasks of equal rank in the order they already had.
    std::ranges::stable_sort(m_taskModels, TaskItemCompare);
    for (const Handle<TaskModel>& task : m_taskModels) {
        // Moving each row to the end in turn leaves them all in sorted order: from B, A, C the
        // steps for A, B, C give B, C, A, then C, A, B, then A, B, C. The header's task has no row
        // and is passed over.
        if (const Handle<TaskItem> item = FindItem(task->TaskId()))
            item->Object().SetAsLastSibling();
    }
}

// The header has no item, so an id without a row is taken to mean the header.
void TaskUIPanel::RefreshTask(int taskId) {
    if (const Handle<TaskItem> item = FindItem(taskId))
        item->Resfrsh();
    else
        SetFirstTaskProgress();
}

Handle<TaskItem> TaskUIPanel::FindItem(int taskId) const {
    const auto item = std::ranges::find(m_taskItems, taskId, &TaskItem::TaskId);
    return item == m_taskItems.end() ? nullptr : *item;
}

// Progress alone does not enter into the rank, so no sorting is needed here.
void TaskUIPanel::OnTaskValueChangedEvent(const TaskValueChangedEvent& event) {
    RefreshTask(event.TaskId);
}

// The last step of progress is announced before the task counts as completed, so that event alone shows no claim.
void TaskUIPanel::OnTaskCompletedEvent(const TaskCompletedEvent& event) {
    RefreshTask(event.TaskId);
    SortTaskItem();
}

void TaskUIPanel::OnTaskDoneEvent(const TaskDoneEvent& event) {
    RefreshTask(event.TaskId);
    SortTaskItem();
}

void TaskUIPanel::OnCheckClick() {
    PanelManager::OpenPanel<RewardShowUIPanel>();
}

void TaskUIPanel::OnAcceptClick() {
    // The 0 means that no cash is shown beside the drawn reward.
    m_taskModule->ReciveReward(m_firstTaskModel->TaskId(), 0);
}

} // namespace qv
