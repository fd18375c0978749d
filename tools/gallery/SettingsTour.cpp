/*
 * Photographs the settings, the panel its GM button opens, and the console after @help was typed
 * and sent.
 */
#include "gallery/Tours.h"

#include "console/Commands.h"

namespace qv {

void TourSettings(Tour& tour) {
    tour.EnterLevel(1005);
    tour.Shoot("settings", "tap settingBtn\nrun 0.6\ntap zhendong");
    tour.Shoot("tester", "tap GM");
    tour.Play("tap gmclose\ntap SettingsView/Bg/CloseButton\ngone SettingsView");
    Commands::ShowUI();
    tour.Shoot("console", "until CommandLine\ntap CommandLine\ntype @help\ntap Send");
}

} // namespace qv
