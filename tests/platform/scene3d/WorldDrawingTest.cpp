/*
 * Draws small scenes into an offscreen 160 x 120 picture and reads single pixels back, to check
 * where quads and projectors land, which one ends on top and what is left out. The fixture sets up
 * one tagged camera; a test adds quads, takes a shot and compares pixels at places worked out from
 * the camera's 60-degree view. A shot shows the scene as it was when taken, so a change to a
 * material or an object needs a new one. The ray test and the table for splitting a repeated
 * texture work on numbers alone and draw nothing.
 */
#include "platform/scene3d/WorldDrawing.h"

#include "../ui/OffscreenRig.h"
#include "platform/core/Engine.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"

#include <cmath>
#include <gtest/gtest.h>

namespace platform {
namespace {

using uitest::OffscreenRig;
using uitest::Rgba;

// Pixels are compared for exact equality with these, so the sampled places must lie well inside
// one colour, away from blended edges.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// Opaque black is expected wherever nothing is drawn, both around the quads and when no camera is
// active.
constexpr Rgba kBackground{0, 0, 0, 255};

// A camera 5 units in front of the origin, looking at it along +Z, on a 160 x 120 screen.
class WorldDrawingTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the object already carries its
    // camera when it is tagged and moved.
    WorldDrawingTest() : rig(160, 120) {
        cameraObject.SetTag(SceneCamera::mainCameraTag);
        cameraObject.SetLocalPosition({0, 0, -5});
    }

    // Gives the quad a material and a solid texture of its own, so a test can change one quad
    // without touching another. The returned renderer also leads to the object, for turning or
    // switching it off.
    QuadRenderer& AddQuad(std::string name, Vec3 position, Vec3 scale, Rgba colour,
                          int queue = renderQueueGeometry) {
        SceneObject& object = rig.Create(std::move(name));
        object.SetLocalPosition(position);
        object.SetLocalScale(scale);
        auto material = std::make_shared<Material>();
        material->SetMainTexture(uitest::SolidTexture(2, 2, colour));
        material->renderQueue = queue;
        QuadRenderer& renderer = object.Attach<QuadRenderer>();
        renderer.SetMainMaterial(material);
        return renderer;
    }

    // Must stay the first member: the two references below are initialised by calls on the rig, in
    // the order of declaration.
    OffscreenRig rig;
    SceneObject& cameraObject = rig.Create("Main Camera");
    SceneCamera& camera = cameraObject.Attach<SceneCamera>();
};

// One unit at distance 5 is 60 / (5 x tan 30) = 20.78 pixels. The quad therefore runs from x 80 to
// 121.57 and, since screen y grows downwards, from y 39.22 to 60.
TEST_F(WorldDrawingTest, QuadAppearsWhereTheCameraProjectsIt) {
    AddQuad("note", {1, 0.5f, 0}, {2, 1, 1}, kRed);
    const Texture shot = rig.Shot();
    const Vec2 screen{160, 120};
    // The quad spans x 0..2 and y 0..1 in the world.
    const Vec3 lowerLeft = camera.WorldToScreen({0, 0, 0}, screen);
    const Vec3 upperRight = camera.WorldToScreen({2, 1, 0}, screen);
    EXPECT_NEAR(lowerLeft.x, 80, 1e-3);
    EXPECT_NEAR(lowerLeft.y, 60, 1e-3);
    EXPECT_NEAR(lowerLeft.z, 5, 1e-4);
    // 2 units at 5 units' distance with a 60-degree view 120 pixels high.
    const float pixelsPerUnit = 60.0f / (5.0f * std::tan(30.0f * kDegToRad));
    EXPECT_NEAR(upperRight.x, 80 + 2 * pixelsPerUnit, 1e-2);
    EXPECT_NEAR(upperRight.y, 60 - pixelsPerUnit, 1e-2);

    // Truncation gives left 80, right 121 and top 39. The samples stay two pixels inside or
    // outside these edges, so neither rounding nor smoothing at the border can decide the result.
    const int left = static_cast<int>(lowerLeft.x);
    const int right = static_cast<int>(upperRight.x);
    const int top = static_cast<int>(upperRight.y);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, left + 2, 58), kRed);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, right - 2, top + 2), kRed);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, left - 2, 58), kBackground);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, right + 2, 58), kBackground);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, left + 2, 62), kBackground);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, left + 2, top - 2), kBackground);
}

// Turning the camera about two axes keeps a mistake in the rotation from cancelling out, as it
// could in the straight view.
TEST_F(WorldDrawingTest, ScreenPointToRayRetracesWorldToScreenPoint) {
    cameraObject.SetLocalEuler({10, -20, 0});
    const Vec2 screen{160, 120};
    const Vec3 point{0.7f, -0.4f, 3.0f};
    const Vec3 projected = camera.WorldToScreen(point, screen);
    const Ray ray = camera.RayThroughScreen({projected.x, projected.y}, screen);
    EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5);
    // The length of the point's projection onto the ray. Walking that far along the ray gives the
    // point back only if the point lies on the ray, so the test needs no depth from the
    // projection.
    const float along = Dot(point - ray.origin, ray.direction);
    EXPECT_NEAR(Distance(ray.GetPoint(along), point), 0.0f, 1e-4);
    // The ray starts on the near plane.
    EXPECT_NEAR(Dot(ray.origin - cameraObject.WorldPosition(), cameraObject.Forward()),
                camera.nearClipPlane, 1e-5);
}

TEST_F(WorldDrawingTest, NearerQuadsDrawOverFartherOnesWithinAQueue) {
    // Added near first, so only sorting by depth can put it on top.
    AddQuad("near", {0, 0, -1}, {1, 1, 1}, kGreen);
    // At distance 7 this quad reaches 29.7 pixels from the centre, the near one at distance 4 only
    // 13. Row 35 is 25 pixels above the centre, so it shows the far quad alone, while the centre
    // is covered by both.
    AddQuad("far", {0, 0, 2}, {4, 4, 1}, kRed);
    const Texture shot = rig.Shot();
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 60), kGreen);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 35), kRed);
}

TEST_F(WorldDrawingTest, LaterRenderQueuesDrawOnTopWhateverTheirDepth) {
    // Farther away and added first, so neither depth nor order of creation could put it on top;
    // its queue alone does.
    AddQuad("overlay far", {0, 0, 2}, {1, 1, 1}, kBlue, renderQueueTransparent);
    AddQuad("near", {0, 0, -1}, {1, 1, 1}, kGreen, renderQueueGeometry);
    const Texture shot = rig.Shot();
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 60), kBlue);
}

TEST_F(WorldDrawingTest, InactiveAndDisabledRenderersAndBackFacesWhenCulledAreNotDrawn) {
    // All three quads share one place. The last check, with the green one culled, would show red
    // if either of these two were drawn.
    AddQuad("inactive", {0, 0, 0}, {1, 1, 1}, kRed).Object().SetActive(false);
    AddQuad("disabled", {0, 0, 0}, {1, 1, 1}, kRed).SetEnabled(false);
    QuadRenderer& turned = AddQuad("turned", {0, 0, 0}, {1, 1, 1}, kGreen);
    turned.Object().SetLocalEuler({0, 180, 0});
    Texture shot = rig.Shot();
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 60), kGreen);
    // The half turn shows the camera the quad's back, which is drawn until culling is switched on
    // here.
    turned.OwnMaterial().cullBackFace = true;
    shot = rig.Shot();
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 60), kBackground);
}

TEST_F(WorldDrawingTest, TextureOffsetRepeatsTheTexture) {
    // Left half red, right half blue, wide enough that filtering keeps each half pure.
    auto texture = uitest::SolidTexture(8, 1, {255, 0, 0, 255});
    // Four bytes a pixel: the loop starts at byte 16, pixel 4, and turns pixels 4 to 7 from red to
    // blue by swapping the first and third channel. Green and alpha stay as they are.
    for (std::size_t i = 4 * 4; i < texture->pixels.size(); i += 4) {
        texture->pixels[i] = 0;
        texture->pixels[i + 2] = 255;
    }
    QuadRenderer& quad = AddQuad("scrolling", {0, 0, 0}, {2, 2, 1}, kRed);
    // The red texture given by AddQuad is replaced here by the two-coloured one.
    Material& material = quad.OwnMaterial();
    material.SetMainTexture(texture);
    Texture shot = rig.Shot();
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 70, 60), kRed);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 90, 60), kBlue);

    // The quad spans x 59.2 to 100.8, so pixels 70 and 90 lie at about 0.26 and 0.74 of the
    // texture. Moved by 1.5 they read 1.76 and 2.24, which repeat as 0.76 and 0.24: the colours
    // change places.
    material.SetTextureOffset(mainTextureProperty, {1.5f, 0});
    shot = rig.Shot();
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 70, 60), kBlue);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 90, 60), kRed);
}

TEST_F(WorldDrawingTest, CameraBackgroundAndNoCameraAtAll) {
    camera.backgroundColor = Color(0, 0, 1);
    EXPECT_EQ(OffscreenRig::PixelAt(rig.Shot(), 5, 5), kBlue);
    AddQuad("note", {0, 0, 0}, {1, 1, 1}, kRed);
    // The background colour belongs to the camera, so without one the picture is black rather than
    // blue, and the quad is missing too.
    cameraObject.SetActive(false);
    EXPECT_EQ(SceneCamera::Main(), nullptr);
    EXPECT_EQ(OffscreenRig::PixelAt(rig.Shot(), 80, 60), kBackground);
}

TEST_F(WorldDrawingTest, MainCameraPrefersTheTaggedOne) {
    SceneObject& other = rig.Create("other camera");
    SceneCamera& untagged = other.Attach<SceneCamera>();
    EXPECT_EQ(SceneCamera::Main(), &camera);
    cameraObject.SetTag("");
    EXPECT_EQ(SceneCamera::Main(), &camera); // first found
    // A disabled camera is passed over even though its object is still active.
    camera.SetEnabled(false);
    EXPECT_EQ(SceneCamera::Main(), &untagged);
}

TEST_F(WorldDrawingTest, ProjectorIsDrawnAcrossItsFrustum) {
    SceneObject& object = rig.Create("shadow");
    object.SetLocalPosition({0, 0, -4});
    Projector& projector = object.Attach<Projector>();
    // Half the height at distance 4 is 4 x tan 45 = 4, and the aspect ratio of 2 makes half the
    // width 8. Starting from z -4, the far end lies at z 0.
    projector.fieldOfView = 90;
    projector.aspectRatio = 2;
    projector.drawDistance = 4;
    const auto corners = projector.WorldCorners();
    EXPECT_NEAR(corners[0].x, -8, 1e-4);
    EXPECT_NEAR(corners[0].y, 4, 1e-4);
    EXPECT_NEAR(corners[2].x, 8, 1e-4);
    EXPECT_NEAR(corners[2].z, 0, 1e-4);
    projector.material = std::make_shared<Material>();
    // No texture is set, so the material's colour alone has to make the pixel green.
    projector.material->color = Color(0, 1, 0);
    EXPECT_EQ(OffscreenRig::PixelAt(rig.Shot(), 80, 60), kGreen);
}

// In a piece, s is the share of the quad and t the texture coordinate shown there. Start 0.5 with
// span 1 runs from 0.5 to 1.5 and crosses 1 halfway: the first half shows 0.5 to 1, the second 0
// to 0.5. A negative span stays mirrored, and a zero span gives one piece with a constant
// coordinate.
TEST(RepeatSplitTest, SplitsAtWholeTextureCoordinates) {
    struct Case {
        float start;
        float span;
        std::vector<RepeatPiece> expected;
    };
    const Case cases[] = {
        {0.0f, 1.0f, {{0, 1, 0, 1}}},
        {0.5f, 1.0f, {{0, 0.5f, 0.5f, 1}, {0.5f, 1, 0, 0.5f}}},
        {-0.25f, 0.5f, {{0, 0.5f, 0.75f, 1}, {0.5f, 1, 0, 0.25f}}},
        {2.0f, 2.0f, {{0, 0.5f, 0, 1}, {0.5f, 1, 0, 1}}},
        {1.0f, -1.0f, {{0, 1, 1, 0}}},
        {0.3f, 0.0f, {{0, 1, 0.3f, 0.3f}}},
        {0.5f, 1000.0f, {{0, 1, 0.5f, 1000.5f}}}, // too many copies: shown unsplit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " span " << c.span);
        const std::vector<RepeatPiece> pieces = SplitRepeat(c.start, c.span);
        // Stops the test on a wrong count, since the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(pieces.size(), c.expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i].s0, c.expected[i].s0, 1e-5);
            EXPECT_NEAR(pieces[i].s1, c.expected[i].s1, 1e-5);
            EXPECT_NEAR(pieces[i].t0, c.expected[i].t0, 1e-5);
            EXPECT_NEAR(pieces[i].t1, c.expected[i].t1, 1e-5);
        }
    }
}

} // namespace
} // namespace platform
