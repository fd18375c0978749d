/*
 * Photographs six levels, then a throw, a broken machine and its repair on the last level entered.
 */
#include "gallery/Tours.h"

#include "data/state/GameState.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>

namespace qv {

void TourMine(Tour& tour) {
    // One level in each stratum.
    for (const int level : {1005, 1010, 1025, 1040, 1060, 1078}) {
        tour.EnterLevel(level);
        tour.Shoot(fmt::format("level_{}", level));
    }

    const Vec2 field = Camera::MainView().WorldToScreen({0, -200});
    tour.Game().Tap(field);
    tour.Shoot("throw", "", 0.6);

    // With autoplay 0 no further level has to be finished; it only plays on until the HUD or the
    // guide is on top.
    tour.Play("run 8\nautoplay 0");
    GameState::Instance().DecMachineHP(GameState::Instance().MachineHP());
    tour.Shoot("broken", "", 1.5);
    tour.Game().Tap(field);
    tour.Shoot("repair");
    tour.Shoot("test_ad", "tap ShowAdButton");
}

} // namespace qv
