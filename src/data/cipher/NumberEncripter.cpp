/*
 * Applies XOR with a repeated mask byte; the `int` form uses the lower four bytes of the mask.
 */
#include "data/cipher/NumberEncripter.h"

#include "settings/BuildSettings.h"

namespace qv {
namespace {

// The multiplication copies the byte into all eight places: 0x5A would give 0x5A5A5A5A5A5A5A5A.
constexpr uint64_t kMask = uint64_t{0x0101'0101'0101'0101} * BuildSettings::kNumberMask;

} // namespace

int NumberEncripter::Encript(int value) {
    return value ^ static_cast<int>(kMask);
}

int64_t NumberEncripter::Encript(int64_t value) {
    return value ^ static_cast<int64_t>(kMask);
}

} // namespace qv
