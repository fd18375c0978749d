/*
 * Lets the player repair the machine by watching a video and then continues what the empty machine
 * had to refuse. The caller stores a continuation in action; a successful video closes the panel,
 * adds the energy and runs it, while closing the panel by hand drops it. A native ad accompanies
 * the panel from its start until its hide animation begins.
 */
#include "gameplay/machine/DamageUIPanel.h"

#include "cash/net/GameCashConfigs.h"
#include "core/events/Events.h"
#include "core/host/GameApp.h"
#include "data/state/GameState.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/LevelCfgLoader.h"
#include "events/MachineEvents.h"
#include "gameplay/level/LevelModule.h"
#include "platform/ads/Advertisement.h"
#include "ui/hints/CommonHintUtil.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void DamageUIPanel::OnCreate() {
    UIAnimView::OnCreate();
    Manifest.Init(Object());
    Manifest.btnShowAdButton->onClick.Add({this, &DamageUIPanel::WatchAdClick});
    Manifest.btnCloseButton->onClick.Add({this, &DamageUIPanel::CloseClick});
    Manifest.imgAdvImage->Object().SetActive(GameCashConfigs::Instance().All_AD_Show);
    levelModule = GameApp::GetModule<LevelModule>();
    levelCfgLoader = ConfigManager::Get<LevelCfgLoader>();
}

void DamageUIPanel::OnStart() {
    UIAnimView::OnStart();
    Advertisement::Instance()->ShowNativeAd("机体受损界面");
}

void DamageUIPanel::OnAnimalHideBegin() {
    UIAnimView::OnAnimalHideBegin();
    Advertisement::Instance()->cleanNativeView();
}

void DamageUIPanel::WatchAdClick() {
    Advertisement::Instance()->ShowRewardAd({this, &DamageUIPanel::WatchAdCallback}, true, true, 1, "机体修复");
}

void DamageUIPanel::WatchAdCallback(AdResultCode result, double, double, double) {
    // A failed video leaves the panel open and the continuation in place, so the player can try
    // again.
    if (result != AdResultCode::AD_RESULT_SUCCEED)
        return CommonHintUtil::ShowNoRVLoaded();

    PanelManager::ClosePanel<DamageUIPanel>();
    // The energy comes from the row of the level being played; without such a row none is added,
    // but the rest still runs.
    if (const auto level = levelCfgLoader ? levelCfgLoader->GetLevel(levelModule->MapLevelId()) : nullptr)
        GameState::Instance().AddMachineHP(static_cast<float>(level->level_energy));
    Events<MachineNormalSkinEvent>::Fire();
    // Runs last, so that the continued throw finds the energy already added. Taking the action out
    // leaves none behind for a second answer.
    action.Take()();
}

void DamageUIPanel::CloseClick() {
    // The answer to a video may still come; it repairs the machine, but the throw was given up.
    action = nullptr;
    PanelManager::ClosePanel<DamageUIPanel>();
}

} // namespace qv
