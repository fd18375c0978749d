#pragma once

namespace qv {

/// Makes the loaders of this folder known to `ConfigManager`.
void RegisterTables();

} // namespace qv
