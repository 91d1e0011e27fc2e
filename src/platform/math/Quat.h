// A rotation as a unit quaternion (x, y, z, w). Angles are in degrees; Euler angles follow the
// engine's convention: applied about Z, then X, then Y, in a left-handed frame (Y up, Z forward),
// so a positive turn about Y carries forward (+Z) towards right (+X).
#pragma once

#include "platform/math/Vec3.h"

namespace platform {

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    // The axis need not be unit length; a zero axis gives the identity.
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat FromEuler(Vec3 degrees);
    static Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }

    // Each angle in 0..360, as FromEuler would take it back.
    Vec3 ToEuler() const;
    // Angle in degrees (0..180) and unit axis; the identity gives 0 about +X.
    void ToAngleAxis(float& degrees, Vec3& axis) const;

    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
    // For unit quaternions the inverse is the conjugate; this also handles others.
    Quat Inverse() const;
    Quat Normalized() const;

    // Rotation `o` first, then this one.
    constexpr Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr bool operator==(const Quat&) const = default;

    Vec3 Rotate(Vec3 v) const;
    Vec3 operator*(Vec3 v) const { return Rotate(v); }
};

constexpr float Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Angle in degrees between two rotations (0..180).
float Angle(const Quat& a, const Quat& b);

// Spherical interpolation along the shorter arc; t is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

} // namespace platform
