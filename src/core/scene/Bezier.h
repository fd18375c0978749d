#pragma once

#include "engine/base/Math.h"

namespace qv {

/// Points and first derivatives of quadratic and cubic Bezier curves. `t` is clamped to [0, 1], except in the
/// quadratic derivative.
class Bezier {
public:
    static constexpr Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
        t = Clamp01(t);
        const float u = 1 - t;
        return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
    }

    static constexpr Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
        return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
    }

    static constexpr Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
        t = Clamp01(t);
        const float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }

    static constexpr Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
        return GetPoint(p1 - p0, p2 - p1, p3 - p2, t) * 3;
    }
};

} // namespace qv
