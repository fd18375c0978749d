#pragma once

namespace qv {

/// Makes the data layer's components and table loaders known, and lets the core read packed files.
void RegisterData();

} // namespace qv
