#pragma once

namespace qv {

/// Makes the platform layer's components known by name, and tells the game's constants whom to ask for the channel.
void RegisterPlatform();

} // namespace qv
