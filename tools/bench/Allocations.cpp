/*
 * Replaces the global allocation operators with counting ones over malloc, so a piece of work can
 * be measured by the difference in the count.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

} // namespace

// The array and the non-throwing forms call these.

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace qv {

int64_t CountAllocations(const Action& work) {
    const int64_t before = allocations;
    work();
    return allocations - before;
}

} // namespace qv
