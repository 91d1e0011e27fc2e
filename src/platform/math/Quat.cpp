/*
 * Converts rotations between quaternions, axis with angle, and Euler angles, and measures and
 * blends them. A quaternion and its negative are the same rotation, so the code that reads an
 * angle or blends picks the sign that gives the shorter turn. Most functions normalize their input
 * first; Rotate does not and needs a unit quaternion.
 */
#include "platform/math/Quat.h"

#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Euler angles come back in 0..360, the form FromEuler takes.
float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative value plus 360
    // can round to 360 itself, which the last line turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    if (unit.LengthSquared() == 0.0f) {
        return Identity();
    }
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 degrees) {
    // ToEuler takes the angles apart in this same Y * X * Z order, so the two must change
    // together.
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
           AngleAxis(degrees.z, Vec3::Forward());
}

Vec3 Quat::ToEuler() const {
    const Quat q = Normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-r12, -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Within about 0.26 degrees of vertical, the entries used for Y and Z shrink towards 0 and
    // atan2 would read mostly rounding noise.
    if (std::fabs(sinX) < 0.99999f) {
        const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        y = std::atan2(-r20, r00);
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    Quat q = Normalized();
    // Keeps the angle within 0..180: 270 degrees about +Y comes back as 90 about -Y.
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    degrees = 2.0f * std::acos(std::clamp(q.w, -1.0f, 1.0f)) * kRadToDeg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    // `s` is the sine of half the angle. Near 0 there is no definite axis, so a fixed one avoids
    // the division.
    axis = s < 1e-6f ? Vec3::Right() : Vec3{q.x / s, q.y / s, q.z / s};
}

Quat Quat::Inverse() const {
    const float n = Dot(*this, *this);
    if (n == 0.0f) {
        return Identity();
    }
    // Dividing by the squared length makes this a true inverse for quaternions of other lengths
    // too.
    return {-x / n, -y / n, -z / n, w / n};
}

Quat Quat::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n == 0.0f) {
        return Identity();
    }
    return {x / n, y / n, z / n, w / n};
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = 2.0f * Cross(u, v);
    return v + w * t + Cross(u, t);
}

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    const Quat a = from.Normalized();
    Quat b = to.Normalized();
    float cosine = Dot(a, b);
    // Takes the shorter way round: from 0 to 270 degrees the blend turns 90 degrees backwards.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly the same rotation: a straight blend is exact enough and avoids dividing by ~0.
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float s = std::sin(theta);
        // With theta 60 degrees and t 0.5 both weights are 0.577, which keeps the blend at length
        // 1. The straight blend falls slightly short of that, hence the final Normalized().
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

} // namespace platform
