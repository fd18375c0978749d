#pragma once

#include "core/numbers/NumberHelper.h"

namespace qv {

/// Uniformly accelerated motion.
class MathUtil {
public:
    /// The acceleration that takes the speed from `v0` to `v1` over the distance `d`; `t` is how long that takes.
    static float CalcAccelerateSpeed(float d, float v0, float v1, float& t) {
        const float change = v1 - v0;
        t = 0;
        if (NumberHelper::IsEqual(change, 0.f))
            return 0;
        const float acceleration = change * (change * 0.5f + v0) / d;
        t = change / acceleration;
        return acceleration;
    }

    /// The distance covered in the time `t` from the speed `v` at the acceleration `a`.
    static float CalcAccelerateDis(float v, float a, float t) {
        return v * t + static_cast<float>(double{t} * t) * a * 0.5f;
    }
};

} // namespace qv
