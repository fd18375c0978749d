#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace qv {

/// A seedable random source that gives the same numbers on every platform. The game's rules draw from `Shared`;
/// decoration keeps sources of its own, so that a change of looks never changes a seeded run.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_nState(seed) {}

    static Random& Shared();

    uint64_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);
    /// Between `min` and `max`.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    Vec2 InsideUnitCircle();

private:
    uint64_t m_nState;
};

} // namespace qv
