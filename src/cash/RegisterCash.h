#pragma once

namespace qv {

/// Makes the cash subsystem's table loaders known, and connects the mirror of the player's data to the cash server.
void RegisterCash();

} // namespace qv
