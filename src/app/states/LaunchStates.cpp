/*
 * Carries the player from the first scene into the main one through a chain of states, each of
 * which asks GameApp for its successor or opens a screen that takes over. Saved data is loaded in
 * the first state, before the analytics events and before FSMLoginState reads the consent. The
 * clock is set ahead of FSMEntryState, and the two scene states hand their loads to
 * GameSceneManager.
 */
#include "app/states/LaunchStates.h"

#include "app/GameSceneManager.h"
#include "app/states/FSMEntryState.h"
#include "cash/account/GameCashState.h"
#include "cash/net/GameCashConfigs.h"
#include "cash/net/GameCashNetwork.h"
#include "core/events/CoreEvents.h"
#include "core/host/GameApp.h"
#include "core/time/GameTime.h"
#include "data/state/GameState.h"
#include "platform/analytics/Analysis.h"
#include "platform/launch/LoadingUIPanel.h"
#include "platform/launch/PolicyUIPanel.h"
#include "platform/launch/UpdateUIPanel.h"
#include "ui/panels/PanelManager.h"

namespace qv {

void FSMLauncherState::Enter() {
    GameState::Instance().Initialize();
    GameState::Instance().Load();
    GameCashState::Instance().Initialize();
    GameCashState::Instance().Load();

    Analysis::CreateInstance();
    Events<GameStartEvent>::Fire({});
    Events<SetDynamicPropEvent>::Fire({});
    Events<EnableAutoTrackEvent>::Fire({});

    // Asks once for each state object; entering the state again reloads the saved data and fires
    // the events but sends no second request.
    if (!std::exchange(isrequest, true))
        GameCashConfigs::Instance().RequestUpgradeInfo({this, &FSMLauncherState::RequesCallBack});
}

// Only an answer without a forced or a newer version moves on from here.
void FSMLauncherState::RequesCallBack(bool success) {
    const GameCashConfigs& configs = GameCashConfigs::Instance();
    if (!success)
        PanelManager::OpenPanelAsync<UpdateUIPanel>([](Handle<UpdateUIPanel> screen) { screen->ShowTimeOut(); });
    else if (configs.ForceVersion || configs.LatestVersion)
        PanelManager::OpenPanelAsync<UpdateUIPanel>();
    else
        OnFinish();
}

void FSMLauncherState::OnFinish() {
    GameApp::RunState<FSMLoginState>();
}

void FSMLoginState::Enter() {
    if (GameState::Instance().AgreePolicy())
        PanelManager::OpenPanel<LoadingUIPanel>();
    else
        PanelManager::OpenPanel<PolicyUIPanel>();
}

void FSMSyncTimeState::SyncSrvTime() {
    const auto onAnswer = [](bool ok, int64_t serverSeconds, const std::any& sentAt) {
        if (!ok) {
            OnSyncFail();
            return;
        }
        // Bounded, so that a nonsensical answer cannot carry the clock out of the calendar.
        constexpr int64_t kLatestSeconds = std::numeric_limits<uint32_t>::max();
        const int64_t seconds = std::clamp<int64_t>(serverSeconds, 0, kLatestSeconds);
        // The offset is the server's second minus the device's second at sending, in milliseconds.
        // Sent at 1000 and answered with 1005, it is 5 * 1000 = 5000; a device that runs ahead
        // gets a negative offset.
        GameTime::SetSyncSrvDeltaMS((seconds - std::any_cast<int64_t>(sentAt)) * 1000);
        OnSyncFinsh();
    };
    // The send time travels with the request and returns as `sentAt`. It must be exactly an
    // int64_t, or the any_cast throws.
    GameCashNetwork::Instance()->GetServerTime({this, onAnswer}, GameTime::SinceEpochSeconds());
}

void FSMSyncTimeState::OnSyncFinsh() {
    GameApp::RunState<FSMEntryState>();
}

void FSMTimeLineState::Enter() {
    GameSceneManager::Instance()->LoadScene("timeline");
}

void FSMGameState::Enter() {
    GameSceneManager::Instance()->LoadSceneAsync(&OnLoadGameScene, "main");
}

void FSMGameState::OnLoadGameScene() {
    Events<EnterGameEvent>::Fire({});
    // The loading screen is closed in the callback of the opening, so it covers the wait for the
    // main screen.
    PanelManager::OpenPanelAsync("MainUIPanel", [](Handle<UIBase>) { PanelManager::ClosePanel<LoadingUIPanel>(); });
}

void FSMGameState::Exit() {
    Events<ExitGameEvent>::Fire({});
}

} // namespace qv
