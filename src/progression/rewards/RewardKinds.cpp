/*
 * Carries out the grants on the player's game state and cash account. RewardKind::Execute calls
 * Grant once it has checked the state, the result and, except for red packets, that the value is
 * positive, so the methods here do not check again.
 */
#include "progression/rewards/RewardKinds.h"

#include "cash/account/GameCashState.h"
#include "core/events/Events.h"
#include "data/state/GameState.h"
#include "events/CashEvents.h"

namespace qv {
namespace {

// Adding in double keeps a full counter from wrapping: at the int maximum, 5 more leaves it there.
void Raise(int (GameState::*count)() const, void (GameState::*setCount)(int), int amount) {
    GameState& state = GameState::Instance();
    (state.*setCount)(SaturateCast(static_cast<double>((state.*count)()) + amount));
}

} // namespace

void RewardGold::Grant() {
    GameState::Instance().AddGold(GetValue());
}

void RewardDamage::Grant() {
    GameState& state = GameState::Instance();
    // With a capacity of 200, a value of 0.25 becomes 50. The reward then holds points, so a
    // second pass would multiply again.
    SetValue(GetValue() * state.MachineMaxHP());
    state.DecMachineHP(GetValue());
}

void RewardTreatment::Grant() {
    GameState::Instance().AddMachineHP(GetValue());
}

void RewardRedpacket::Grant() {
    Events<DataCashPointChangeEvent>::Fire({});
}

void RewardTrainPoints::Grant() {
    Raise(&GameState::SuperMinerPoints, &GameState::SetSuperMinerPoints, GetValue());
}

void RewardReffleTicket::Grant() {
    GameCashState::Instance().AddRaffleTicketNum(GetValue());
}

void RewardMedicine::Grant() {
    Raise(&GameState::MedicineNum, &GameState::SetMedicineNum, GetValue());
}

void RewardRocketMissle::Grant() {
    // Rocket rewards are stored in the detonator count.
    Raise(&GameState::DetonatorNum, &GameState::SetDetonatorNum, GetValue());
}

void RewardLockPos::Grant() {
    Raise(&GameState::LockPosPropNum, &GameState::SetLockPosPropNum, GetValue());
}

void RewardCash::Grant() {
    GameCashState::Instance().AddCashPoint(GetValue());
}

} // namespace qv
