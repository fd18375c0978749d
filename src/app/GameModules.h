#pragma once

#include "core/host/GameApp.h"

namespace qv {

/// Every module of the game, in the order in which they are created, started, ticked and stopped.
std::vector<ModuleFactory> GameModules();

} // namespace qv
