#pragma once

#include "desktop/CommandLine.h"
#include "engine/base/Clock.h"

#include <memory>

namespace qv {

/// Points the running engine's `ServerAddresses` at the launch's server. Without one, it starts the local services for
/// each address that the build settings leave empty, and gives them; they run by `clock`, or without one by the real
/// clock. A production build does neither.
std::shared_ptr<LocalServices> ConnectServers(const LaunchOptions& launch, const std::filesystem::path& contentFolder,
                                              const std::shared_ptr<const IClock>& clock);

} // namespace qv
