/*
 * Listens to game events between `OnEnterGame` and `OnExitGame` and silences the idle ditties when
 * an item of certain types is used, a panel opens or the role is injured. `Interrupt` stops both
 * ditties and disarms the countdown; `ReLoadPlay` arms it again with a new random time. After an
 * item or an injury both happen at once, while an opened panel leaves the countdown disarmed until
 * a panel closes.
 */
#include "data/audio/AudioModule.h"

#include "core/events/Events.h"
#include "data/audio/AudioManager.h"
#include "data/tables/GameConfiguration.h"
#include "engine/base/Random.h"
#include "events/AppEvents.h"
#include "events/MachineEvents.h"
#include "ui/panels/PanelManager.h"

namespace qv {
namespace {

constexpr std::string_view kIdleDitty = "ditty_idle";
constexpr std::string_view kHookingDitty = "ditty_hooking";

} // namespace

void AudioModule::OnEnterGame() {
    Events<UseItemEvent>::Register({this, &AudioModule::OnUseItemEvent});
    Events<OpenUIPanelEvent>::Register({this, &AudioModule::OnOpenUIPanelEvent});
    Events<CloseUIPanelEvent>::Register({this, &AudioModule::OnCloseUIPanelEvent});
    Events<RoleInjuredEvent>::Register({this, &AudioModule::OnRoleInjuredEvent});
    canPlay = true;
}

void AudioModule::OnExitGame() {
    // Must name the same object and method pairs as `OnEnterGame`: a handler added there and
    // missed here would go on receiving events outside the game.
    Events<UseItemEvent>::Unregister({this, &AudioModule::OnUseItemEvent});
    Events<OpenUIPanelEvent>::Unregister({this, &AudioModule::OnOpenUIPanelEvent});
    Events<CloseUIPanelEvent>::Unregister({this, &AudioModule::OnCloseUIPanelEvent});
    Events<RoleInjuredEvent>::Unregister({this, &AudioModule::OnRoleInjuredEvent});
    canPlay = false;
}

void AudioModule::PlayIdleAudio() {
    // A draw of 0 to 5 picks the idle ditty, and 6 or more the hooking one.
    const bool idle = Random::Shared().Range(0, 10) < 6;
    // The other ditty is stopped first, since starting one sound does not end another. The chosen
    // one is not forced, so it plays on if it was already sounding.
    AudioManager::Instance()->Stop(idle ? kHookingDitty : kIdleDitty);
    AudioManager::Instance()->Play(idle ? kIdleDitty : kHookingDitty);
}

void AudioModule::StopIdleAudio() {
    startCount = false;
    counter = 0;
    AudioManager::Instance()->Stop(kHookingDitty);
    AudioManager::Instance()->Stop(kIdleDitty);
}

void AudioModule::ReLoadPlay() {
    const GameConfiguration& constants = GameConfiguration::Instance();
    counter = static_cast<float>(
        Random::Shared().Range(constants.ROLE_IDLE_PITTY_TIME_MIN, constants.ROLE_IDLE_PITTY_TIME_MAX));
    startCount = true;
}

void AudioModule::OnUseItemEvent(const UseItemEvent& event) {
    if (event.type != EEffectType::STRENGTHPOTION && event.type != EEffectType::ROCKETMISSILE)
        return;
    Interrupt();
    // Has to come after `Interrupt`, which clears the countdown that this arms.
    ReLoadPlay();
}

void AudioModule::OnOpenUIPanelEvent(const OpenUIPanelEvent& event) {
    // The main panel is the exception: opening it leaves the ditty and the countdown as they are.
    if (event.panelName != "MainUIPanel")
        Interrupt();
}

void AudioModule::OnCloseUIPanelEvent(const CloseUIPanelEvent&) {
    // While the panel manager still reports several panels open, closing one does not arm the
    // countdown.
    if (!PanelManager::HasMultiPanelOpened())
        ReLoadPlay();
}

void AudioModule::OnRoleInjuredEvent(const RoleInjuredEvent&) {
    Interrupt();
    ReLoadPlay();
}

void AudioModule::Interrupt() {
    StopIdleAudio();
    canPlay = false;
}

} // namespace qv
