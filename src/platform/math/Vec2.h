// A 2-float vector: screen points, sizes, texture offsets.
#pragma once

#include <cmath>

namespace platform {

// Components are plain floats with no range checks, so infinities and not-a-number pass through
// the arithmetic.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 One() { return {1.0f, 1.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Unchecked: a zero s gives infinities, or not-a-number for a component that is itself zero.
    // Normalized tests the length first for that reason.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact, component by component: results a rounding step apart are unequal, and a vector
    // holding not-a-number is unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;

    // Saves the square root when lengths are only compared: (3, 4) gives 25 here and 5 from
    // Length.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // The zero vector stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0.0f ? *this / length : Vec2{};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
// t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 overshoots to (15, 30).
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

} // namespace platform
