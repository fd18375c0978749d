/*
 * Wraps a Chipmunk shape that belongs to no body and is placed by hand. The setters store the form
 * in local space and drop the baked stretch; `Place` then splits the transform into a rigid motion
 * and a stretch, and has `Build` make a new Chipmunk shape only when the stretch has changed. The
 * overlap and cast tests use the shape and bounds left by the last `Place`.
 */
#include "engine/physics/CollisionShape.h"

#include <chipmunk/chipmunk.h>

namespace qv {

namespace {

/// A turn leaves rounding noise of less than this in the stretch.
constexpr float kStretchTolerance = 1e-4f;
// Polygons of no more than this area, such as points on one line, get no shape.
constexpr double kMinArea = 1e-3;

cpVect ToVect(Vec2 v) {
    return cpv(v.x, v.y);
}

Vec2 ToVec2(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// The tolerance grows with the scale: at a scale of 2 the two axes may differ by 2e-4 in sum.
bool IsClose(const Affine& a, const Affine& b) {
    return Distance(a.right, b.right) + Distance(a.up, b.up) <= kStretchTolerance * a.right.Length();
}

} // namespace

void CollisionShape::Free::operator()(cpShape* shape) const {
    cpShapeFree(shape);
}

void CollisionShape::SetCircle(float radius) {
    // Empties the points, which marks a circle. It also zeroes the radius, so the radius must be
    // set after it.
    SetPolygon({});
    m_fRadius = radius;
}

void CollisionShape::SetBox(const Rect& box) {
    const Vec2 corners[] = {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
    SetPolygon(corners);
}

void CollisionShape::SetPolygon(std::span<const Vec2> points) {
    m_pPoints.assign(points.begin(), points.end());
    m_fRadius = 0;
    m_pStretch.reset();
}

void CollisionShape::Place(const Affine& localToWorld) {
    // Chipmunk moves a shape only rigidly, so the rest of the transform goes into its points.
    const Vec2 right = localToWorld.right.Normalized();
    // The inverse of the turn. For a quarter turn at scale 2, with right 0,2 and up -2,0, the
    // stretch comes out as 2,0 and 0,2: the scale without the turn.
    const Affine unturn{{right.x, -right.y}, {right.y, right.x}};
    const Affine stretch = unturn * Affine{localToWorld.right, localToWorld.up};
    if (!m_pStretch || !IsClose(*m_pStretch, stretch))
        Build(stretch);
    // The bounds keep old values here, which is why `Touches` checks the shape as well.
    if (!m_pShape)
        return;

    const cpTransform rigid =
        cpTransformNew(right.x, right.y, -right.y, right.x, localToWorld.origin.x, localToWorld.origin.y);
    const cpBB bounds = cpShapeUpdate(m_pShape.get(), rigid);
    m_vMin = ToVec2(cpv(bounds.l, bounds.b));
    m_vMax = ToVec2(cpv(bounds.r, bounds.t));
}

void CollisionShape::Build(const Affine& stretch) {
    // Stored even if no shape results, so that a form without area is not built again at each
    // placing.
    m_pStretch = stretch;
    m_pShape.reset();
    if (m_pPoints.empty()) {
        // Radius 50 under a scale of 2 by 1 becomes 100.
        const float radius = m_fRadius * std::max(stretch.right.Length(), stretch.up.Length());
        if (radius > 0)
            m_pShape.reset(cpCircleShapeNew(nullptr, radius, cpvzero));
        return;
    }

    std::vector<cpVect> hull;
    hull.reserve(m_pPoints.size());
    for (const Vec2 point : m_pPoints)
        hull.push_back(ToVect(stretch.Direction(point)));
    // Taken after the stretch, since mirroring reverses the winding and the raw constructor below
    // neither orders nor checks its points.
    const int count = cpConvexHull(static_cast<int>(hull.size()), hull.data(), hull.data(), nullptr, 0);
    if (cpAreaForPoly(count, hull.data(), 0) > kMinArea)
        m_pShape.reset(cpPolyShapeNewRaw(nullptr, count, hull.data(), 0));
}

bool CollisionShape::Touches(const CollisionShape& other) const {
    // The cheap test of the bounds spares most distant pairs the exact one.
    const bool near = m_vMin.x <= other.m_vMax.x && other.m_vMin.x <= m_vMax.x && m_vMin.y <= other.m_vMax.y &&
                      other.m_vMin.y <= m_vMax.y;
    return near && m_pShape && other.m_pShape && cpShapesCollide(m_pShape.get(), other.m_pShape.get()).count > 0;
}

std::optional<CollisionShape::Hit> CollisionShape::CastCircle(Vec2 from, Vec2 to, float radius) const {
    cpSegmentQueryInfo info;
    if (!m_pShape || !cpShapeSegmentQuery(m_pShape.get(), ToVect(from), ToVect(to), radius, &info))
        return std::nullopt;
    // For a cast that starts inside, Chipmunk gives the segment's end as the point, and perhaps no normal.
    if (info.alpha == 0)
        return Hit{from, (from - to).Normalized()};
    // The share is a fraction of the segment: 0.25 on a cast of 100 means that the centre went 25.
    return Hit{ToVec2(info.point), ToVec2(info.normal), static_cast<float>(info.alpha)};
}

} // namespace qv
