#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace qv {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// From `a` at 0 to `b` at 1; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// Truncates toward zero. A value beyond the integer's range gives its nearest end, and NaN gives 0.
template <std::integral T = int>
constexpr T SaturateCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// The zero vector stays zero.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
    Vec2 Rounded() const { return {std::round(x), std::round(y)}; }
    /// Turned anticlockwise.
    Vec2 Rotated(float degrees) const;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// A position, scale or set of angles. The picture is flat: z is carried along but never drawn.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    /// The zero vector stays zero.
    Vec3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3{}; }

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
};

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The point at these shares of its width and height.
    constexpr Vec2 At(Vec2 share) const { return Min() + Size() * share; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// What both cover; empty when they do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
    /// The smallest rectangle around both.
    constexpr Rect Union(const Rect& other) const {
        return Between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Distances inward from a rectangle's four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A flat affine transform: where the two axes and the origin end up.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin;

    /// Scales, turns anticlockwise, then moves.
    static Affine Make(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that squashes everything flat has no inverse; its result sends every point to zero.
    Affine Inverse() const;

    /// `b` first, then `a`.
    friend constexpr Affine operator*(const Affine& a, const Affine& b) {
        return {a.Direction(b.right), a.Direction(b.up), a.Point(b.origin)};
    }
};

} // namespace qv
