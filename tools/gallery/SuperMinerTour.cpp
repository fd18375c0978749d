/*
 * Photographs the super miner screen, a tap on its fifth day and a reward received on its first.
 */
#include "gallery/Tours.h"

#include "data/state/GameState.h"
#include "progression/conditions/ConditionSystem.h"

namespace qv {

void TourSuperMiner(Tour& tour) {
    using enum EConditionType;
    tour.EnterLevel(1005);
    ConditionSystem& conditions = ConditionSystem::Instance();
    // These conditions and the points are raised directly, before the screen opens, so no levels
    // have to be played for them.
    conditions.Trigger(LEVEL_COMPLETED_TIMES, 0, 9);
    conditions.Trigger(MOVE_DOWN_DEPTH, 0, 90);
    conditions.Trigger(USE_MISSILE_TIMES, 0, 1);
    GameState::Instance().SetSuperMinerPoints(150);

    tour.Shoot("superminer", "tap SuperMinerBtn");
    tour.Shoot("superminer_locked", "tap Day5", 0.4);
    tour.Play("run 2\ntap Day1\ntap SuperminerItem/Button/Receive\nuntil ConfirmButton\nrun 0.8\ntap ConfirmButton");
    tour.Shoot("superminer_received", "run 5");
}

} // namespace qv
