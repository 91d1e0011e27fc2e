/*
 * Checks when a reference stops giving its target. Objects are destroyed in a step of the frame
 * rather than inside Destroy, so the tests run one frame before they expect references to read as
 * none. References convert from derived to base component type and follow the same target, and
 * they may outlive the engine that owned it.
 */
#include "platform/core/Ref.h"

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/ManualClock.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

using platform::Ref;
using platform::SceneObject;

class RefTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
};

TEST_F(RefTest, ReadsAsNoneOnceTheTargetIsDestroyed) {
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent);
    Ref<SceneObject> parentRef = parent;
    Ref<SceneObject> childRef = child;
    Ref<Host> hostRef = child.Attach<Host>();
    Ref<platform::Component> asBase = hostRef;

    parent.Destroy();
    EXPECT_EQ(childRef.Get(), &child); // destruction waits for the destroy step
    app.RunFrames(1);
    // Only the parent was destroyed by hand; the child and its component went with it.
    for (bool alive : {static_cast<bool>(parentRef), static_cast<bool>(childRef),
                       static_cast<bool>(hostRef), static_cast<bool>(asBase)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(hostRef.Get(), nullptr);
    EXPECT_TRUE(hostRef == nullptr);
    EXPECT_TRUE(hostRef.IsDangling());
}

TEST_F(RefTest, ComparesByTargetAndCopiesShareIt) {
    SceneObject& a = engine.CreateObject("a");
    Host& host = a.Attach<Host>();
    Ref<Host> first = host;
    Ref<Host> copy = first;
    Ref<platform::Component> base = first;
    EXPECT_TRUE(copy == first);
    EXPECT_TRUE(base == first);
    EXPECT_FALSE(Ref<SceneObject>(a) == Ref<SceneObject>(engine.CreateObject("b")));
    // Dangling means set once and then lost, so a reference that was never set is none without
    // being dangling.
    EXPECT_FALSE(Ref<Host>().IsDangling());
    EXPECT_TRUE(Ref<Host>() == nullptr);
}

TEST(RefEngineTest, ReferencesThatOutliveTheEngineReadAsNone) {
    Ref<SceneObject> kept;
    {
        platform::Engine engine({std::make_shared<platform::ManualClock>(), 0.1f});
        kept = engine.CreateObject("kept");
        // The object is still alive when the block ends, so it is the engine's own destruction
        // that empties the reference.
        engine.Keep(*kept);
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
}

} // namespace
} // namespace coretest
