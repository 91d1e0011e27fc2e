// A 4-float vector: homogeneous points and matrix columns.
#pragma once

#include "platform/math/Vec3.h"

#include <cmath>

namespace platform {

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Zero by default, so a default Vec4 is not a homogeneous point until w is set.
    float w = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Pass w_ as 1 for a point, which a translation matrix moves, or 0 for a direction, which it
    // leaves alone.
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not the projected point (1, 2,
    // 3).
    constexpr Vec3 Xyz() const { return {x, y, z}; }

    constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vec4&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return std::sqrt(LengthSquared()); }
};

constexpr Vec4 operator*(float s, Vec4 v) {
    return v * s;
}
// Counts w as well: two points with w = 1 get 1 more than the Dot of their Xyz parts.
constexpr float Dot(Vec4 a, Vec4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
constexpr Vec4 Lerp(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * t;
}

} // namespace platform
