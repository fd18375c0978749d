// gallery FOLDER WxH [TOUR...]: plays to every screen and writes its picture into the folder.

#include "engine/base/Log.h"
#include "gallery/Tours.h"

#include <cstdio>

namespace {

using namespace qv;

// clang-format off
constexpr std::pair<std::string_view, void (*)(Tour&)> kTours[] = {
    {"launch", &TourLaunch},
    {"guide", &TourGuide},
    {"mine", &TourMine},
    {"items", &TourItems},
    {"rewards", &TourRewards},
    {"redpackets", &TourRedpackets},
    {"withdrawal", &TourWithdrawal},
    {"tasks", &TourTasks},
    {"superminer", &TourSuperMiner},
    {"dispatch", &TourDispatch},
    {"lottery", &TourLottery},
    {"settings", &TourSettings},
};
// clang-format on

} // namespace

// Returns 2 for wrong arguments, 1 if any tour failed and 0 if all that ran were completed. Each
// tour gets a game and a save folder of its own, so none depends on another having run.
int main(int argc, char** argv) {
    PixelSize size;
    if (argc < 3 || std::sscanf(argv[2], "%dx%d", &size.width, &size.height) != 2) {
        Log::Error("usage: gallery FOLDER WxH [TOUR...]");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string_view> chosen(argv + 3, argv + argc);

    bool complete = true;
    for (const auto& [name, walk] : kTours) {
        // With no names given, every tour runs. The order is that of the table, whatever the order
        // on the command line.
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), name) == chosen.end())
            continue;
        const std::filesystem::path dataFolder = folder / "saves" / name;
        // Saves left by an earlier run would make the tour start midway.
        std::filesystem::remove_all(dataFolder);
        Tour tour(dataFolder, folder);
        tour.options.size = size;
        // Uses &= so that one failed tour is remembered while the later ones still run.
        complete &= Guarded([&tour, walk = walk] { walk(tour); });
    }
    return complete ? 0 : 1;
}
