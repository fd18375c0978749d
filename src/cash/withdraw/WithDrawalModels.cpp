/*
 * Tracks how near each withdrawal row is to being available, and books it once it is made.
 * Initialize has to run first: it loads the saved count and registers the model with the
 * ConditionSystem if there is something to wait for. A met target ends in WithDrawalReachEvent,
 * and SetDone updates the model and the saved count before it fires WithDrawalSucceedEvent. A step
 * needs gold as well but follows only the level, so CheckWithDraw has to be called from outside
 * when gold arrives.
 */
#include "cash/withdraw/WithDrawalModels.h"

#include "cash/account/GameCashHelper.h"
#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "events/CashEvents.h"
#include "progression/conditions/ConditionSystem.h"

namespace qv {
namespace {

constexpr int kStep = static_cast<int>(EWithdrawKind::STEP);
constexpr int kType = static_cast<int>(EWithdrawKind::TYPE);

} // namespace

// A step is saved as a count of the day that no new day resets.
void StepWithDrawalModel::Initialize() {
    if (GameCashState::Instance().GetWithdrawedCount(GetId()) > 0)
        m_bIsDone = true;
    else
        SetCurrentValue(GameState::Instance().Level());

    // Must follow SetCurrentValue, as IsCanWithDraw compares that level.
    if (!m_bIsDone && !IsCanWithDraw())
        ConditionSystem::Instance().Register(*this);
}

void StepWithDrawalModel::Release() {
    ConditionSystem::Instance().Unregister(*this);
}

int StepWithDrawalModel::Cost() const {
    return GameCashHelper::CashToCashPoint(Withdraw());
}

bool StepWithDrawalModel::IsCanWithDraw() const {
    return GameState::Instance().Gold() >= Cost() && CurrentValue() >= m_nLevel;
}

void StepWithDrawalModel::OnTrigger(int id, int value) {
    if (!m_bIsDone && !IsCanWithDraw())
        ConditionTarget::OnTrigger(id, value);
}

void StepWithDrawalModel::OnTargetCompleted() {
    // The level is reached, so it needs no more following, even if CheckWithDraw finds too little
    // gold and fires nothing.
    Release();
    CheckWithDraw();
}

void StepWithDrawalModel::CheckWithDraw() {
    if (m_bIsDone || m_bIsWithDraw || !IsCanWithDraw())
        return;
    // Set before firing, so that a handler calling back in cannot report the step twice.
    m_bIsWithDraw = true;
    Events<WithDrawalReachEvent>::Fire({GetId(), kStep});
}

void StepWithDrawalModel::SetDone() {
    m_bIsDone = true;
    GameCashState::Instance().SetWithdrawedCount(GetId(), 1);
    Events<WithDrawalSucceedEvent>::Fire({GetId(), Withdraw(), kStep, 1, true});
}

void TypeWithDrawalModel::Initialize() {
    m_nWdTimes = GameCashState::Instance().GetWithdrawedCount(GetId());
    m_bIsDone = m_nWdTimes >= DayCap();
    if (m_bIsDone)
        return;
    SetCurrentValue(GameCashState::Instance().CashPoint());
    ConditionSystem::Instance().Register(*this);
}

void TypeWithDrawalModel::Release() {
    ConditionSystem::Instance().Unregister(*this);
}

int TypeWithDrawalModel::TargetValue() const {
    return GameCashHelper::CashToCashPoint(Reduce());
}

void TypeWithDrawalModel::OnTrigger(int id, int value) {
    if (!m_bIsDone)
        ConditionTarget::OnTrigger(id, value);
}

void TypeWithDrawalModel::OnTargetCompleted() {
    Events<WithDrawalReachEvent>::Fire({GetId(), kType});
}

void TypeWithDrawalModel::SetDone() {
    // With a cap of 3, the third withdrawal raises the count from 2 to 3 and closes the row.
    m_bIsDone = ++m_nWdTimes >= DayCap();
    if (m_bIsDone)
        Release();
    GameCashState::Instance().AddWithdrawedCount(GetId(), 1);
    Events<WithDrawalSucceedEvent>::Fire({GetId(), Withdraw(), kType, m_nWdTimes, m_bIsDone});
}

} // namespace qv
