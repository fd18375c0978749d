#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace qv {

/// How a path leads from its start through its points.
enum class EPath {
    Linear,     ///< Straight from each to the next.
    CatmullRom, ///< Smoothly through each.
    CubicBezier ///< Three points a stretch: first control point, second control point, end.
};

/// A way through space that is travelled at constant speed.
class Path {
public:
    /// Raises unless that many points, beside the start, make a path of this kind.
    static void CheckPointCount(EPath kind, size_t count);

    Path() = default;
    Path(EPath kind, Vec3 start, const std::vector<Vec3>& points);

    /// The point after that share of the length; the share is clamped.
    Vec3 At(float share) const;

private:
    /// `position` counts stretches: 1.5 is in the second.
    Vec3 AtParameter(float position) const;
    size_t StretchCount() const;

    EPath m_eKind = EPath::Linear;
    std::vector<Vec3> m_pPoints{Vec3{}};
    /// The length covered at evenly spaced parameters.
    std::vector<float> m_pLengths{0};
};

} // namespace qv
