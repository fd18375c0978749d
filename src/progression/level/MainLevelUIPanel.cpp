/*
 * Fills the level card from the game state and the level module, on start and again at each level
 * event while its handler is registered. Drawing goes through one method, so both cases show the
 * same things. The native ad follows the card: it is asked for on start and cleared when hiding
 * begins.
 */
#include "progression/level/MainLevelUIPanel.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "core/log/Logger.h"
#include "data/resources/IconManager.h"
#include "data/state/GameState.h"
#include "events/ProgressionEvents.h"
#include "platform/ads/Advertisement.h"
#include "progression/level/PlayerLevelModule.h"

namespace qv {

void MainLevelUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnCloseButton->onClick.Add({this, &MainLevelUIPanel::CloseClick});
    Manifest.btnShareButton->onClick.Add({this, &MainLevelUIPanel::ShareClick});
    Manifest.btnClickmask->onClick.Add({this, &MainLevelUIPanel::CloseTipsClick});
    Manifest.btnTipsButton->onClick.Add({this, &MainLevelUIPanel::TipsClick});
    playerLevelModule = GameApp::GetModule<PlayerLevelModule>();
}

void MainLevelUIPanel::OnStart() {
    UIAnimView::OnStart();
    // The tips start closed, whatever state the prefab or an earlier showing left them in.
    CloseTipsClick();
    Manifest.txtIdText->SetText(Format("ID:{0}", GameCashState::Instance().UserId()));
    FillLevelInfo();
    Advertisement::Instance()->ShowNativeAd("查看等级界面");
}

void MainLevelUIPanel::OnRegister() {
    Events<DataLeveChangedEvent>::Register({this, &MainLevelUIPanel::OnDataLeveChangedEvent});
}

void MainLevelUIPanel::OnUnRegister() {
    Events<DataLeveChangedEvent>::Unregister({this, &MainLevelUIPanel::OnDataLeveChangedEvent});
}

void MainLevelUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    Advertisement::Instance()->cleanNativeView();
}

void MainLevelUIPanel::FillLevelInfo() {
    const std::string level = Format("LV.{0}", GameState::Instance().Level());
    Manifest.txtLevelText->SetText(level);
    Manifest.txtLevelText2->SetText(level);

    const auto next = playerLevelModule->GetNextLevelCfg();
    // At the highest level there is no next row. The icon and the amount are then hidden, and the
    // slider below stands full, as `GetLevelPercent` gives 1.
    Manifest.imgRewardIcon->Object().SetActive(next != nullptr);
    Manifest.txtRewardText->Object().SetActive(next != nullptr);
    if (next) {
        if (const auto item = playerLevelModule->GetItemCfg(next->mainlevel_id))
            IconManager::Instance()->LoadIcon(Manifest.imgRewardIcon, item->item_icon);
        Manifest.txtRewardText->SetText(std::to_string(next->mainlevel_rewardnumber));
    }
    // False keeps a mere redraw from opening the level-up screen. The call still writes the level
    // to the game state.
    Manifest.sliSlider->SetValue(playerLevelModule->GetLevelPercent(false));
}

void MainLevelUIPanel::ShareClick() {
    Logger::LogDebug("分享...");
}

} // namespace qv
