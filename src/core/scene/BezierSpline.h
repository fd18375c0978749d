#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Values.h"

namespace qv {

/// How the two control points of a joint depend on each other.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

inline EnumNames<BezierControlPointMode> NamesOf(BezierControlPointMode) {
    using enum BezierControlPointMode;
    return {{"free", Free}, {"aligned", Aligned}, {"mirrored", Mirrored}};
}

/// A chain of cubic Bezier curves in its object's space. Every third point is a joint; the others are control points.
/// A bad index raises.
class BezierSpline : public Component {
public:
    static void Fields(auto&& field) {
        field("points", &BezierSpline::points);
        field("modes", &BezierSpline::modes);
        field("loop", &BezierSpline::loop);
    }

    BezierSpline() { Reset(); }

    /// Whether the last joint is the first.
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    Vec3 GetControlPoint(int index) const { return points.at(static_cast<size_t>(index)); }
    /// A joint takes its control points along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// In the world; `t` runs from 0 to 1 over the whole chain.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }

    void AddCurve();
    /// One straight curve.
    void Reset();

private:
    static size_t JointOf(int index) { return static_cast<size_t>((index + 1) / 3); }

    Vec3& At(int index) { return points.at(static_cast<size_t>(index)); }
    void EnforceMode(int index);
    Vec3 Evaluate(Vec3 (*cubic)(Vec3, Vec3, Vec3, Vec3, float), float t) const;

    std::vector<Vec3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;
};

} // namespace qv
