/*
 * Shows one daily task as a row and turns its buttons into actions. SetTaskModel must come first,
 * as the other methods read the model; it fills in text and rewards, and Resfrsh then adds
 * progress and buttons. Later progress arrives through DoTaskProgressValueChange and takes the
 * same path. Depending on the task's state, a click claims through TaskModule, jumps to another
 * panel or starts a video.
 */
#include "progression/tasks/TaskItem.h"

#include "cash/net/GameCashConfigs.h"
#include "core/host/GameApp.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "progression/jump/JumpConfigModule.h"
#include "progression/tasks/TaskDisplay.h"
#include "progression/tasks/TaskModule.h"
#include "progression/tasks/TaskUIPanel.h"
#include "progression/tasks/TaskVideo.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void TaskItem::OnCreate() {
    Manifest.Init(Object());
    m_itemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    m_taskModule = GameApp::GetModule<TaskModule>();
    m_jumpConfigModule = GameApp::GetModule<JumpConfigModule>();
    // ShowProgress sets only the maximum and the value, so the lower end is fixed here once.
    Manifest.sliderProgress->SetMinValue(0);
    Manifest.btnState_complete->onClick.Add({this, &TaskItem::OnCompleteClick});
    Manifest.btnState_doing->onClick.Add({this, &TaskItem::OnGotoClick});
    Manifest.btnState_getreward->onClick.Add({this, &TaskItem::OnAcceptClick});
    Manifest.btnState_doingadv->onClick.Add({this, &TaskItem::OnGotoWatchADClick});
}

void TaskItem::SetTaskModel(Handle<TaskModel> model) {
    m_taskModel = model;
    Manifest.txtExplain->SetText(model->TaskText());
    m_rewards = model->GetRewards();
    TaskDisplay::ShowRewards(m_rewards, {Manifest.traReward_11, Manifest.imgIcon_1, Manifest.txtAmount_1},
                             {Manifest.traReward_21, Manifest.imgIcon_2, Manifest.txtAmount_2});
}

void TaskItem::Resfrsh() {
    // Redraws from the model's own count, for when no change has been pushed to the row.
    SetTaskProgress(m_taskModel->CurrentValue());
}

void TaskItem::SetTaskProgress(int progress) {
    TaskDisplay::ShowProgress(*Manifest.sliderProgress, *Manifest.txtProgressText, progress,
                              m_taskModel->TargetValue());
    // The buttons are chosen from the model's flags and not from the number passed in, so the
    // model must have updated its flags before it pushes progress.
    SetBtnState();
}

void TaskItem::SetBtnState() {
    const bool isDoing = !m_taskModel->IsCompleted();
    // An unfinished task that counts watched videos offers a video directly, provided ads are
    // enabled; with ads off it falls back to the ordinary jump button.
    const bool offersVideo =
        m_taskModel->Counts(EConditionType::DAILY_WATCH_AD_RV_SHOWS) && GameCashConfigs::Instance().All_AD_Show;
    Manifest.btnState_complete->Object().SetActive(m_taskModel->IsRecived());
    Manifest.btnState_getreward->Object().SetActive(m_taskModel->IsRewardAble());
    Manifest.btnState_doingadv->Object().SetActive(isDoing && offersVideo);
    Manifest.btnState_doing->Object().SetActive(isDoing && !offersVideo);
}

void TaskItem::OnGotoClick() {
    PanelManager::ClosePanel<TaskUIPanel>();
    m_jumpConfigModule->JumpToPanel(m_taskModel->JumpId());
}

void TaskItem::OnAcceptClick() {
    // A plain claim brings no server payment, hence 0; WatchAdCallback passes the paid sum
    // instead.
    m_taskModule->ReciveReward(TaskId(), 0);
}

void TaskItem::OnGotoWatchADClick() {
    PanelManager::ClosePanel<TaskUIPanel>();
    // The callback is static because the panel holding this row has just been closed, and the
    // answer comes later.
    TaskVideo::Show("每日任务看广告", "每日任务RV任务红包", &TaskItem::WatchRVCallback);
}

void TaskItem::WatchRVCallback(AdResultCode result, double /*revenue*/, double rewardMoney, double /*rewardTicket*/) {
    // The result is handed on unchecked, for Pay to judge. The video's payment is separate from
    // the task's reward, which is not claimed here.
    TaskVideo::Pay(result, rewardMoney, [](double yuan) { TaskVideo::ShowPacket(yuan); });
}

void TaskItem::WatchAdCallback(AdResultCode adResultCode, double /*af_renvenu*/, double server_money) {
    // TaskId reads the model, so the row must still hold its task when the answer comes. Any
    // result but success leaves the task unclaimed and shows a hint.
    if (adResultCode == AdResultCode::AD_RESULT_SUCCEED)
        m_taskModule->ReciveReward(TaskId(), server_money);
    else
        CommonHintUtil::ShowNoRVLoaded();
}

} // namespace qv
