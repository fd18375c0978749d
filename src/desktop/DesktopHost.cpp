/*
 * Starts the game on a desktop. The launch options become engine options, the engine is built from
 * them, and the constructor then registers the game, connects the servers and loads the first
 * scene. The scene comes last because what it starts may already need the rest. The engine and the
 * local services are given the same clock, so a simulated time holds for both.
 */
#include "desktop/DesktopHost.h"

#include "app/Launcher.h"
#include "app/RegisterGame.h"
#include "desktop/Servers.h"
#include "engine/scene/Scene.h"
#include "settings/BuildSettings.h"

#include <fmt/format.h>

#include <random>

#if QUORVANE_DEVELOPMENT
#include "desktop/standins/StandIns.h"
#endif

namespace qv {
namespace {

EngineOptions EngineOptionsFor(const LaunchOptions& launch, std::shared_ptr<const IClock> clock) {
    EngineOptions options;
    options.contentFolder = DesktopHost::ContentFolder();
    if (!std::filesystem::is_directory(options.contentFolder))
        throw std::runtime_error(fmt::format("the game's content is missing from {}", options.contentFolder.string()));
    options.dataFolder = launch.dataFolder;
    // Without a size the engine's own defaults stand.
    if (launch.size) {
        options.screenWidth = launch.size->width;
        options.screenHeight = launch.size->height;
    }
    // A given seed makes the random numbers repeatable; otherwise each run draws a new one.
    options.randomSeed = launch.seed ? *launch.seed : std::random_device()();
    options.audible = launch.audible;
    options.application.openUrl = launch.openUrl;
    // How many frames the table workers take is up to the system, so a run on a clock of its own does without them.
    if (clock)
        options.application.processorCount = 1;
    // The move empties `clock`, so it has to follow the test above.
    options.clock = std::move(clock);
    return options;
}

} // namespace

DesktopHost::DesktopHost(const LaunchOptions& options, const std::shared_ptr<const IClock>& clock)
    : m_pEngine(EngineOptionsFor(options, clock)) {
    RegisterGame();
    if (options.logLevel)
        Launcher::OverrideLogLevel(*options.logLevel);
    m_pServices = ConnectServers(options, ContentFolder(), clock);
#if QUORVANE_DEVELOPMENT
    StandIns::Install(options.dataFolder);
#endif
    if (!Scene::Load("launcher"))
        throw std::runtime_error("the first scene cannot be loaded");
}

// The pointer may be null after a successful start, so callers that can run against real addresses
// must expect the exception.
LocalServices& DesktopHost::Services() const {
    if (!m_pServices)
        throw std::logic_error("the local services were not started");
    return *m_pServices;
}

std::filesystem::path DesktopHost::ContentFolder() {
    // Goes by the program's own file and not the working directory: "/opt/game/bin/quorvane" gives
    // "/opt/game/content". The link under /proc exists on Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace qv
