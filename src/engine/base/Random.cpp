/*
 * Draws numbers from one 64-bit counter; every other draw is shaped from `Next`, so the order of
 * calls decides the results.
 */
#include "engine/base/Random.h"

#include "engine/base/Statics.h"

namespace qv {

Random& Random::Shared() {
    return Static<Random>();
}

// A counter scrambled by two rounds of xor-shift and multiply.
uint64_t Random::Next() {
    uint64_t value = m_nState += 0x9e3779b97f4a7c15;
    value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27) * 0x94d049bb133111eb;
    return value ^ value >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since `max - min` can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(Value());
    return Vec2{radius, 0}.Rotated(Value() * 360);
}

} // namespace qv
