#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace qv {

class LocalServices;

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

/// What the flags of the two programs say.
struct LaunchOptions {
    /// Empty: nothing is kept.
    std::filesystem::path dataFolder;
    std::optional<PixelSize> size;
    /// The address of the cash server, WeChat and the risk service. Empty: those of the build settings.
    std::string server;
    std::optional<int> logLevel;
    /// Not a flag: only the window opens the sound device.
    bool audible = false;

    // Only a playtest has these flags.
    std::optional<uint64_t> seed;
    std::optional<int64_t> nowEpochSeconds;
    bool realtime = false;

    /// No flag: lets a test set the local services up before the game's first request.
    Delegate<void(LocalServices&)> prepareServices;
    /// No flag: takes the links that the game opens, in place of the desktop's own opener.
    Delegate<void(const std::string& url)> openUrl;
};

enum class EProgram { Game, Playtest };

/// The body of a `main`: reads the flags, runs `program` and gives the exit status. Bad flags print the usage, and an
/// exception from the program prints one line.
int RunProgram(EProgram kind, int argc, const char* const* argv, const Delegate<int(const LaunchOptions&)>& program);

} // namespace qv
