#pragma once

namespace qv {

/// Makes the common screens, the animations and the widgets known by name, and hands the UI camera down to the core.
void RegisterUI();

} // namespace qv
