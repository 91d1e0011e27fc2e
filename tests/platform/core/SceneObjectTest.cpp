/*
 * Checks the object tree: how transforms compose, how objects change parent, and how lookups walk
 * up and down. The fixture gives a parent that is moved, turned and scaled, with a child one unit
 * along its local X, so a mistake in the order of scale, rotation and translation shows up in the
 * expected positions. Activity passes down the tree too: an inactive parent disables components
 * below it, and downward component searches skip inactive objects unless the caller asks for them.
 */
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace coretest {
namespace {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneObjectTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent);

    void SetUp() override {
        parent.SetLocalPosition({1, 0, 0});
        parent.SetLocalRotation(Quat::AngleAxis(90, Vec3::Up()));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({1, 0, 0});
    }
};

TEST_F(SceneObjectTest, WorldTransformComposesTheParents) {
    // Scaled to (2,0,0), turned about Y to (0,0,-2), moved by (1,0,0).
    ExpectNear(child.WorldPosition(), {1, 0, -2});
    ExpectNear(child.WorldScale(), {2, 2, 2});
    EXPECT_NEAR(platform::Angle(child.WorldRotation(), parent.LocalRotation()), 0.0f, 1e-3f);
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.WorldToLocalPoint(child.WorldPosition()), {0, 0, 0});
}

TEST_F(SceneObjectTest, SettingWorldValuesSolvesForLocalOnes) {
    // Undoing the parent: minus (1,0,0) gives (0,0,2), turned back by 90 degrees gives (-2,0,0),
    // halved gives (-1,0,0).
    child.SetWorldPosition({1, 0, 2});
    ExpectNear(child.LocalPosition(), {-1, 0, 0});
    ExpectNear(child.WorldPosition(), {1, 0, 2});
    // The world scale is divided by the parent's on each axis: (1,4,2) over 2 gives (0.5,2,1).
    child.SetWorldScale({1, 4, 2});
    ExpectNear(child.LocalScale(), {0.5f, 2, 1});
    // With no world rotation left, the local one must cancel the parent's 90 degrees.
    child.SetWorldRotation(Quat::Identity());
    EXPECT_NEAR(platform::Angle(child.LocalRotation(), Quat::AngleAxis(-90, Vec3::Up())), 0.0f,
                1e-3f);
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldOrLocalTransform) {
    for (bool keepWorld : {true, false}) {
        SceneObject& mover = engine.CreateObject("mover", &parent);
        mover.SetLocalPosition({1, 0, 0});
        const Vec3 world = mover.WorldPosition();
        mover.SetParent(nullptr, keepWorld);
        EXPECT_EQ(mover.Parent(), nullptr);
        // Keeping the world transform moves the parent's scale of 2 into the mover; otherwise its
        // local values stay and now count as world values.
        ExpectNear(mover.WorldPosition(), keepWorld ? world : Vec3{1, 0, 0});
        ExpectNear(mover.LocalScale(), keepWorld ? Vec3{2, 2, 2} : Vec3{1, 1, 1});
    }
}

TEST_F(SceneObjectTest, AnObjectCannotGoUnderItselfOrItsDescendants) {
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
    SceneObject& second = engine.CreateObject("second", &parent);
    SceneObject& grandchild = engine.CreateObject("leaf", &child);
    // Path lookup, unlike the downward component search, finds inactive objects without being
    // asked to.
    grandchild.SetActive(false);
    EXPECT_EQ(parent.Children(), (std::vector<SceneObject*>{&child, &second}));
    struct Case {
        const char* path;
        SceneObject* found;
    };
    // A path starts at the direct children, so leaf alone is not found, and an empty path finds
    // nothing.
    for (const Case& c :
         {Case{"child", &child}, Case{"child/leaf", &grandchild}, Case{"second", &second},
          Case{"leaf", nullptr}, Case{"child/x", nullptr}, Case{"", nullptr}}) {
        EXPECT_EQ(parent.FindChild(c.path), c.found) << c.path;
    }
    second.SetChildIndex(0);
    EXPECT_EQ(&parent.Child(0), &second);
    EXPECT_EQ(child.ChildIndex(), 1u);
    EXPECT_THROW(parent.Child(2), std::out_of_range);
}

TEST_F(SceneObjectTest, MovingUnderAnInactiveParentDisablesComponents) {
    Journal journal;
    SceneObject& mover = engine.CreateObject("mover");
    mover.Attach<Recorder>("mover", &journal);
    parent.SetActive(false);
    mover.SetParent(&parent);
    EXPECT_FALSE(mover.IsActiveInTree());
    EXPECT_EQ(journal.back(), "mover disabled");
    // The mover's own active flag was never cleared, so leaving the inactive parent enables its
    // component again.
    mover.SetParent(nullptr);
    EXPECT_EQ(journal.back(), "mover enabled");
}

TEST_F(SceneObjectTest, ComponentSearchesFollowTheHierarchy) {
    SceneObject& hidden = engine.CreateObject("hidden", &child);
    hidden.SetActive(false);
    Host& hiddenHost = hidden.Attach<Host>();
    Host& childHost = child.Attach<Host>();
    Host& secondHost = child.Attach<Host>();

    EXPECT_EQ(child.FindComponent<Host>(), &childHost);
    EXPECT_EQ(child.FindComponents<Host>(), (std::vector<Host*>{&childHost, &secondHost}));
    EXPECT_EQ(parent.FindComponentBelow<Host>(), &childHost);
    // The hidden object's Host is left out here, and passing true brings it back as the third.
    EXPECT_EQ(parent.FindComponentsBelow<Host>().size(), 2u);
    EXPECT_EQ(parent.FindComponentsBelow<Host>(true).size(), 3u);
    // The search starts at the object itself, so an inactive start finds nothing unless inactive
    // objects are included.
    EXPECT_EQ(hidden.FindComponentBelow<Host>(), nullptr);
    EXPECT_EQ(hidden.FindComponentBelow<Host>(true), &hiddenHost);
    EXPECT_EQ(hidden.FindComponentAbove<Host>(true), &hiddenHost);
    // The new object has no Host, so the search climbs to child and gives its first one.
    EXPECT_EQ(engine.CreateObject("x", &child).FindComponentAbove<Host>(), &childHost);
    EXPECT_EQ(parent.FindComponent<Recorder>(), nullptr);
}

} // namespace
} // namespace coretest
