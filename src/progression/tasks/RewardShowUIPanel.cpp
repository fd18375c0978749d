/*
 * Previews the two rewards of the task header and offers a way to the lottery. OnCreate binds the
 * controls and fills the pictures once, from what TaskModule holds at that time. A native ad
 * accompanies the panel from its start until its hiding animation begins.
 */
#include "progression/tasks/RewardShowUIPanel.h"

#include "cash/net/GameCashConfigs.h"
#include "core/host/GameApp.h"
#include "core/text/Format.h"
#include "core/text/GameEnv.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/GameKeys.h"
#include "data/tables/ItemConfigLoader.h"
#include "platform/ads/Advertisement.h"
#include "progression/tasks/TaskDisplay.h"
#include "progression/tasks/TaskModule.h"
#include "progression/tasks/TaskUIPanel.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void RewardShowUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    m_taskModule = GameApp::GetModule<TaskModule>();
    m_itemConfigLoader = ConfigManager::Get<ItemConfigLoader>();
    Manifest.btnCloseButton->onClick.Add({this, &RewardShowUIPanel::OnCloseClick});
    Manifest.btnReceiveButton->onClick.Add({this, &RewardShowUIPanel::OnAcceptClick});
    Manifest.btnGoButton->onClick.Add({this, &RewardShowUIPanel::OnGotoClick});
    // The way to the lottery appears only while the configuration has the lottery open.
    Manifest.btnGoButton->Object().SetActive(GameCashConfigs::Instance().IsLotteryOpened);
    SetRewardShowInfo();
}

void RewardShowUIPanel::OnStart() {
    UIAnimView::OnStart();
    Advertisement::Instance()->ShowNativeAd("查看奖励界面");
}

void RewardShowUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    // Cleared as the hiding begins, so the ad does not stay up during the closing animation.
    Advertisement::Instance()->cleanNativeView();
}

void RewardShowUIPanel::SetRewardShowInfo() {
    const auto* rewards = m_taskModule ? m_taskModule->GetFirstTaskRewardInfo() : nullptr;
    // The layout has exactly two places, so without a module, without rewards or with any other
    // number the panel keeps the contents it was built with.
    if (!rewards || rewards->size() != 2)
        return;
    TaskDisplay::ShowItemIcon(Manifest.imgLeftimg, rewards->front().rewardid);
    const DailyTaskRewardInfo& tickets = rewards->back();
    // The amount is written only if the ticket item is in the table; otherwise picture and text
    // both stay unchanged.
    if (TaskDisplay::ShowItemIcon(Manifest.imgRightimg, tickets.rewardid))
        Manifest.txtRighttext->SetText(Format(GameEnv::GetValue(GameKeys::KEY_RAFFLE_TICKET_0), tickets.rewardnum));
}

void RewardShowUIPanel::OnGotoClick() {
    // What follows CloseSelf uses no member of this panel, so it does not depend on the panel
    // still being there.
    CloseSelf();
    PanelManager::ClosePanel<TaskUIPanel>();
    PanelManager::OpenPanel("DrwaUIPanel");
}

} // namespace qv
