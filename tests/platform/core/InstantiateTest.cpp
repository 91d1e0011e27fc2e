/*
 * Checks that copying a subtree gives independent objects and components whose references are
 * redirected: those pointing into the subtree lead to the matching copy, those pointing outside
 * stay as they are. The fixture builds a small tree whose Linker components refer to each other,
 * to their own ancestors and to an outside object. Further tests cover when copied components get
 * OnCreated, copying inside a scene builder, copying an object under itself, and refusing a
 * subtree that cannot be copied.
 */
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace coretest {
namespace {

using platform::Ref;
using platform::SceneObject;

// Holds references of every shape a component may have.
class Linker : public platform::Component {
public:
    int value = 0;
    Ref<SceneObject> target;
    Ref<Linker> peer;
    std::vector<Ref<SceneObject>> list;
    // Redirection has to reach references nested in a plain struct too, not only direct members
    // and vectors.
    struct Pair {
        Ref<SceneObject> first;
        Ref<Host> second;
    } pair;
    Ref<SceneObject> seenInCreated;

    // Keeps what `target` held at this moment, so a test can tell whether references were already
    // in place when the hook ran.
    void OnCreated() override { seenInCreated = target; }
};

class Unique : public platform::Component {
public:
    // A unique_ptr member removes the copy constructor, which makes this component type impossible
    // to copy.
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class InstantiateTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    SceneObject& outside = engine.CreateObject("outside");
    // root
    //   a (Linker, Host)
    //     b (Linker, tag "leaf", inactive)
    SceneObject& root = engine.CreateObject("root");
    SceneObject& a = engine.CreateObject("a", &root);
    SceneObject& b = engine.CreateObject("b", &a);
    Linker& linkA = a.Attach<Linker>();
    Host& hostA = a.Attach<Host>();
    Linker& linkB = b.Attach<Linker>();

    void SetUp() override {
        a.SetLocalPosition({1, 2, 3});
        b.SetTag("leaf");
        // Switched off only after linkB was attached, so linkB has already run OnCreated with an
        // empty target. Its seenInCreated is therefore empty, and so is the one copied from it.
        b.SetActive(false);
        linkA.value = 5;
        linkA.target = b;
        linkA.peer = linkB;
        // Mixes an ancestor, an outside object and the component's own object, so one copied list
        // must hold both redirected and unchanged entries.
        linkA.list = {root, outside, a};
        linkA.pair = {b, hostA};
        linkB.target = outside;
        linkB.peer = linkA;
    }
};

TEST_F(InstantiateTest, CopiesTheSubtreeWithItsComponentsAndState) {
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& copy = engine.Copy(root, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    ASSERT_EQ(copy.ChildCount(), 1u);
    SceneObject& copyA = copy.Child(0);
    ASSERT_EQ(copyA.ChildCount(), 1u);
    SceneObject& copyB = copyA.Child(0);
    EXPECT_EQ(copyA.Name(), "a");
    EXPECT_EQ(copyA.LocalPosition(), (platform::Vec3{1, 2, 3}));
    EXPECT_EQ(copyB.Tag(), "leaf");
    EXPECT_FALSE(copyB.ActiveFlag());
    EXPECT_EQ(copyA.ComponentCount(), 2u);
    ASSERT_NE(copyA.FindComponent<Linker>(), nullptr);
    EXPECT_NE(copyA.FindComponent<Linker>(), &linkA);
    EXPECT_EQ(copyA.FindComponent<Linker>()->value, 5);
    // The copied component must belong to the new object, not to the one it was copied from.
    EXPECT_EQ(&copyA.FindComponent<Linker>()->Object(), &copyA);
}

TEST_F(InstantiateTest, ReferencesIntoTheSubtreeFollowTheCopy) {
    SceneObject& copy = engine.Copy(root);
    SceneObject& copyA = copy.Child(0);
    SceneObject& copyB = copyA.Child(0);
    Linker& copyLinkA = *copyA.FindComponent<Linker>();
    Linker& copyLinkB = *copyB.FindComponent<Linker>();

    EXPECT_EQ(copyLinkA.target.Get(), &copyB);
    EXPECT_EQ(copyLinkA.peer.Get(), &copyLinkB);
    EXPECT_EQ(copyLinkA.list[0].Get(), &copy);
    EXPECT_EQ(copyLinkA.list[1].Get(), &outside); // outside the subtree: unchanged
    EXPECT_EQ(copyLinkA.list[2].Get(), &copyA);
    EXPECT_EQ(copyLinkA.pair.first.Get(), &copyB);
    EXPECT_EQ(copyLinkA.pair.second.Get(), copyA.FindComponent<Host>());
    EXPECT_EQ(copyLinkB.target.Get(), &outside);
    EXPECT_EQ(copyLinkB.peer.Get(), &copyLinkA);
    // The original keeps its own references.
    EXPECT_EQ(linkA.target.Get(), &b);
    // Redirecting must not write back into the source components.
    EXPECT_EQ(linkA.peer.Get(), &linkB);
    // References copied later, outside a copy, are plain copies again.
    Ref<SceneObject> plain = linkA.target;
    EXPECT_EQ(plain.Get(), &b);
}

TEST_F(InstantiateTest, CopiedComponentsAreCreatedOnceTheWholeCopyExists) {
    SceneObject& copy = engine.Copy(root);
    SceneObject& copyA = copy.Child(0);
    // The child is already there and `target` already points to it when the parent's OnCreated
    // runs, so hooks may follow references within the copy.
    EXPECT_EQ(copyA.FindComponent<Linker>()->seenInCreated.Get(), &copyA.Child(0));
    // The inactive part waits for its activation.
    Linker& copyLinkB = *copyA.Child(0).FindComponent<Linker>();
    EXPECT_FALSE(copyLinkB.seenInCreated);
    // Activation runs the delayed OnCreated, which now sees the outside object that linkB's target
    // was set to in SetUp.
    copyA.Child(0).SetActive(true);
    EXPECT_EQ(copyLinkB.seenInCreated.Get(), &outside);
}

TEST_F(InstantiateTest, CopiesMadeByASceneBuilderAreCreatedWithTheScene) {
    engine.RegisterScene("copies", [](platform::Scene& scene) {
        SceneObject& source = scene.CreateObject("template");
        SceneObject& part = scene.CreateObject("part", &source);
        // Inside a builder OnCreated is held back until the scene is built, so a target assigned
        // after Attach is still seen by the hook.
        source.Attach<Linker>().target = part;
        for (int i = 0; i < 2; ++i) {
            scene.OwnerEngine().Copy(source).SetName("copy");
        }
    });
    engine.LoadScene("copies");
    app.RunFrames(1);
    const auto copies = engine.FindComponentsInScene<Linker>();
    // The template counts as well: one source and two copies, each of which must have seen its own
    // "part" child.
    ASSERT_EQ(copies.size(), 3u);
    for (Linker* copy : copies) {
        EXPECT_EQ(copy->seenInCreated.Get(), &copy->Object().Child(0));
    }
}

TEST_F(InstantiateTest, AnObjectMayBeCopiedUnderItself) {
    // The new copy becomes a child of its own source. It has one child, the copy of b, so the
    // copying did not pick up its own result.
    SceneObject& copy = engine.Copy(a, &a);
    EXPECT_EQ(a.ChildCount(), 2u);
    EXPECT_EQ(&a.Child(1), &copy);
    EXPECT_EQ(copy.ChildCount(), 1u);
    EXPECT_EQ(copy.FindComponent<Linker>()->target.Get(), &copy.Child(0));
}

TEST_F(InstantiateTest, ASubtreeWithAComponentThatCannotBeCopiedIsNotCopied) {
    // Put on the deepest object, so the refusal has to come from looking at the whole subtree and
    // not just its root.
    b.Attach<Unique>();
    const std::size_t roots = engine.ActiveScene().RootCount();
    EXPECT_THROW(engine.Copy(root), std::invalid_argument);
    // An unchanged root count shows that the failed copy left no partly built object in the scene.
    EXPECT_EQ(engine.ActiveScene().RootCount(), roots);
}

} // namespace
} // namespace coretest
