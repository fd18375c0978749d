#pragma once

#include "core/host/GameModuleBase.h"

namespace qv {

struct CloseUIPanelEvent;
struct OpenUIPanelEvent;
struct RoleInjuredEvent;
struct UseItemEvent;

/// Keeps the machine's idle ditties quiet whenever something else happens. It arms a countdown to the next ditty, but
/// nothing runs that down: a ditty is heard only when someone asks for it.
class AudioModule final : public GameModuleBase {
public:
    void OnEnterGame() override;
    void OnExitGame() override;

    /// Plays one of the two ditties, at random, in place of the other.
    void PlayIdleAudio();
    void StopIdleAudio();
    /// Arms the countdown with a random whole number of seconds.
    void ReLoadPlay();

    bool canPlay = false;
    bool startCount = false; ///< The countdown is armed.
    float counter = 0;       ///< Its seconds.

private:
    void OnUseItemEvent(const UseItemEvent& event);
    void OnOpenUIPanelEvent(const OpenUIPanelEvent& event);
    void OnCloseUIPanelEvent(const CloseUIPanelEvent& event);
    void OnRoleInjuredEvent(const RoleInjuredEvent& event);
    void Interrupt();
};

} // namespace qv
