/*
 * Turns text messages from the intro's timeline into calls: one handler runs FSMGameState, the
 * other starts and stops the device's vibration.
 */
#include "app/intro/SignalHandlers.h"

#include "app/states/LaunchStates.h"
#include "core/host/GameApp.h"
#include "data/audio/AudioSettingMgr.h"
#include "data/tables/GameConfiguration.h"
#include "platform/native/Platform.h"

namespace qv {

void EntrySignalHandler::OnEmitEntry() {
    GameApp::RunState<FSMGameState>();
}

bool EntrySignalHandler::OnMessage(std::string_view method, std::string_view) {
    // False tells the sender that the message was not for this component.
    if (method != "OnEmitEntry")
        return false;
    OnEmitEntry();
    return true;
}

void StockSignalHandler::OnEmitStartStock() {
    // The setting is tested only on starting. Stopping ignores it, so a vibration still ends if
    // the setting was switched off meanwhile.
    if (AudioSettingMgr::ShakeEnabled())
        Platform::Instance()->StartShock(GameConfiguration::Instance().MAP_ROLL_VIBRATE, -1);
}

void StockSignalHandler::OnEmitStopStock() {
    // OnDestroy also comes through here, so an empty platform handle is accepted.
    if (const Handle<Platform> platform = Platform::Instance())
        platform->StopShock();
}

bool StockSignalHandler::OnMessage(std::string_view method, std::string_view) {
    if (method == "OnEmitStartStock")
        OnEmitStartStock();
    else if (method == "OnEmitStopStock")
        OnEmitStopStock();
    else
        return false;
    return true;
}

} // namespace qv
