/*
 * Threads draw indices from a shared counter until none are left, so a slow job does not hold up
 * the others.
 */
#include "content/build/Parallel.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace qv {

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> errors;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                errors.insert(error.what());
            }
        }
    };

    std::vector<std::jthread> workers;
    // The calling thread works too: 3 jobs on 8 processors start 2 more threads. If the processor
    // count is unknown, and so 0, it does everything alone.
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
    // Joins the threads, after which the errors can be read without the lock.
    workers.clear();
    if (!errors.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

} // namespace qv
