#pragma once

namespace qv {

/// Registers the screens and components of the rewards and of the features around the mine.
void RegisterProgression();

} // namespace qv
