// The libFuzzer program of one target, whose name QUORVANE_FUZZ_TARGET gives.
#include "fuzz/targets/FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Looked up once and kept. An unknown name ends the process at the first input.
const qv::FuzzTarget& Target() {
    static const qv::FuzzTarget* const target = qv::FindFuzzTarget(QUORVANE_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz target is named %s\n", QUORVANE_FUZZ_TARGET);
        std::abort();
    }
    return *target;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Only a `FuzzFault` is caught, to print its text before aborting. Other exceptions escape and
    // end the process as a find.
    try {
        Target().read({reinterpret_cast<const char*>(data), size});
    } catch (const qv::FuzzFault& fault) {
        std::fprintf(stderr, "A contract is broken: %s\n", fault.what.c_str());
        std::abort();
    }
    return 0;
}
