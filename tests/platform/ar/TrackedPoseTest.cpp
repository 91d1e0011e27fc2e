#include "platform/ar/TrackedPose.h"

#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TrackedPoseTest, RotationOfGivesBackTheRotationOfAnyPlacedAndScaledMatrix) {
    const Vec3 turns[] = {{0, 0, 0},   {-90, 0, 0},    {30, 60, -20}, {179, 5, 90},
                          {0, 180, 0}, {-60, 25, 170}, {90, 90, 90}};
    for (const Vec3& euler : turns) {
        const Quat rotation = Quat::FromEuler(euler);
        const Mat4 matrix = Mat4::TRS({0.3f, -2.0f, 7.0f}, rotation, {0.15f, 2.0f, 0.5f});
        EXPECT_LT(Angle(RotationOf(matrix), rotation), 0.1f)
            << euler.x << " " << euler.y << " " << euler.z;
    }
}

// A note lying face up before a camera that looks straight down at it: the pose that turns the
// note's space -90 degrees about X.
TEST(TrackedPoseTest, ANoteHeldUprightFacesTheCameraWithItsTopUp) {
    const Mat4 pose = PoseMatrix({0, 0, 0.3f}, Quat::FromEuler(-90, 0, 0));
    ExpectNear(pose.LocalToWorldDirection(Vec3::Up()), {0, 0, -1}); // printed face to the camera
    ExpectNear(pose.LocalToWorldDirection(Vec3::Forward()), {0, 1, 0}); // picture top: up
    ExpectNear(pose.LocalToWorldDirection(Vec3::Right()), {1, 0, 0});
    ExpectNear(pose.LocalToWorldPoint({0.5f, 0, 0}), {0.5f, 0, 0.3f});
}

TEST(TrackedPoseTest, PosesAreWrittenAsSeenFromTheCameraObject) {
    testsupport::TestApp app;
    SceneObject& camera = app.Engine().CreateObject("Camera");
    camera.SetWorldPosition({1, 2, 3});
    camera.SetLocalRotation(Quat::FromEuler(0, 90, 0));
    camera.SetLocalScale({4, 4, 4}); // the view's own scale does not apply
    SceneObject& target = app.Engine().CreateObject("Target");
    target.SetLocalScale({9, 9, 9});

    const Quat turn = Quat::FromEuler(-90, 10, 0);
    WritePose(target, PoseMatrix({0, 0, 2}, turn), &camera);
    // Two ahead of a camera turned to +X is two along +X.
    ExpectNear(target.WorldPosition(), {3, 2, 3});
    EXPECT_LT(Angle(target.WorldRotation(), Quat::FromEuler(0, 90, 0) * turn), 0.1f);
    EXPECT_EQ(target.LocalScale(), Vec3::One());

    WritePose(target, PoseMatrix(TrackerReport::Pose("x", {0.1f, 0, 1}, Quat())), nullptr);
    ExpectNear(target.WorldPosition(), {0.1f, 0, 1});
}

} // namespace
} // namespace platform
