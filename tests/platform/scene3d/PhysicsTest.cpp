#include "platform/scene3d/Physics.h"

#include "platform/core/Engine.h"
#include "platform/scene3d/BoxCollider.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    BoxCollider& AddBox(std::string name, Vec3 position, std::string tag = "") {
        SceneObject& object = app.Engine().CreateObject(std::move(name));
        object.SetLocalPosition(position);
        object.SetTag(std::move(tag));
        return object.Attach<BoxCollider>();
    }

    testsupport::TestApp app;
    // From the origin along +Z.
    Ray ray{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsTest, NearestBoxIsHitWithItsTagAndDistance) {
    AddBox("far", {0, 0, 6});
    AddBox("near", {0, 0, 3}, "MenuItem");
    AddBox("aside", {5, 0, 1});
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "near");
    EXPECT_EQ(hit->tag, "MenuItem");
    EXPECT_FLOAT_EQ(hit->distance, 2.5f);
    EXPECT_FLOAT_EQ(hit->point.z, 2.5f);
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreIgnored) {
    AddBox("inactive", {0, 0, 2}).Object().SetActive(false);
    AddBox("disabled", {0, 0, 3}).SetEnabled(false);
    AddBox("hit", {0, 0, 4});
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "hit");
}

TEST_F(PhysicsTest, DistanceLimitAndMissesAndTheBoxAroundTheOrigin) {
    AddBox("around", {0, 0, 0});
    AddBox("far", {0, 0, 10});
    EXPECT_FALSE(Physics::Raycast(ray, 5.0f));
    EXPECT_TRUE(Physics::Raycast(ray, 10.0f));
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 1, 0}}));
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}));
}

TEST_F(PhysicsTest, TheObjectsTransformAndTheBoxsCentreAndSizeApply) {
    BoxCollider& box = AddBox("turned", {0, 0, 5});
    box.size = {4, 1, 1};
    box.center = {1, 0, 0};
    // Turned a quarter about Y, local +X points to world -Z: the long side lies along Z around
    // z = 5 - 1, so the ray enters it at 4 - 2.
    box.Object().SetLocalEuler({0, 90, 0});
    std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.0f, 1e-4);
    box.Object().SetLocalScale({1, 1, 0});
    EXPECT_FALSE(Physics::Raycast(ray)); // flattened to nothing
    EXPECT_FALSE(Physics::Raycast(Ray{{3, 0, 0}, {0, 0, 1}}));
}

TEST_F(PhysicsTest, APictureQuadFlattenedToZeroDepthIsHitByRaysCrossingIt) {
    // A carousel note: 2 x 1 in X and Y, scale 0 in Z, facing the camera.
    BoxCollider& box = AddBox("note", {0.5f, 0, 4});
    box.Object().SetLocalScale({2, 1, 0});
    std::optional<RaycastHit> hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "note");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-5);
    EXPECT_FALSE(Physics::Raycast(Ray{{1.6f, 0, 0}, {0, 0, 1}})); // beside it
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 4}, {1, 0, 0}}));    // along its plane
}

} // namespace
} // namespace platform
