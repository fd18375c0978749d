#pragma once

namespace qv {

/// Makes the game known to a new engine, before any scene is read: each subsystem's components, screens and table
/// loaders by name, the modules, and the calls that the core makes upward. It creates no object.
void RegisterGame();

} // namespace qv
