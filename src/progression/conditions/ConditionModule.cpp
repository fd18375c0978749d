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
    Listen<SuperMinerPointsChangedEvent>([](auto& e) { Trigger(COMPLETE_SUPERMINER_POINTS, e.point); });
    Listen<UseStrengthTimesEvent>([](auto& e) { Count(USE_STRENGTH_TIMES, e.times, DAILY_USE_STRENGTH_TIMES); });
    Listen<UseMissleTimesEvent>([](auto& e) { Count(USE_MISSILE_TIMES, e.times, DAILY_USE_MISSILE_TIMES); });
    Listen<UseSuperStrikeEvent>([](auto& e) { Count(USE_SUPER_STRIKE_TIMES, e.times, DAILY_USE_SUPER_STRIKE_TIMES); });
    Listen<WithdrawTimesChangedEvent>([](auto& e) { Count(WITHDRAW_TIMES, e.Times, DAILY_WITHDRAW_TIMES); });
    Listen<RedpacketLotteryTimesEvent>([](auto& e) {
        Trigger(REDPACKET_LOTTERY_TIMES, e.times);
        if (e.times > 0) // A new day's reset to 0 is no draw.
            Trigger(DAILY_REDPACKET_LOTTERY_TIMES, 1);
    });
    Listen<CompletedLevelTimesEvent>(
        [](auto& e) { Count(LEVEL_COMPLETED_TIMES, e.times, DAILY_LEVEL_COMPLETED_TIMES); });
    Listen<DataRvCountChangeEvent>([](auto& e) { Count(WATCH_AD_RV_SHOWS, e.Count, DAILY_WATCH_AD_RV_SHOWS); });
    Listen<ShareGameTimesEvent>([](auto& e) { Count(SHARE_GAME_TIMES, e.times, DAILY_SHARE_GAME_TIMES); });
    Listen<LevelDepthChangedEvent>([](auto& e) { Trigger(MOVE_DOWN_DEPTH, e.Depth); });
    Listen<DataLeveChangedEvent>([](auto&) { Trigger(PLAER_LEVEL_UP, GameState::Instance().Level()); });
    Listen<CashPointChangedEvent>([](auto&) { Trigger(PLAYER_CASHPOINT, GameCashState::Instance().CashPoint()); });
    Listen<UseItemEvent>([](auto&) { Trigger(USE_ITEM_TIMES, GameState::Instance().UseItemTimes()); });

    // The event counts from the game's entry, and the code wants this descent alone.
    Listen<LevelDepthMoveEndEvent>(
        [this](auto& e) { Trigger(DAILY_MOVE_DOWN_DEPTH, e.moveDepth - std::exchange(m_nMovedDepth, e.moveDepth)); });
    Listen<EnterGameEvent>([this](auto&) { m_nMovedDepth = 0; });
    return true;
}

void ConditionModule::Finalise() {
    for (const Action& unsubscribe : std::exchange(m_pUnsubscribers, {}))
        unsubscribe();
}

} // namespace qv
