#pragma once

#include "settings/BuildSettings.h"

#include <string>
#include <string_view>

namespace qv {

/// The front of the testers' console, whose one-line commands change the player's state.
class Commands {
public:
    /// Registers the game's commands with the `Commander`.
    static void Register();
    /// Runs a line such as "@add gold 100", and answers {"code":0, "msg":"", "data":{"origin":0,"new":100}}.
    static std::string Execute(std::string_view commandline);

#if QUORVANE_DEVELOPMENT
    /// Opens and closes the console's screen, which only a development build has.
    static void ShowUI();
    static void HideUI();
#endif
};

} // namespace qv
