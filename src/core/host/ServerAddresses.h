#pragma once

#include "core/host/Singleton.h"

#include <string>

namespace qv {

/// Where the outside world is: scheme and host, with no closing "/". They start as the build settings name them; the
/// host of a development build may point them elsewhere before the first scene is loaded.
struct ServerAddresses : Singleton<ServerAddresses> {
    ServerAddresses();

    std::string cash;
    std::string weChat;
    std::string risk;
};

} // namespace qv
