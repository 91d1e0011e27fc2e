#include "platform/ar/TrackedPose.h"

#include "platform/core/SceneObject.h"

#include <cmath>

namespace platform {

Mat4 PoseMatrix(Vec3 position, const Quat& rotation) {
    return Mat4::TRS(position, rotation, Vec3::One());
}

Mat4 PoseMatrix(const TrackerReport& pose) {
    return PoseMatrix(pose.position, pose.rotation);
}

Quat RotationOf(const Mat4& matrix) {
    // The columns are the rotated axes, each times its scale: normalise them first.
    Vec3 axes[3];
    for (int c = 0; c < 3; ++c) {
        axes[c] = Vec3{matrix.At(0, c), matrix.At(1, c), matrix.At(2, c)}.Normalized();
    }
    const auto r = [&](int row, int column) {
        const Vec3& axis = axes[column];
        return row == 0 ? axis.x : row == 1 ? axis.y : axis.z;
    };
    // The usual conversion, from the largest of the four terms for accuracy.
    const float trace = r(0, 0) + r(1, 1) + r(2, 2);
    Quat q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(r(2, 1) - r(1, 2)) / s, (r(0, 2) - r(2, 0)) / s, (r(1, 0) - r(0, 1)) / s, 0.25f * s};
    } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
        const float s = std::sqrt(1.0f + r(0, 0) - r(1, 1) - r(2, 2)) * 2.0f;
        q = {0.25f * s, (r(0, 1) + r(1, 0)) / s, (r(0, 2) + r(2, 0)) / s, (r(2, 1) - r(1, 2)) / s};
    } else if (r(1, 1) > r(2, 2)) {
        const float s = std::sqrt(1.0f + r(1, 1) - r(0, 0) - r(2, 2)) * 2.0f;
        q = {(r(0, 1) + r(1, 0)) / s, 0.25f * s, (r(1, 2) + r(2, 1)) / s, (r(0, 2) - r(2, 0)) / s};
    } else {
        const float s = std::sqrt(1.0f + r(2, 2) - r(0, 0) - r(1, 1)) * 2.0f;
        q = {(r(0, 2) + r(2, 0)) / s, (r(1, 2) + r(2, 1)) / s, 0.25f * s, (r(1, 0) - r(0, 1)) / s};
    }
    return q.Normalized();
}

void WritePose(SceneObject& target, const Mat4& pose, const SceneObject* camera) {
    // The view is drawn from the camera's place and turn; its scale does not apply.
    const Mat4 world =
        camera != nullptr
            ? Mat4::TRS(camera->WorldPosition(), camera->WorldRotation(), Vec3::One()) * pose
            : pose;
    target.SetWorldPosition(world.GetTranslation());
    target.SetWorldRotation(RotationOf(world));
    target.SetLocalScale(Vec3::One());
}

} // namespace platform
