#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qv {

/// A moment, and the time zone in which days are counted.
struct ServiceTime {
    int64_t epochSeconds = 0;
    int utcOffsetSeconds = 0;
};

/// What the services and the game must agree on.
struct ServiceKeys {
    /// Those of the build settings.
    static ServiceKeys OfBuild();

    int appId = 0;
    std::string protocolKey;
    std::string protocolIv;
    std::string weChatAppId;
    std::string weChatSecret;
};

/// Everything that the local services take from outside.
struct ServiceOptions {
    /// The built content.
    std::filesystem::path contentFolder;
    /// Holds "services.sqlite". Empty: the accounts are kept in memory.
    std::filesystem::path dataFolder;
    /// 0: a free one.
    int port = 0;
    ServiceKeys keys = ServiceKeys::OfBuild();
    /// Called on the services' threads. None: the real clock and time zone.
    std::function<ServiceTime()> clock;
    uint64_t randomSeed = 0;
};

} // namespace qv
