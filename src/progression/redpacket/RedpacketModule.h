#pragma once

#include "core/host/GameModuleBase.h"
#include "progression/redpacket/RedpacketType.h"
#include "ui/panels/UIBase.h"

#include <array>
#include <string>

namespace qv {

class SpecialRedpacketUIPanel;
struct CloseUIPanelEvent;
struct CollectBuryItemEvent;
struct LevelTargetCompletedEvent;
struct OpenUIPanelEvent;

/// The screens over which the timed red packet pops up.
enum class EAutoRedpacketType { DRWAUI_PANEL, SUPERMINER_PANEL, HOOK_PANEL, WITHDRAWAL_PANEL, MAX };

/// Decides when the red-packet screen comes: for the newcomer, after each map, for a buried packet, and, once the
/// second map is done, when the player leaves one of four feature screens untouched for a while.
class RedpacketModule final : public GameModuleBase {
public:
    void OnEnterGame() override;
    void OnExitGame() override;
    void Tick(float delta) override;

    /// A packet that is still on screen is replaced, neither opened nor given up.
    static void ShowRedpacket(RedpacketType type, PanelCompleteHandler<SpecialRedpacketUIPanel> done = {});
    /// The newcomer's, above the tutorial.
    static void ShowFirstRedpacket();
    /// For the screen, when a timed packet has been opened or given up. Until then no other timed one comes.
    void ResetTimePopRedpacket();

    /// The packet's name for the ad policy and for analytics; empty for a value that is no kind.
    static std::string GetAdLocationByType(RedpacketType type);

private:
    void OnCollectRedpacketEvent(const CollectBuryItemEvent& event);
    void OnTargetLevelCompletedEvent(const LevelTargetCompletedEvent& event);
    void OnAnyUiPanelOpenedEvent(const OpenUIPanelEvent& event);
    void OnAnyUiPanelClosedEvent(const CloseUIPanelEvent& event);
    void RestartIdleWait();

    /// One of the four screens is open.
    bool m_bEnableAutoRedPacket = false;
    bool m_bAutoRedpacketOpened = false;
    /// Seconds without a touch that are left before the timed packet.
    float m_fLeftShowAutoRedTime = 0;
    /// Seconds for which each screen stays quiet.
    std::array<float, static_cast<size_t>(EAutoRedpacketType::MAX)> m_fLeftShowAutoRedCDTimes{};
    /// The one of the four that was opened last.
    EAutoRedpacketType m_eCurAutoRedpackType = EAutoRedpacketType::DRWAUI_PANEL;
    bool m_completeSecondLevel = false;
};

} // namespace qv
