#pragma once

#include <cstdint>

namespace qv {

/// Masks each byte of a number with one byte of the build's settings, so that a balance cannot be found by searching
/// the memory or the saved values for it. Masking is its own inverse.
class NumberEncripter {
public:
    static int Encript(int value);
    static int64_t Encript(int64_t value);
    static int Decrypt(int masked) { return Encript(masked); }
    static int64_t Decrypt(int64_t masked) { return Encript(masked); }
};

} // namespace qv
