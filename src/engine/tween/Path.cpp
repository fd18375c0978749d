/*
 * Finds the point at a given share of a path's length. The constructor walks the path in even
 * parameter steps and records the length covered so far in m_pLengths. At looks up a length in
 * that table, turns it back into a parameter and lets AtParameter compute the point, which keeps
 * the speed nearly constant on curves too. A default path has one point and one length, and At
 * returns that point.
 */
#include "engine/tween/Path.h"

#include <stdexcept>

namespace qv {

namespace {

// More samples make the speed on curves more even, at the price of a longer table.
constexpr size_t kSamplesPerStretch = 32;

Vec3 CubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

} // namespace

void Path::CheckPointCount(EPath kind, size_t count) {
    if (count == 0 || (kind == EPath::CubicBezier && count % 3 != 0))
        throw std::invalid_argument("a path needs a point, and a Bezier path three for each stretch");
}

Path::Path(EPath kind, Vec3 start, const std::vector<Vec3>& points) : m_eKind(kind), m_pPoints{start} {
    // Must come first, since AtParameter relies on there being at least one stretch.
    CheckPointCount(kind, points.size());
    m_pPoints.insert(m_pPoints.end(), points.begin(), points.end());

    const size_t samples = StretchCount() * kSamplesPerStretch;
    m_pLengths.reserve(samples + 1);
    Vec3 last = start;
    for (size_t i = 1; i <= samples; ++i) {
        // Entry i of the table is the length at parameter i / 32, entry 0 being the 0 it starts
        // with. Sample 48 lies at 1.5, halfway through the second stretch.
        const Vec3 point = AtParameter(static_cast<float>(i) / kSamplesPerStretch);
        m_pLengths.push_back(m_pLengths.back() + (point - last).Length());
        last = point;
    }
}

Vec3 Path::At(float share) const {
    const float length = Clamp01(share) * m_pLengths.back();
    // Finds the first entry greater than the length, so the division below never meets two equal
    // entries, even where points coincide. There is none for a share of 1 or a path without
    // length. With lengths 0, 1, 3 and a wanted 2, the sample is 1 + (2 - 1) / (3 - 1) = 1.5.
    const auto next = std::ranges::upper_bound(m_pLengths, length);
    if (next == m_pLengths.end())
        return m_pPoints.back();
    const auto last = next - 1;
    const float sample = static_cast<float>(last - m_pLengths.begin()) + (length - *last) / (*next - *last);
    return AtParameter(sample / kSamplesPerStretch);
}

Vec3 Path::AtParameter(float position) const {
    // The very end of the path would count as one stretch too many; the minimum keeps it in the
    // last one, with t at 1.
    const size_t stretch = std::min(static_cast<size_t>(position), StretchCount() - 1);
    const float t = position - static_cast<float>(stretch);
    if (m_eKind == EPath::CubicBezier) {
        const Vec3* points = &m_pPoints[stretch * 3];
        return CubicBezier(points[0], points[1], points[2], points[3], t);
    }

    const Vec3 from = m_pPoints[stretch];
    const Vec3 to = m_pPoints[stretch + 1];
    if (m_eKind == EPath::Linear)
        return Lerp(from, to, t);
    // At either end of the path the missing neighbour is replaced by the end point itself.
    const Vec3 before = m_pPoints[stretch == 0 ? 0 : stretch - 1];
    const Vec3 after = m_pPoints[std::min(stretch + 2, m_pPoints.size() - 1)];
    // A Catmull-Rom tangent is half the distance between the neighbours, and a Bezier control
    // point lies a third of the tangent away, hence the 6. For 0, 6, 12, 18 the middle stretch
    // gets the controls 8 and 10.
    return CubicBezier(from, from + (to - before) / 6, to - (after - from) / 6, to, t);
}

size_t Path::StretchCount() const {
    return (m_pPoints.size() - 1) / (m_eKind == EPath::CubicBezier ? 3 : 1);
}

} // namespace qv
