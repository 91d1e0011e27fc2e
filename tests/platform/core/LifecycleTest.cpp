/*
 * Checks the order and timing of component hooks: created and enabled, then started, then frame
 * and late in each frame, and finally disabled and destroyed. Most tests attach a Recorder, which
 * writes a line to `journal` for each hook, then run frames and compare the whole journal. Small
 * components defined inside the tests cover special cases such as spawning during a frame,
 * switching off from a hook and throwing. Objects made at run time get their first hooks at once,
 * while those made in a scene builder wait until the scene is complete.
 */
#include "Recorder.h"
#include "support/TestApp.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace coretest {
namespace {

using platform::SceneObject;

class LifecycleTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    Journal journal;
};

TEST_F(LifecycleTest, RuntimeComponentIsCreatedAtOnceAndStartsBeforeItsFirstFrame) {
    SceneObject& object = engine.CreateObject("a");
    object.Attach<Recorder>("a", &journal);
    EXPECT_EQ(journal, (Journal{"a created", "a enabled"}));
    app.RunFrames(2);
    // "a started" appears once, just before the first frame hook, although two frames ran.
    EXPECT_EQ(journal, (Journal{"a created", "a enabled", "a started", "a frame", "a late",
                                "a frame", "a late"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNextFrame) {
    struct Spawner : platform::Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void OnFrame() override {
            // OnFrame runs in every frame, so without this flag each frame would attach another
            // Recorder.
            if (!spawned) {
                spawned = true;
                Object().Attach<Recorder>("late-comer", journal);
            }
        }
    };
    engine.CreateObject("s").Attach<Spawner>().journal = &journal;
    app.RunFrames(1);
    // The newcomer is created and enabled at once, but gets no start, frame or late step in the
    // frame that added it.
    EXPECT_EQ(journal, (Journal{"late-comer created", "late-comer enabled"}));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"late-comer created", "late-comer enabled", "late-comer started",
                                "late-comer frame", "late-comer late"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackItsChildrenUntilActivated) {
    SceneObject& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = engine.CreateObject("child", &parent);
    child.Attach<Recorder>("child", &journal);
    app.RunFrames(2);
    // Not even OnCreated has run: an inactive ancestor holds back the whole life of the component,
    // not just its frames.
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays on; only its state in the tree follows the parent. That is why
    // activating the parent alone is enough.
    EXPECT_TRUE(child.ActiveFlag());
    EXPECT_FALSE(child.IsActiveInTree());

    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"child created", "child enabled"}));
    app.RunFrames(1);
    EXPECT_EQ(journal.back(), "child late");
}

TEST_F(LifecycleTest, DisablingPausesFramesAndEnablingAgainDoesNotRestart) {
    auto& recorder = engine.CreateObject("a").Attach<Recorder>("a", &journal);
    app.RunFrames(1);
    journal.clear();

    recorder.SetEnabled(false);
    app.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"a disabled"}));

    recorder.SetEnabled(true);
    app.RunFrames(1);
    // No second "a started": starting happens once in a component's life, while enabled and
    // disabled may alternate.
    EXPECT_EQ(journal, (Journal{"a disabled", "a enabled", "a frame", "a late"}));
}

TEST_F(LifecycleTest, ComponentDisabledBeforeStartingStartsOnceEnabled) {
    auto& recorder = engine.CreateObject("a").Attach<Recorder>("a", &journal);
    recorder.SetEnabled(false);
    app.RunFrames(2);
    // A component can be enabled and disabled without ever starting. The start stays due and comes
    // in the first frame after it is enabled again.
    EXPECT_EQ(journal, (Journal{"a created", "a enabled", "a disabled"}));
    recorder.SetEnabled(true);
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a created", "a enabled", "a disabled", "a enabled", "a started",
                                "a frame", "a late"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectInTheDestroyStepWithDisabledThenDestroyed) {
    SceneObject& parent = engine.CreateObject("parent");
    parent.Attach<Recorder>("parent", &journal);
    engine.CreateObject("child", &parent).Attach<Recorder>("child", &journal);
    app.RunFrames(1);
    journal.clear();

    parent.Destroy();
    EXPECT_TRUE(parent.IsDestroying());
    EXPECT_EQ(engine.FindActiveObject("child"), &parent.Child(0)); // usable until the step
    app.RunFrames(1);
    // The doomed objects still get their full last frame. Then the whole subtree is disabled,
    // parent first, before any of it is destroyed, so a destroyed hook can count on everything
    // being disabled already.
    EXPECT_EQ(journal, (Journal{"parent frame", "child frame", "parent late", "child late",
                                "parent disabled", "child disabled", "parent destroyed",
                                "child destroyed"}));
    // Looked up by name, because the references `parent` and its child are no longer usable after
    // the destroy step.
    EXPECT_EQ(engine.FindActiveObject("parent"), nullptr);
    EXPECT_EQ(engine.FindActiveObject("child"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    SceneObject& object = engine.CreateObject("a");
    auto& first = object.Attach<Recorder>("first", &journal);
    object.Attach<Recorder>("second", &journal);
    app.RunFrames(1);
    journal.clear();
    first.Destroy();
    app.RunFrames(1);
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.FindComponent<Recorder>()->label, "second");
    app.RunFrames(1);
    EXPECT_EQ(journal.back(), "second late");
}

TEST_F(LifecycleTest, SceneBuilderFieldsAndSiblingsExistWhenCreated) {
    struct Probe : platform::Component {
        int value = 0;
        // Starts at -1 so that a hook that never ran can be told apart from one that ran too early
        // and saw the default 0.
        int seenValue = -1;
        bool sawSibling = false;
        void OnCreated() override {
            seenValue = value;
            sawSibling = Object().FindComponent<Host>() != nullptr;
        }
    };
    engine.RegisterScene("built", [](platform::Scene& scene) {
        SceneObject& object = scene.CreateObject("probe");
        // The value is set, and the sibling Host attached, only after the Probe exists. The hook
        // sees both because the builder finishes before any OnCreated runs.
        object.Attach<Probe>().value = 7;
        object.Attach<Host>();
    });
    engine.LoadScene("built");
    app.RunFrames(1);
    Probe* probe = engine.FindActiveObject("probe")->FindComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->seenValue, 7);
    EXPECT_TRUE(probe->sawSibling);
}

TEST_F(LifecycleTest, AHookMaySwitchItsOwnComponentOff) {
    struct OneShot : Recorder {
        using Recorder::Recorder;
        void OnStarted() override {
            Recorder::OnStarted();
            // Switching off inside the start step cuts the same frame short: neither "a frame" nor
            // "a late" follows, and "a disabled" is written right away.
            Object().SetActive(false);
        }
    };
    engine.CreateObject("a").Attach<OneShot>("a", &journal);
    app.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"a created", "a enabled", "a started", "a disabled"}));
}

TEST_F(LifecycleTest, ThrowingHookWritesOneErrorLineAndOthersCarryOn) {
    struct Faulty : platform::Component {
        void OnFrame() override { throw std::runtime_error("broken step"); }
    };
    engine.CreateObject("bad").Attach<Faulty>();
    engine.CreateObject("good").Attach<Recorder>("good", &journal);
    // The faulty component is not switched off after throwing, so two frames give two error lines.
    // The good one, created after it, still gets both of its frames.
    app.RunFrames(2);
    ASSERT_EQ(app.Errors().size(), 2u);
    EXPECT_EQ(app.Errors()[0], "Faulty.OnFrame on \"bad\": broken step");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good frame"), 2);
}

TEST_F(LifecycleTest, EveryFrameListsHoldOnlyTypesWithEveryFrameSteps) {
    // Overrides a single hook, to show that the frame and late frame flags are worked out
    // separately.
    struct LateOnly : platform::Component {
        void OnLateFrame() override {}
    };
    struct Derived : Recorder {
        using Recorder::Recorder;
    };
    using platform::detail::ComponentTypeOf;
    EXPECT_FALSE(ComponentTypeOf<Host>().hasFrame);
    EXPECT_FALSE(ComponentTypeOf<Host>().hasLateFrame);
    EXPECT_FALSE(ComponentTypeOf<LateOnly>().hasFrame);
    EXPECT_TRUE(ComponentTypeOf<LateOnly>().hasLateFrame);
    // Derived overrides nothing itself; hooks inherited from Recorder must count too, or such a
    // component would never get its frames.
    EXPECT_TRUE(ComponentTypeOf<Derived>().hasFrame);
    EXPECT_EQ(ComponentTypeOf<Derived>().name, "Derived");
}

TEST_F(LifecycleTest, ComponentsAreMadeOnlyThroughAddComponent) {
    struct Loose : platform::Component {
        Loose() {}
    };
    // Loose's own constructor is empty, so the exception comes from the base class: a component
    // may only be constructed by way of Attach.
    EXPECT_THROW(Loose{}, std::logic_error);
}

} // namespace
} // namespace coretest
