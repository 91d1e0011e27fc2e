#include "platform/scene3d/Mesh.h"

#include "../ui/OffscreenRig.h"
#include "platform/core/Engine.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/scene3d/SceneLighting.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace platform {
namespace {

using uitest::OffscreenRig;
using uitest::Rgba;

Vec3 FrontNormal(const Mesh& mesh, std::size_t triangle) {
    const Vec3 a = mesh.vertices[mesh.indices[triangle * 3]].position;
    const Vec3 b = mesh.vertices[mesh.indices[triangle * 3 + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[triangle * 3 + 2]].position;
    return Cross(b - a, c - a).Normalized();
}

Vec3 Centre(const Mesh& mesh, std::size_t triangle) {
    Vec3 sum;
    for (std::size_t k = 0; k < 3; ++k) {
        sum += mesh.vertices[mesh.indices[triangle * 3 + k]].position;
    }
    return sum / 3.0f;
}

// Closed shapes must face outwards everywhere, or culling their back faces eats their front.
TEST(MeshShapesTest, ClosedShapesFaceOutwardsAndTheGroundFacesUp) {
    const Mesh box = MakeBox({2, 1, 4});
    ASSERT_EQ(box.TriangleCount(), 12u);
    for (std::size_t t = 0; t < box.TriangleCount(); ++t) {
        EXPECT_GT(Dot(FrontNormal(box, t), Centre(box, t)), 0.0f) << "box triangle " << t;
    }
    EXPECT_EQ(box.BoundsHalfSize(), Vec3(1, 0.5f, 2));

    const Mesh cylinder = MakeCylinder(0.5f, 2.0f, 12);
    ASSERT_EQ(cylinder.TriangleCount(), 12u * 4u);
    for (std::size_t t = 0; t < cylinder.TriangleCount(); ++t) {
        EXPECT_GT(Dot(FrontNormal(cylinder, t), Centre(cylinder, t) - Vec3(0, 1, 0)), 0.0f)
            << "cylinder triangle " << t;
    }
    EXPECT_NEAR(cylinder.BoundsCentre().y, 1.0f, 1e-5);

    const Mesh ground = MakeTerrainGrid(
        4, 2, 4, 2, [](float x, float) { return x * 0.1f; },
        [](float, float, float y) { return Color(y, 0, 0); });
    ASSERT_EQ(ground.vertices.size(), 15u);
    ASSERT_EQ(ground.TriangleCount(), 16u);
    for (std::size_t t = 0; t < ground.TriangleCount(); ++t) {
        EXPECT_GT(FrontNormal(ground, t).y, 0.9f) << "ground triangle " << t;
    }
    // Raised and coloured by the functions, the far edge first.
    EXPECT_NEAR(ground.vertices[0].position.x, -2.0f, 1e-5);
    EXPECT_NEAR(ground.vertices[0].position.z, 1.0f, 1e-5);
    EXPECT_NEAR(ground.vertices[4].position.y, 0.2f, 1e-5);
    EXPECT_NEAR(ground.vertices[4].color.r, 0.2f, 1e-5);
}

TEST(SceneLightingTest, LightsAddByKindDistanceAndCone) {
    SceneLighting none;
    EXPECT_FALSE(none.HasLights());
    EXPECT_EQ(none.LightAt({}, Vec3::Up()), Color::White());

    SceneLighting lighting;
    lighting.SetAmbient(Color(0.2f, 0.2f, 0.2f));
    lighting.Add(Light::Type::Directional, {}, {0, -1, 0}, Color(0.5f, 0.5f, 0.5f), 1, 1);
    // Straight from above: ambient plus the whole directional light; from the side: ambient.
    EXPECT_NEAR(lighting.LightAt({}, Vec3::Up()).r, 0.7f, 1e-5);
    EXPECT_NEAR(lighting.LightAt({}, Vec3::Right()).r, 0.2f, 1e-5);
    // A face turned away is lit from behind only when two-sided.
    EXPECT_NEAR(lighting.LightAt({}, -Vec3::Up()).r, 0.2f, 1e-5);
    EXPECT_NEAR(lighting.LightAt({}, -Vec3::Up(), true).r, 0.7f, 1e-5);

    SceneLighting point;
    point.Add(Light::Type::Point, {0, 2, 0}, {}, Color(1, 0, 0), 2.0f, 4.0f);
    const float atHalfRange = point.LightAt({0, 0, 0}, Vec3::Up()).r;
    EXPECT_NEAR(atHalfRange, 2.0f * 0.25f, 1e-5);             // (1 - 2/4)^2 of the intensity
    EXPECT_EQ(point.LightAt({0, -3, 0}, Vec3::Up()).r, 0.0f); // beyond its range
    EXPECT_EQ(point.LightAt({0, 0, 0}, Vec3::Up()).g, 0.0f);  // red light only

    SceneLighting spot;
    spot.Add(Light::Type::Spot, {0, 5, 0}, {0, -1, 0}, Color::White(), 1.0f, 10.0f);
    // The default cone is 30 degrees wide: straight below is lit, far off to the side is not.
    EXPECT_GT(spot.LightAt({0, 0, 0}, Vec3::Up()).r, 0.0f);
    EXPECT_EQ(spot.LightAt({4, 0, 0}, Vec3::Up()).r, 0.0f);

    SceneLighting bright;
    bright.Add(Light::Type::Directional, {}, {0, -1, 0}, Color::White(), 10, 1);
    EXPECT_EQ(bright.LightAt({}, Vec3::Up()).r, 1.5f); // clamped
}

// A camera 5 units in front of the origin, looking at it along +Z, on a 160 x 120 screen.
class MeshDrawingTest : public ::testing::Test {
protected:
    MeshDrawingTest() : rig(160, 120) {
        cameraObject.SetTag(SceneCamera::mainCameraTag);
        cameraObject.SetLocalPosition({0, 0, -5});
    }

    MeshRenderer& AddMesh(std::string name, Mesh mesh, Vec3 position) {
        SceneObject& object = rig.Create(std::move(name));
        object.SetLocalPosition(position);
        MeshRenderer& renderer = object.Attach<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
        renderer.SetMainMaterial(std::make_shared<Material>());
        return renderer;
    }

    OffscreenRig rig;
    SceneObject& cameraObject = rig.Create("Main Camera");
    SceneCamera& camera = cameraObject.Attach<SceneCamera>();
};

TEST_F(MeshDrawingTest, FacesOfABoxShowTheirOwnShadesUnderTheLight) {
    MeshRenderer& box = AddMesh("box", MakeBox({2, 2, 2}), {0, 0, 0});
    box.OwnMaterial().cullBackFace = true;
    box.Object().SetLocalEuler({30, 40, 0});
    SceneObject& sun = rig.Create("sun");
    sun.SetLocalEuler({60, 20, 0});
    Light& light = sun.Attach<Light>();
    light.type = Light::Type::Directional;
    SceneObject& sky = rig.Create("sky");
    Light& ambient = sky.Attach<Light>();
    ambient.type = Light::Type::Ambient;
    ambient.intensity = 0.2f;

    const Texture shot = rig.Shot();
    // Pixels of the box by tone; the background is black.
    std::map<int, int> shades;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            const Rgba p = OffscreenRig::PixelAt(shot, x, y);
            EXPECT_NEAR(p[0], p[2], 1)
                << "a white box under white light stays grey " << x << ", " << y;
            if (p[0] != 0) {
                ++shades[p[0] / 8];
            }
        }
    }
    // Three faces in sight, each its own tone over a face's worth of pixels (not just an edge).
    const auto faces = std::count_if(shades.begin(), shades.end(),
                                     [](const auto& shade) { return shade.second >= 200; });
    EXPECT_GE(faces, 3);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 2, 2), (Rgba{0, 0, 0, 255}));

    // A dim light gives a darker box.
    light.intensity = 0.2f;
    const Texture dim = rig.Shot();
    EXPECT_LT(OffscreenRig::PixelAt(dim, 80, 60)[0], OffscreenRig::PixelAt(shot, 80, 60)[0]);
}

TEST_F(MeshDrawingTest, TrianglesCrossingTheNearPlaneAreCutNotDropped) {
    // A ground running from behind the camera far ahead; the camera looks down on it a little.
    MeshRenderer& ground = AddMesh(
        "ground",
        MakeTerrainGrid(4, 40, 1, 1, nullptr, [](float, float, float) { return Color(0, 1, 0); }),
        {0, -1, 10});
    ground.Object().SetLocalScale({1, 1, 1});
    const Texture shot = rig.Shot();
    // Just below the centre of the screen the ground shows, above the horizon it does not.
    EXPECT_GT(OffscreenRig::PixelAt(shot, 80, 100)[1], 100);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 20)[1], 0);
}

TEST_F(MeshDrawingTest, NearerMeshTrianglesDrawOverFartherQuadsAndShadowsFallBelow) {
    AddMesh("near box", MakeBox({1, 1, 1}, Color(0, 0, 1)), {0, 0, -1});
    SceneObject& far = rig.Create("far quad");
    far.SetLocalPosition({0, 0, 3});
    far.SetLocalScale({6, 6, 1});
    QuadRenderer& quad = far.Attach<QuadRenderer>();
    quad.OwnMaterial().color = Color(1, 0, 0);
    Texture shot = rig.Shot();
    EXPECT_GT(OffscreenRig::PixelAt(shot, 80, 60)[2], 60);
    EXPECT_EQ(OffscreenRig::PixelAt(shot, 80, 60)[0], 0);

    // A standing figure over a white ground: with shadows on, the ground darkens at its feet.
    SceneObject& stage = rig.Create("stage");
    stage.SetLocalPosition({3, -1.5f, 0});
    MeshRenderer& floor = AddMesh("floor", MakeTerrainGrid(4, 4, 1, 1, nullptr, nullptr), {});
    // Grounds go in an earlier queue than what stands on them and its shadow.
    floor.OwnMaterial().renderQueue = renderQueueGeometry - 1;
    floor.Object().SetParent(&stage, false);
    SceneObject& figure = rig.Create("figure", &stage);
    figure.SetLocalPosition({0, 0.5f, 0});
    QuadRenderer& cutout = figure.Attach<QuadRenderer>();
    cutout.OwnMaterial().color = Color(0, 1, 0);
    cameraObject.SetLocalPosition({3, 1.5f, -4});
    cameraObject.SetLocalEuler({35, 0, 0});
    const Vec3 foot = camera.WorldToScreen(stage.LocalToWorldPoint({0.05f, 0, -0.05f}), {160, 120});
    shot = rig.Shot();
    const Rgba lit =
        OffscreenRig::PixelAt(shot, static_cast<int>(foot.x), static_cast<int>(foot.y));
    cutout.shadows = true;
    shot = rig.Shot();
    const Rgba shaded =
        OffscreenRig::PixelAt(shot, static_cast<int>(foot.x), static_cast<int>(foot.y));
    EXPECT_LT(shaded[0] + 20, lit[0]);
}

} // namespace
} // namespace platform
