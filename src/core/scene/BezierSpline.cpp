/*
 * Edits and samples a chain of curves whose points lie as joint, control, control, joint and so
 * on, so n curves have 3n + 1 points and n + 1 modes, and joint k is point 3k. Each edit ends in
 * EnforceMode, which brings the control point across the joint back in line. Sampling picks one
 * curve from `t` and lets Bezier work on its four points.
 */
#include "core/scene/BezierSpline.h"

#include "core/scene/Bezier.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (!loop)
        return;
    modes.at(modes.size() - 1) = modes.at(0);
    // Setting the first point to itself shifts nothing, but copies it onto the last one and
    // enforces the shared mode there.
    SetControlPoint(0, At(0));
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    const int last = ControlPointCount() - 1;
    if (index % 3 == 0) {
        // Has to be read before the point is overwritten below.
        const Vec3 delta = point - At(index);
        // In a loop both ends are one joint, whose neighbours are point 1 and the last but one.
        // With 7 points, setting point 0 also writes point 6, and the other way round.
        if (loop && (index == 0 || index == last)) {
            At(1) += delta;
            At(last - 1) += delta;
            At(last - index) = point;
        } else {
            if (index > 0)
                At(index - 1) += delta;
            if (index < last)
                At(index + 1) += delta;
        }
    }
    At(index) = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const size_t joint = JointOf(index);
    modes.at(joint) = mode;
    // The two ends of a loop share one mode.
    if (loop && (joint == 0 || joint == modes.size() - 1))
        modes.front() = modes.back() = mode;
    EnforceMode(index);
}

// Keeps the control point on the side of `index` and moves the opposite one; the joint itself
// counts with the side before it. For joint 1, index 2 or 3 moves point 4, and index 4 moves point
// 2.
void BezierSpline::EnforceMode(int index) {
    const size_t joint = JointOf(index);
    const BezierControlPointMode mode = modes.at(joint);
    if (mode == BezierControlPointMode::Free || (!loop && (joint == 0 || joint == modes.size() - 1)))
        return;

    const int middle = static_cast<int>(joint) * 3;
    // Past an end of a loop the neighbour is found at the other end, skipping the doubled joint:
    // with 7 points, 5 comes before 0 and 1 comes after 6.
    const int before = middle > 0 ? middle - 1 : ControlPointCount() - 2;
    const int after = middle + 1 < ControlPointCount() ? middle + 1 : 1;
    Vec3& enforced = At(index <= middle ? after : before);
    Vec3 tangent = At(middle) - At(index <= middle ? before : after);
    // Aligned takes over only the direction and keeps the moved point's own distance; Mirrored
    // takes over both.
    if (mode == BezierControlPointMode::Aligned)
        tangent = tangent.Normalized() * (enforced - At(middle)).Length();
    enforced = At(middle) + tangent;
}

Vec3 BezierSpline::Evaluate(Vec3 (*cubic)(Vec3, Vec3, Vec3, Vec3, float), float t) const {
    const float position = Clamp01(t) * static_cast<float>(CurveCount());
    // At `t` 1 the position equals the curve count, so the last curve is kept and sampled at its
    // end: with two curves, curve 1 at 1.
    const int curve = std::min(SaturateCast(position), CurveCount() - 1);
    const int i = curve * 3;
    const Vec3 local = cubic(GetControlPoint(i), GetControlPoint(i + 1), GetControlPoint(i + 2), GetControlPoint(i + 3),
                             position - static_cast<float>(curve));
    return {Object().TransformPoint(local.XY()), Object().Position().z + local.z};
}

Vec3 BezierSpline::GetPoint(float t) const {
    return Evaluate(&Bezier::GetPoint, t);
}

Vec3 BezierSpline::GetVelocity(float t) const {
    // Evaluate places the derivative as if it were a point, so the object's position is taken off
    // again.
    return Evaluate(&Bezier::GetFirstDerivative, t) - Object().Position();
}

void BezierSpline::AddCurve() {
    // A copy, since adding points may move the storage.
    const Vec3 end = At(ControlPointCount() - 1);
    for (const float step : {1.f, 2.f, 3.f})
        points.push_back(end + Vec3{step, 0, 0});
    modes.push_back(modes.at(modes.size() - 1));
    // This is the old last joint, now an inner one, so its first new control point is set to suit
    // its mode: with 7 points, index 3 moves point 4.
    EnforceMode(ControlPointCount() - 4);
    if (loop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes.assign(2, BezierControlPointMode::Free);
}

} // namespace qv
