#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>

namespace qv {

/// How often this thread calls `operator new`, which this program replaces, during the work.
int64_t CountAllocations(const Action& work);

} // namespace qv
