/*
 * Turns game events and idle time into red-packet pop-ups, all of which go through Show. Map and
 * buried-item events show theirs at once. For the timed packet, the panel events note which listed
 * screen is open, and Tick counts down an idle wait and a quiet time for each screen. After a
 * timed pop-up Tick holds back until ResetTimePopRedpacket is called.
 */
#include "progression/redpacket/RedpacketModule.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "data/tables/BuriedItemCfgLoader.h"
#include "data/tables/GameConfiguration.h"
#include "engine/input/Input.h"
#include "events/AppEvents.h"
#include "events/CashEvents.h"
#include "events/LevelEvents.h"
#include "progression/redpacket/SpecialRedpacketUIPanel.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <optional>

namespace qv {
namespace {

constexpr int kFirstMapId = 1001;
constexpr int kSecondMapId = 1002;

/// By `RedpacketType`.
constexpr std::string_view kAdLocations[] = {"新人红包", "通关红包",     "掩埋物红包", "时间弹出红包", "升级红包",
                                             "抽奖红包", "日常任务红包", "挂机红包",   "超级矿工红包"};
/// By `EAutoRedpacketType`.
constexpr std::string_view kTimedScreens[] = {"DrwaUIPanel", "SuperminerUIPanel", "HookUIPanel", "WithDrawalUIPanel"};

std::optional<EAutoRedpacketType> FindTimedScreen(std::string_view name) {
    const auto* const found = std::ranges::find(kTimedScreens, name);
    if (found == std::end(kTimedScreens))
        return std::nullopt;
    // The position in the table becomes the enum value, so both must keep the same order:
    // "HookUIPanel" is found at 2, which is HOOK_PANEL.
    return static_cast<EAutoRedpacketType>(found - kTimedScreens);
}

void Show(RedpacketType type, UILAYER layer, PanelCompleteHandler<SpecialRedpacketUIPanel> done) {
    GameCashState& cash = GameCashState::Instance();
    // Counted before the event below, which therefore reports a number that includes this packet.
    // Adding 1.0 makes the sum floating-point, so an integer count at its maximum does not
    // overflow before SaturateCast.
    cash.SetShowRedpacketNums(SaturateCast(cash.ShowRedpacketNums() + 1.0));

    const auto model = std::make_shared<SpecialRedpacketUIModel>();
    model->redpacketType = type;
    model->adLocation = RedpacketModule::GetAdLocationByType(type);
    PanelManager::OpenPanelAsync<SpecialRedpacketUIPanel>(std::move(done), model, layer);
    Events<RedPacketShowEvent>::Fire({cash.ShowRedpacketNums(), model->adLocation});
}

} // namespace

void RedpacketModule::OnEnterGame() {
    GameModuleBase::OnEnterGame();
    Events<CollectBuryItemEvent>::Register({this, &RedpacketModule::OnCollectRedpacketEvent});
    Events<LevelTargetCompletedEvent>::Register({this, &RedpacketModule::OnTargetLevelCompletedEvent});
    Events<OpenUIPanelEvent>::Register({this, &RedpacketModule::OnAnyUiPanelOpenedEvent});
    Events<CloseUIPanelEvent>::Register({this, &RedpacketModule::OnAnyUiPanelClosedEvent});
    // A player at 1002 still has the second map to finish, so the flag then waits for the
    // completion event; from 1003 on it is set here.
    if (GameState::Instance().MapLevel() > kSecondMapId)
        m_completeSecondLevel = true;
    m_fLeftShowAutoRedCDTimes.fill(0);
}

void RedpacketModule::OnExitGame() {
    GameModuleBase::OnExitGame();
    Events<CollectBuryItemEvent>::Unregister({this, &RedpacketModule::OnCollectRedpacketEvent});
    Events<LevelTargetCompletedEvent>::Unregister({this, &RedpacketModule::OnTargetLevelCompletedEvent});
    Events<OpenUIPanelEvent>::Unregister({this, &RedpacketModule::OnAnyUiPanelOpenedEvent});
    Events<CloseUIPanelEvent>::Unregister({this, &RedpacketModule::OnAnyUiPanelClosedEvent});
}

void RedpacketModule::Tick(float delta) {
    if (!m_completeSecondLevel)
        return;
    // Runs ahead of the returns below, so the quiet times of all four screens pass even while none
    // is open.
    for (float& seconds : m_fLeftShowAutoRedCDTimes) {
        if (seconds > 0)
            seconds -= delta;
    }

    // A reference, so that the new quiet time set below lands in the slot of the screen opened
    // last.
    float& coolDown = m_fLeftShowAutoRedCDTimes[static_cast<size_t>(m_eCurAutoRedpackType)];
    // The idle wait stands still during the quiet time. With a quiet time of 60 and a wait of 10,
    // the same screen gets its next packet no sooner than about 70 seconds after the last; another
    // screen has its own slot and may need only the 10.
    if (!m_bEnableAutoRedPacket || m_bAutoRedpacketOpened || coolDown > 0)
        return;
    if (Input::TouchCount() > 0)
        RestartIdleWait();
    m_fLeftShowAutoRedTime -= delta;
    if (m_fLeftShowAutoRedTime > 0)
        return;

    // Set before the packet is shown, so the following ticks cannot open a second one over it.
    m_bAutoRedpacketOpened = true;
    coolDown = static_cast<float>(GameConfiguration::Instance().REDPACKET_POPUP_TIME_CD);
    RestartIdleWait();
    ShowRedpacket(RedpacketType::TimeTickPopRedpacket);
}

void RedpacketModule::ShowRedpacket(RedpacketType type, PanelCompleteHandler<SpecialRedpacketUIPanel> done) {
    Show(type, UILAYER::NORMAL, std::move(done));
}

void RedpacketModule::ShowFirstRedpacket() {
    Show(RedpacketType::NewerRedpacket, UILAYER::HIGH, {});
}

void RedpacketModule::ResetTimePopRedpacket() {
    // The screen's quiet time is left running, so closing a packet quickly does not bring the next
    // one sooner.
    m_bAutoRedpacketOpened = false;
    RestartIdleWait();
}

std::string RedpacketModule::GetAdLocationByType(RedpacketType type) {
    const auto index = static_cast<size_t>(type);
    // One test covers both ends, because a negative value turns into a huge size_t.
    // LotteryRedpacekt is 5 and picks the sixth name.
    return std::string(index < std::size(kAdLocations) ? kAdLocations[index] : "");
}

void RedpacketModule::OnCollectRedpacketEvent(const CollectBuryItemEvent& event) {
    if (event.itemCfg && event.itemCfg->bury_type == static_cast<int>(EBuriedItemType::REDPACKET))
        ShowRedpacket(RedpacketType::BuriedRedpacket);
}

void RedpacketModule::OnTargetLevelCompletedEvent(const LevelTargetCompletedEvent& event) {
    // On the first map the newcomer's packet takes the place of the completion packet, until
    // GameState reports it as had.
    if (event.MapId == kFirstMapId && !GameState::Instance().NewerRedpacket())
        return ShowFirstRedpacket();
    ShowRedpacket(RedpacketType::CompleteLevelRedpacket);
    // Starts the timed packets within this session, as MapLevel is read only on entry.
    if (event.MapId == kSecondMapId)
        m_completeSecondLevel = true;
}

void RedpacketModule::OnAnyUiPanelOpenedEvent(const OpenUIPanelEvent& event) {
    // Panels outside the table change nothing, so the red-packet screen itself does not disturb
    // the timing when it opens.
    if (const auto screen = FindTimedScreen(event.panelName)) {
        m_bEnableAutoRedPacket = true;
        m_eCurAutoRedpackType = *screen;
        RestartIdleWait();
    }
}

void RedpacketModule::OnAnyUiPanelClosedEvent(const CloseUIPanelEvent& event) {
    if (FindTimedScreen(event.panelName)) {
        m_bEnableAutoRedPacket = false;
        RestartIdleWait();
    }
}

void RedpacketModule::RestartIdleWait() {
    // Always the full wait, whether after a touch, a pop-up, a reset or a listed screen opening or
    // closing, so no remainder passes from one screen to the next.
    m_fLeftShowAutoRedTime = static_cast<float>(GameConfiguration::Instance().REDPACKET_POPUP_TIME_WAIT);
}

} // namespace qv
