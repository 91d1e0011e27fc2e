// A 4x4 matrix of floats for transforms and projections, stored column by column and applied to
// column vectors (M * v), so A * B applies B first.
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/math/Vec4.h"

#include <array>

namespace platform {

struct Mat4 {
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 Rotation(const Quat& q);
    static Mat4 Scaling(Vec3 s);
    // Scale first, then rotate, then translate.
    static Mat4 TRS(Vec3 translation, const Quat& rotation, Vec3 scale);

    // View space looks along +Z with Y up and X right (the engine's left-handed frame). Points
    // from `near` to `far` land in clip space with depth -1..1 after the divide by w, which is
    // the view-space depth.
    static Mat4 Perspective(float fovYDegrees, float aspect, float near, float far);
    // The world-to-view matrix of an eye at `eye` looking at `target`.
    static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up = Vec3::Up());

    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& At(int row, int column) { return m[column * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    bool operator==(const Mat4&) const = default;

    Mat4 Transposed() const;
    // A singular matrix has no inverse: the result is then all zeros and `invertible` is false.
    Mat4 Inverse(bool* invertible = nullptr) const;

    // Applies the full matrix and divides by w when w is neither 0 nor 1.
    Vec3 LocalToWorldPoint(Vec3 p) const;
    // Applies only the rotation and scale part (no translation).
    Vec3 LocalToWorldDirection(Vec3 d) const;
    Vec3 GetTranslation() const { return {m[12], m[13], m[14]}; }
};

} // namespace platform
