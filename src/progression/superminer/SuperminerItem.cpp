/*
 * Shows one task as a row and turns its clicks into calls. SetData takes the task, and InitItem
 * derives the state from it and redraws title, progress, reward and buttons. Receiving and going
 * are left to the delegates of the owner, so SetClickBtn has to be called before the receive
 * button can work. Watching a video pays through PayVideo, whose counter is shared by all rows.
 */
#include "progression/superminer/SuperminerItem.h"

#include "cash/net/GameCashConfigs.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/ItemConfigLoader.h"
#include "engine/base/Statics.h"
#include "events/types/EEffectType.h"
#include "platform/ads/Advertisement.h"
#include "progression/jump/JumpConfigModule.h"
#include "progression/superminer/SuperMinerModel.h"
#include "progression/tasks/TaskDisplay.h"
#include "progression/tasks/TaskVideo.h"

namespace qv {
namespace {

struct SuperminerVideos {
    /// Watched from any row since the last interstitial.
    int getRedpackets = 0;
};

void PayVideo(double yuan) {
    int& watched = Static<SuperminerVideos>().getRedpackets;
    Action handler;
    // With a setting of 3, the first two videos pass an empty handler; the third resets the count
    // to 0 and passes the one that shows the interstitial.
    if (++watched >= GameCashConfigs::Instance().GetRedPacketInterShow) {
        watched = 0;
        handler = [] { Advertisement::Instance()->ShowInterstitialImageAd({}, "领取红包"); };
    }
    TaskVideo::ShowPacket(yuan, handler);
}

std::string RewardText(EEffectType kind, int amount) {
    switch (kind) {
    case EEffectType::GOLD: return Format("金币{0}", amount);
    case EEffectType::REDPACKET: return ToText(amount);
    case EEffectType::SUPERMINERPOINT: return Format("训练点数 + {0}", amount);
    // An unlisted kind shows no text.
    default: return {};
    }
}

} // namespace

void SuperminerItem::OnCreate() {
    Manifest.Init(Object());
    configLoader = ConfigManager::Get<ItemConfigLoader>();
    jumpPanelModule = GameApp::GetModule<JumpConfigModule>();
    Manifest.btnReceive->onClick.Add({this, &SuperminerItem::OnReceiveClick});
    Manifest.btnGoto->onClick.Add({this, &SuperminerItem::OnGotoClick});
    Manifest.btnGotoadv->onClick.Add({this, &SuperminerItem::OnClickWatchRV});
    if (!GameCashConfigs::Instance().All_AD_Show)
        Manifest.btnGotoadv->Object().SetActive(false);
}

void SuperminerItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, and the row
    // then keeps its task.
    const auto* task = std::any_cast<Handle<SuperMinerModel>>(&data);
    if (!task || !*task)
        return;
    taskModel = *task;
    InitItem();
}

void SuperminerItem::InitItem() {
    using enum ERewardGetState;
    // Receipt is tested first, because a received task is also completed and would otherwise show
    // as claimable.
    getState = taskModel->IsReceived() ? HasGet : taskModel->IsCompleted() ? CanGet : Uncomplete;
    ShowTitle();
    TaskDisplay::ShowProgress(*Manifest.sliderProgress, *Manifest.txtProgressnumber, taskModel->CurrentValue(),
                              taskModel->TargetValue());
    ShowReward();
    ShowButtons();
}

void SuperminerItem::SetClickBtn(Delegate<void(int)> getReward, Action goTo) {
    getRewardDone = std::move(getReward);
    gotoDone = std::move(goTo);
}

void SuperminerItem::Recycle() {
    // Drops the task and both delegates, so the row needs SetData and SetClickBtn again before its
    // next use.
    taskModel = nullptr;
    SetClickBtn({}, {});
}

void SuperminerItem::ShowTitle() {
    // The name is a format string from the table, and a malformed one throws. The title then keeps
    // its former text, and the rest of the row is still drawn.
    try {
        Manifest.txtTitle->SetText(Format(taskModel->Superminer_name(), taskModel->Superminer_require()));
    } catch (const std::exception&) {
        Logger::LogDebugFormat("The name of super-miner task {0} is no format text", taskModel->Superminer_id());
    }
}

void SuperminerItem::ShowReward() {
    const CfgPtr<ItemConfig> item = configLoader->GetCfg(taskModel->Superminer_rewardtype());
    TaskDisplay::ShowItemIcon(Manifest.imgIcon, taskModel->Superminer_rewardtype());
    Manifest.txtRewardText->SetText(
        item ? RewardText(static_cast<EEffectType>(item->item_type), taskModel->Superminer_rewardnumber()) : "");
}

void SuperminerItem::ShowButtons() {
    using enum ERewardGetState;
    // Splits the incomplete state between the video and go buttons, so that exactly one of the
    // four objects below is active.
    const bool offersVideo = taskModel->TargetType() == static_cast<int>(EConditionType::WATCH_AD_RV_SHOWS) &&
                             GameCashConfigs::Instance().All_AD_Show;
    Manifest.btnGotoadv->Object().SetActive(getState == Uncomplete && offersVideo);
    Manifest.btnGoto->Object().SetActive(getState == Uncomplete && !offersVideo);
    Manifest.btnReceive->Object().SetActive(getState == CanGet);
    Manifest.traReceived->SetActive(getState == HasGet);
}

void SuperminerItem::OnReceiveClick() {
    getRewardDone(taskModel->Superminer_id());
}

void SuperminerItem::OnGotoClick() {
    if (!gotoDone)
        return;
    // Read before gotoDone, which may close the panel and recycle this row, leaving taskModel
    // null.
    const int jump = taskModel->Superminer_jump();
    gotoDone();
    if (jump != 0)
        jumpPanelModule->JumpToPanel(jump);
}

void SuperminerItem::OnClickWatchRV() {
    // PayVideo is a free function, so the payout doesn't depend on this row still holding its
    // task.
    TaskVideo::Show("超级矿工", "超级矿工RV任务红包", &PayVideo);
}

} // namespace qv
