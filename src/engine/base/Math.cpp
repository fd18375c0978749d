/*
 * Builds, inverts and applies flat transforms; turning a vector goes through the same matrix as
 * everything else.
 */
#include "engine/base/Math.h"

namespace qv {

Vec2 Vec2::Rotated(float degrees) const {
    return Affine::Make({}, degrees, {1, 1}).Direction(*this);
}

Affine Affine::Make(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = degrees == 0 ? 1 : std::cos(degrees * kDegToRad);
    const float sine = degrees == 0 ? 0 : std::sin(degrees * kDegToRad);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Absolute values add up each side's reach along an axis: a 4 by 2 rectangle turned by 90
    // degrees gets half sizes of 1 and 2.
    const Vec2 half{(std::abs(right.x * rect.width) + std::abs(up.x * rect.height)) / 2,
                    (std::abs(right.y * rect.width) + std::abs(up.y * rect.height)) / 2};
    return Rect::Between(center - half, center + half);
}

Affine Affine::Inverse() const {
    const float determinant = Cross(right, up);
    // Also refuses NaN, infinite and subnormal determinants, not just zero.
    if (!std::isnormal(determinant))
        return {{}, {}, {}};
    Affine inverse{Vec2{up.y, -right.y} / determinant, Vec2{-up.x, right.x} / determinant, {}};
    // Chosen so that the old origin maps back to zero; the axes must be set first.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace qv
