#include "progression/conditions/ConditionModule.h"

#include "cash/account/GameCashState.h"
#include "core/events/CoreEvents.h"
#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "events/AdEvents.h"
#include "events/CashEvents.h"
#include "events/LevelEvents.h"
#include "events/MachineEvents.h"
#include "events/ProgressionEvents.h"
#include "progression/conditions/ConditionSystem.h"

#include <utility>

namespace qv {
namespace {

using enum EConditionType;

void Trigger(EConditionType type, int value) {
    ConditionSystem::Instance().Trigger(type, 0, value);
}

/// Something happened once more, and has now happened `total` times.
void Count(EConditionType totalType, int total, EConditionType dailyType) {
    Trigger(totalType, total);
    Trigger(dailyType, 1);
}

} // namespace

template <class Event>
void ConditionModule::Listen(auto handler) {
    const typename Events<Event>::EventHandler subscription(this, handler);
    Events<Event>::Register(subscription);
    m_pUnsubscribers.emplace_back([subscription] { Events<Event>::Unregister(subscription); });
}

bool ConditionModule::Initialize() {
    Listen<SuperMinerPointsChangedEvent>(&ConditionModule::OnSuperMinerPointChangedEvent);
    Listen<UseStrengthTimesEvent>([](auto& e) { Count(USE_STRENGTH_TIMES, e.times, DAILY_USE_STRENGTH_TIMES); });
    Listen<UseMissleTimesEvent>([](auto& e) { Count(USE_MISSILE_TIMES, e.times, DAILY_USE_MISSILE_TIMES); });
    Listen<UseSuperStrikeEvent>([](auto& e) { Count(USE_SUPER_STRIKE_TIMES, e.times, DAILY_USE_SUPER_STRIKE_TIMES); });
    Listen<WithdrawTimesChangedEvent>([](auto& e) { Count(WITHDRAW_TIMES, e.Times, DAILY_WITHDRAW_TIMES); });
    Listen<RedpacketLotteryTimesEvent>(&ConditionModule::OnRedpacketLotteryTimesEvent);
    Listen<CompletedLevelTimesEvent>(&ConditionModule::OnCompletedLevelTimesEvent);
    Listen<DataRvCountChangeEvent>(&ConditionModule::OnDataRvShowTimesChangeEvent);
    Listen<ShareGameTimesEvent>(&ConditionModule::OnShareGameTimesEvent);
    Listen<LevelDepthChangedEvent>(&ConditionModule::OnMoveDownDepthEvent);
    Listen<DataLeveChangedEvent>(&ConditionModule::OnPlayerLevelUp);
    Listen<CashPointChangedEvent>(&ConditionModule::OnCashPointChanged);
    Listen<UseItemEvent>([](auto&) { Trigger(USE_ITEM_TIMES, GameState::Instance().UseItemTimes()); });
    Listen<LevelDepthMoveEndEvent>(&ConditionModule::OnLevelDepthMoveEndEvent);
    Listen<EnterGameEvent>([this](auto&) { m_nMovedDepth = 0; });
    return true;
}

void ConditionModule::OnSuperMinerPointChangedEvent(const SuperMinerPointsChangedEvent& e) {
    Trigger(COMPLETE_SUPERMINER_POINTS, e.point);
}

void ConditionModule::OnRedpacketLotteryTimesEvent(const RedpacketLotteryTimesEvent& e) {
    Trigger(REDPACKET_LOTTERY_TIMES, e.times);
    if (e.times > 0) // A new day's reset to 0 is no draw.
        Trigger(DAILY_REDPACKET_LOTTERY_TIMES, 1);
}

void ConditionModule::OnCompletedLevelTimesEvent(const CompletedLevelTimesEvent& e) {
    Count(LEVEL_COMPLETED_TIMES, e.times, DAILY_LEVEL_COMPLETED_TIMES);
}

void ConditionModule::OnDataRvShowTimesChangeEvent(const DataRvCountChangeEvent& e) {
    Count(WATCH_AD_RV_SHOWS, e.Count, DAILY_WATCH_AD_RV_SHOWS);
}

void ConditionModule::OnShareGameTimesEvent(const ShareGameTimesEvent& e) {
    Count(SHARE_GAME_TIMES, e.times, DAILY_SHARE_GAME_TIMES);
}

void ConditionModule::OnMoveDownDepthEvent(const LevelDepthChangedEvent& e) {
    Trigger(MOVE_DOWN_DEPTH, e.Depth);
}

void ConditionModule::OnPlayerLevelUp(const DataLeveChangedEvent&) {
    Trigger(PLAER_LEVEL_UP, GameState::Instance().Level());
}

void ConditionModule::OnCashPointChanged(const CashPointChangedEvent&) {
    Trigger(PLAYER_CASHPOINT, GameCashState::Instance().CashPoint());
}

// The event counts from the game's entry, and the code wants this descent alone.
void ConditionModule::OnLevelDepthMoveEndEvent(const LevelDepthMoveEndEvent& e) {
    Trigger(DAILY_MOVE_DOWN_DEPTH, e.moveDepth - std::exchange(m_nMovedDepth, e.moveDepth));
}

void ConditionModule::Finalise() {
    for (const Action& unsubscribe : std::exchange(m_pUnsubscribers, {}))
        unsubscribe();
}

} // namespace qv
