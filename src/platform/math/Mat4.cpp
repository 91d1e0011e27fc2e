/*
 * Builds, combines and inverts the matrices that carry points from local space to clip space. Most
 * builders start from the identity a new Mat4 holds and overwrite just the entries they need.
 * Perspective * LookAt * world takes a local point to clip space, the rightmost factor acting
 * first.
 */
#include "platform/math/Mat4.h"

#include "platform/math/MathUtil.h"

#include <cmath>

namespace platform {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::Rotation(const Quat& rotation) {
    // Normalized first, so a quaternion that is not of unit length adds no scale. For 90 degrees
    // about Y, yy and wy are both 0.5, which makes entry (0, 2) 1 and entry (2, 2) 0: +Z turns to
    // +X.
    const Quat q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 r;
    r.At(0, 0) = 1.0f - 2.0f * (yy + zz);
    r.At(0, 1) = 2.0f * (xy - wz);
    r.At(0, 2) = 2.0f * (xz + wy);
    r.At(1, 0) = 2.0f * (xy + wz);
    r.At(1, 1) = 1.0f - 2.0f * (xx + zz);
    r.At(1, 2) = 2.0f * (yz - wx);
    r.At(2, 0) = 2.0f * (xz - wy);
    r.At(2, 1) = 2.0f * (yz + wx);
    r.At(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Mat4 Mat4::Scaling(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::TRS(Vec3 translation, const Quat& rotation, Vec3 scale) {
    Mat4 r = Rotation(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Scaling whole columns equals Rotation * Scaling without a full product. The
            // translation is written afterwards and stays unscaled.
            r.At(row, column) *= s[column];
        }
    }
    r.m[12] = translation.x;
    r.m[13] = translation.y;
    r.m[14] = translation.z;
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    // The cotangent of half the vertical angle: 90 degrees gives 1. `aspect` must not be 0 and
    // `near` must differ from `far`, as both are divided by below.
    const float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    Mat4 r;
    r.m = {};
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // With near 1 and far 3 these two entries are 2 and -3. Depth 1 gives 2 - 3 = -1, and depth 3
    // gives (6 - 3) / 3 = 1 after the divide by w.
    r.At(2, 2) = (far + near) / (far - near);
    r.At(2, 3) = -2.0f * far * near / (far - near);
    // Copies the view depth into w. Entry (3, 3) has to be 0 for this, which is why the identity
    // was cleared above.
    r.At(3, 2) = 1.0f;
    return r;
}

Mat4 Mat4::LookAt(Vec3 eye, Vec3 target, Vec3 up) {
    const Vec3 forward = (target - eye).Normalized();
    Vec3 right = Cross(up, forward).Normalized();
    if (right.LengthSquared() == 0.0f) {
        // Looking along `up`: any perpendicular will do.
        right = Cross(Vec3::Forward(), forward).Normalized();
        // Still zero when `up` itself lies along Z and the view does too, so a fixed axis is the
        // last resort.
        if (right.LengthSquared() == 0.0f) {
            right = Vec3::Right();
        }
    }
    const Vec3 trueUp = Cross(forward, right);
    Mat4 r;
    const Vec3 rows[3] = {right, trueUp, forward};
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) = rows[row].x;
        r.At(row, 1) = rows[row].y;
        r.At(row, 2) = rows[row].z;
        // Moves the eye to the origin: each row times `eye` plus this entry is 0.
        r.At(row, 3) = -Dot(rows[row], eye);
    }
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * o.At(k, column);
            }
            r.At(row, column) = sum;
        }
    }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r.At(row, column) = At(column, row);
        }
    }
    return r;
}

Mat4 Mat4::Inverse(bool* invertible) const {
    // Cofactor expansion; `a` is row-major for readability.
    float a[16];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            a[row * 4 + column] = At(row, column);
        }
    }
    // The s values are 2x2 determinants from rows 0 and 1, the c values from rows 2 and 3. Each
    // product in `det` pairs two that use complementary columns. For a diagonal of 2, 4, 5, 1 only
    // s0 = 8 and c5 = 5 are left, so det is 40.
    const float s0 = a[0] * a[5] - a[4] * a[1];
    const float s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3];
    const float s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3];
    const float s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11];
    const float c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10];
    const float c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10];
    const float c0 = a[8] * a[13] - a[12] * a[9];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    Mat4 r;
    // Compared with exactly 0, because a small determinant can be valid: a uniform scale of 0.001
    // has one of about 1e-9. The second test catches overflow and NaN.
    if (det == 0.0f || !std::isfinite(det)) {
        r.m = {};
        if (invertible) {
            *invertible = false;
        }
        return r;
    }
    const float k = 1.0f / det;
    // The transposed cofactors divided by the determinant. In the diagonal example b[0] is 4 * 5 /
    // 40 = 0.5, the inverse of 2.
    const float b[16] = {
        (a[5] * c5 - a[6] * c4 + a[7] * c3) * k,     (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k,
        (a[13] * s5 - a[14] * s4 + a[15] * s3) * k,  (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k,
        (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k,    (a[0] * c5 - a[2] * c2 + a[3] * c1) * k,
        (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k, (a[8] * s5 - a[10] * s2 + a[11] * s1) * k,
        (a[4] * c4 - a[5] * c2 + a[7] * c0) * k,     (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k,
        (a[12] * s4 - a[13] * s2 + a[15] * s0) * k,  (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k,
        (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k,    (a[0] * c3 - a[1] * c1 + a[2] * c0) * k,
        (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k, (a[8] * s3 - a[9] * s1 + a[10] * s0) * k};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r.At(row, column) = b[row * 4 + column];
        }
    }
    if (invertible) {
        *invertible = true;
    }
    return r;
}

Vec3 Mat4::LocalToWorldPoint(Vec3 p) const {
    const Vec4 v = *this * Vec4{p, 1.0f};
    // Matrices without a perspective part leave w at 1 and skip the division. With w 0 there is no
    // finite point, and the undivided x, y, z are returned.
    if (v.w != 0.0f && v.w != 1.0f) {
        return v.Xyz() / v.w;
    }
    return v.Xyz();
}

Vec3 Mat4::LocalToWorldDirection(Vec3 d) const {
    // A w of 0 cancels the translation column. The length follows the scale, so callers that need
    // a unit vector must normalize the result.
    return (*this * Vec4{d, 0.0f}).Xyz();
}

} // namespace platform
