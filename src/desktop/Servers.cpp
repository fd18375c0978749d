/*
 * Decides where the engine's three server addresses point in a development build. A server named
 * at launch replaces them; otherwise empty addresses are filled from one set of local services,
 * started on first need. The caller gets those services, or null when none were started.
 */
#include "desktop/Servers.h"

#include "core/host/ServerAddresses.h"
#include "services/LocalServices.h"
#include "settings/BuildSettings.h"

#include <random>

namespace qv {

#if QUORVANE_DEVELOPMENT

namespace {

std::shared_ptr<LocalServices> StartServices(const LaunchOptions& launch, const std::filesystem::path& contentFolder,
                                             const std::shared_ptr<const IClock>& clock) {
    // Without a seed from the launch, the services get a fresh random one, so runs differ.
    ServiceOptions options{.contentFolder = contentFolder,
                           .dataFolder = launch.dataFolder,
                           .randomSeed = launch.seed ? *launch.seed : std::random_device()()};
    if (clock) {
        // The lambda shares ownership of the clock. Milliseconds are cut to whole seconds, so
        // 61999 gives 61, and the offset is read for that second.
        options.clock = [clock] {
            const int64_t now = clock->EpochMilliseconds() / 1000;
            return ServiceTime{now, clock->UtcOffsetSeconds(now)};
        };
    }
    auto services = std::make_shared<LocalServices>(std::move(options));
    if (launch.prepareServices)
        launch.prepareServices(*services);
    return services;
}

} // namespace

std::shared_ptr<LocalServices> ConnectServers(const LaunchOptions& launch, const std::filesystem::path& contentFolder,
                                              const std::shared_ptr<const IClock>& clock) {
    ServerAddresses& addresses = ServerAddresses::Instance();
    std::shared_ptr<LocalServices> services;
    for (std::string* address : {&addresses.cash, &addresses.weChat, &addresses.risk}) {
        // Trailing slashes are dropped: "host:80//" becomes "host:80". For slashes alone, npos + 1
        // wraps to 0 and the address is empty.
        if (!launch.server.empty()) {
            *address = launch.server.substr(0, launch.server.find_last_not_of('/') + 1);
        } else if (address->empty()) {
            if (!services)
                services = StartServices(launch, contentFolder, clock);
            *address = services->Url();
        }
    }
    return services;
}

#else

std::shared_ptr<LocalServices> ConnectServers(const LaunchOptions&, const std::filesystem::path&,
                                              const std::shared_ptr<const IClock>&) {
    return nullptr;
}

#endif

} // namespace qv
