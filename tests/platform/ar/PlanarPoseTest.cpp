#include "platform/ar/PlanarPose.h"

#include "platform/ar/SyntheticScene.h"
#include "platform/math/Mat4.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const cv::Size picture(900, 423);
constexpr float noteWidth = 1.5f;

TargetPose PoseOf(const NotePlacement& at, const CameraIntrinsics& intrinsics) {
    const Quad corners = ProjectCorners(PlacementHomography(at, picture, intrinsics), picture);
    const auto pose = PoseFromCorners(corners, picture, noteWidth, intrinsics);
    EXPECT_TRUE(pose.has_value());
    return pose.value_or(TargetPose{});
}

// Where a point of the note (its own frame) lands in the picture through a pose: the engine's
// camera looks along +Z with Y up, the picture's y goes down.
cv::Point2f Seen(const TargetPose& pose, Vec3 onNote, const CameraIntrinsics& k) {
    const Vec3 p = pose.position + pose.rotation.Rotate(onNote);
    return {static_cast<float>(k.cx + k.fx * p.x / p.z),
            static_cast<float>(k.cy - k.fy * p.y / p.z)};
}

TEST(PlanarPoseTest, ANoteFacingTheCameraInTheMiddle) {
    const CameraIntrinsics k = IntrinsicsFor(640, 480);
    NotePlacement at;
    at.width = 320;
    const TargetPose pose = PoseOf(at, k);
    // Half the picture's width away per note width: 1.5 units wide seen 320 of 640 pixels.
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pose.position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(pose.position.z, static_cast<float>(k.fx * noteWidth / 320), 1e-3f);
    // Its face (+Y) looks back at the camera, its top (+Z) is up, its right (+X) is right.
    const Vec3 face = pose.rotation.Rotate(Vec3(0, 1, 0));
    const Vec3 top = pose.rotation.Rotate(Vec3(0, 0, 1));
    const Vec3 right = pose.rotation.Rotate(Vec3(1, 0, 0));
    EXPECT_NEAR(face.z, -1.0f, 1e-4f);
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    EXPECT_NEAR(right.x, 1.0f, 1e-4f);
}

TEST(PlanarPoseTest, PosedCornersLandOnTheNote) {
    struct Case {
        NotePlacement at;
        float fieldOfView;
    };
    const Case cases[] = {
        {{{200, 150}, 260, 30, 40, 20}, defaultCameraFieldOfView},
        {{{420, 300}, 400, -120, 55, 200}, 75.0f},
        {{{330, 250}, 150, 175, 10, 90}, 50.0f},
    };
    for (const Case& c : cases) {
        const CameraIntrinsics k = IntrinsicsFor(640, 480, c.fieldOfView);
        const Quad corners = ProjectCorners(PlacementHomography(c.at, picture, k), picture);
        const TargetPose pose = PoseOf(c.at, k);
        const float halfWidth = noteWidth / 2;
        const float halfHeight = halfWidth * picture.height / picture.width;
        // Top-left, top-right, bottom-right, bottom-left in the note's frame (Z up the note).
        const Vec3 onNote[4] = {{-halfWidth, 0, halfHeight},
                                {halfWidth, 0, halfHeight},
                                {halfWidth, 0, -halfHeight},
                                {-halfWidth, 0, -halfHeight}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_LT(cv::norm(Seen(pose, onNote[i], k) - corners[i]), 0.05) << i;
        }
        // The rotation is proper, as the engine's matrices expect.
        const Mat4 m = Mat4::Rotation(pose.rotation);
        EXPECT_NEAR(Dot(pose.rotation, pose.rotation), 1.0f, 1e-5f);
        const Vec3 cross =
            Cross(m.LocalToWorldDirection({1, 0, 0}), m.LocalToWorldDirection({0, 1, 0}));
        const Vec3 z = m.LocalToWorldDirection({0, 0, 1});
        EXPECT_NEAR(cross.x, z.x, 1e-4f);
        EXPECT_NEAR(cross.y, z.y, 1e-4f);
        EXPECT_NEAR(cross.z, z.z, 1e-4f);
    }
}

TEST(PlanarPoseTest, RefusesWhatCannotBeANote) {
    const CameraIntrinsics k = IntrinsicsFor(640, 480);
    const Quad corners = {cv::Point2f(100, 100), {300, 100}, {300, 200}, {100, 200}};
    EXPECT_FALSE(PoseFromCorners(corners, picture, 0.0f, k));
    EXPECT_FALSE(PoseFromCorners(corners, cv::Size(0, 10), 1.0f, k));
}

TEST(PlanarPoseTest, TheFieldOfViewIsThePicturesHeight) {
    const CameraIntrinsics usual = IntrinsicsFor(640, 480);
    const CameraIntrinsics nonsense = IntrinsicsFor(640, 480, 500.0f);
    const CameraIntrinsics wide = IntrinsicsFor(640, 480, 90.0f);
    // 60 degrees down 480 pixels: 240 / tan 30.
    EXPECT_NEAR(usual.fy, 415.692, 1e-3);
    EXPECT_DOUBLE_EQ(usual.fx, usual.fy);
    EXPECT_DOUBLE_EQ(nonsense.fy, usual.fy);
    EXPECT_NEAR(wide.fy, 240.0, 1e-9);
    EXPECT_DOUBLE_EQ(usual.cx, 320.0);
    EXPECT_DOUBLE_EQ(usual.cy, 240.0);
}

} // namespace
} // namespace platform
