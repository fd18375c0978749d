#pragma once

namespace qv {

/// Makes the console's screen and the developers' components known by name.
void RegisterConsole();

} // namespace qv
