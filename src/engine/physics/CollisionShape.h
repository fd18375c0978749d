#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

struct cpShape;

namespace qv {

/// A circle or a convex polygon in the world, and the exact tests on it. Moving and turning it costs no allocation.
/// A shape without an area touches nothing.
class CollisionShape {
public:
    struct Hit {
        /// On this shape's edge; the start, for a cast that begins in touch with it.
        Vec2 point;
        Vec2 normal;
        /// How much of the way the cast circle had gone.
        float share = 0;
    };

    void SetCircle(float radius);
    void SetBox(const Rect& box);
    void SetPolygon(std::span<const Vec2> points);
    /// Must follow a change of form.
    void Place(const Affine& localToWorld);

    bool Touches(const CollisionShape& other) const;
    std::optional<Hit> CastCircle(Vec2 from, Vec2 to, float radius) const;

private:
    struct Free {
        void operator()(cpShape* shape) const;
    };

    void Build(const Affine& stretch);

    /// None for a circle.
    std::vector<Vec2> m_pPoints;
    float m_fRadius = 0;
    /// The scale, shear and mirroring that are baked into `m_pShape`; none when it has to be built.
    std::optional<Affine> m_pStretch;
    std::unique_ptr<cpShape, Free> m_pShape;
    Vec2 m_vMin;
    Vec2 m_vMax;
};

} // namespace qv
