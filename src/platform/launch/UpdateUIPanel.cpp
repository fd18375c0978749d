/*
 * Decides what follows the version check at launch. ShowUpgrade reads the flags in GameCashConfigs
 * and shows a forced or an optional notice; when neither is set, RequestCallBack goes on through
 * EnterLoading to the loading or the consent screen. The notice and the time-out view share this
 * panel, and showing one hides the other. AgainClick hides both and repeats the request, whose
 * answer comes back to RequestCallBack.
 */
#include "platform/launch/UpdateUIPanel.h"

#include "cash/net/GameCashConfigs.h"
#include "data/state/GameState.h"
#include "data/tables/GameConfiguration.h"
#include "engine/system/Application.h"
#include "platform/launch/LoadingUIPanel.h"
#include "platform/launch/PolicyUIPanel.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void UpdateUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnCancel->onClick.Add({this, &UpdateUIPanel::CancelClick});
    Manifest.btnSure->onClick.Add({this, &UpdateUIPanel::SureClick});
    Manifest.btnForce->onClick.Add({this, &UpdateUIPanel::ForceClick});
    Manifest.btnStart->onClick.Add({this, &UpdateUIPanel::AgainClick});
    Manifest.btnCloseBtn->onClick.Add({this, &UpdateUIPanel::CloseClick});
    Manifest.btnSendEmail->onClick.Add({this, &UpdateUIPanel::EmailClick});
}

// This screen does not announce its opening.
void UpdateUIPanel::OnStart() {
    // The result is not needed here: without a newer version the panel keeps the view it has, such
    // as one set by ShowTimeOut.
    ShowUpgrade();
}

bool UpdateUIPanel::ShowUpgrade() {
    const GameCashConfigs& configs = GameCashConfigs::Instance();
    // A channel without an entry gives an empty address, which SureClick then ignores.
    const std::string url = configs.GetChannel(GameConfiguration::Instance().CHANNEL_NAME).value_or("");
    // The forced notice wins when both flags are set.
    if (configs.ForceVersion)
        SetUpdateForceInfo(configs.UpgradeTitle, configs.UpgradeDes, url);
    else if (configs.LatestVersion)
        SetUpdateNotForceInfo(configs.UpgradeTitle, configs.UpgradeDes, url);
    return configs.ForceVersion || configs.LatestVersion;
}

void UpdateUIPanel::SetUpdateForceInfo(std::string_view title, std::string_view desc, std::string_view url) {
    ShowNotice(title, desc, url, true);
}

void UpdateUIPanel::SetUpdateNotForceInfo(std::string_view title, std::string_view desc, std::string_view url) {
    ShowNotice(title, desc, url, false);
}

void UpdateUIPanel::ShowNotice(std::string_view title, std::string_view desc, std::string_view url, bool forced) {
    Manifest.traTimeOutScreen->SetActive(false);
    Manifest.imgImage->Object().SetActive(true);
    // Copied into the member, since the view may not outlive this call and SureClick needs the
    // address later.
    _url = url;
    Manifest.txtExplain->SetText(desc);
    Manifest.txtText->SetText(title);
    // A forced notice leaves one button, so the player has no cancel that would lead on to
    // EnterLoading.
    Manifest.btnCancel->Object().SetActive(!forced);
    Manifest.btnSure->Object().SetActive(!forced);
    Manifest.btnForce->Object().SetActive(forced);
}

void UpdateUIPanel::ShowTimeOut() {
    Manifest.imgImage->Object().SetActive(false);
    Manifest.traTimeOutScreen->SetActive(true);
}

void UpdateUIPanel::RequestCallBack(bool success) {
    if (!success)
        ShowTimeOut();
    else if (!ShowUpgrade())
        EnterLoading();
}

// Without consent this screen stays, empty, behind the consent screen.
void UpdateUIPanel::EnterLoading() {
    if (GameState::Instance().AgreePolicy()) {
        PanelManager::OpenPanel<LoadingUIPanel>();
        CloseSelf();
    } else if (!PanelManager::IsOpen<PolicyUIPanel>()) {
        // The check above keeps a repeated call from opening the consent screen a second time.
        PanelManager::OpenPanel<PolicyUIPanel>();
    }
}

void UpdateUIPanel::CancelClick() {
    PanelManager::ClosePanel<UpdateUIPanel>();
    EnterLoading();
}

// The notice stays up after the address is opened, so a player who comes back still faces it.
// ForceClick shares this path.
void UpdateUIPanel::SureClick() {
    if (!_url.empty())
        Application::OpenUrl(_url);
}

void UpdateUIPanel::AgainClick() {
    // Both views are hidden while the request runs; RequestCallBack brings back the one that fits
    // the answer.
    Manifest.traTimeOutScreen->SetActive(false);
    Manifest.imgImage->Object().SetActive(false);
    GameCashConfigs::Instance().RequestUpgradeInfo({this, &UpdateUIPanel::RequestCallBack});
}

// Nothing lies behind this view but a scene without controls.
void UpdateUIPanel::CloseClick() {
    Application::Quit();
}

} // namespace qv
