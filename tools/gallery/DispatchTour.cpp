#include "gallery/Tours.h"

namespace qv {

void TourDispatch(Tour& tour) {
    tour.EnterLevel(1009);
    tour.Shoot("dispatch_level_up", "tap HookBtn\nuntil LevelupView", 1.2);
    tour.Play("tap LevelupView/Bg/OkButton\ngone LevelupView\ntap Area2/Button/HookButton");

    // Deep enough for the first area's top level; the dispatch has ended by then.
    tour.Play("console @goto 1057\nrun 11");
    tour.EnterGame(3600);
    tour.Shoot("dispatch_level_up_all", "run 1\ntap HookBtn\nuntil LevelupView", 1.2);
    tour.Shoot("dispatch", "tap LevelupView/Bg/OkButton\ngone LevelupView\ntap Area3/Button/HookButton", 2.5);
}

} // namespace qv
