#pragma once

#include <cstddef>
#include <functional>

namespace qv {

/// Runs `job` for each index below `count`, on all processors. When jobs raise, the rest still run, and then one
/// error is raised with all the distinct messages, one a line.
void InParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace qv
