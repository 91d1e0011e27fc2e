/*
 * Checks the helper that turns a reference or pointer into a plain C++ reference or throws
 * MissingField. Given a reference, it builds the message from the owner's type and the field name;
 * given a pointer, it uses the caller's description as it is.
 */
#include "platform/core/Require.h"

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

using platform::MissingField;
using platform::Ref;
using platform::Require;
using platform::SceneObject;

class RequireTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    // Members are built in declaration order, so the app must come before the engine reference,
    // and that before the owner.
    Host& owner = engine.CreateObject("owner").Attach<Host>();
};

TEST_F(RequireTest, GivesTheTargetOfASetReference) {
    SceneObject& panel = engine.CreateObject("panel");
    const Ref<SceneObject> field = panel;
    EXPECT_EQ(&Require(field, owner, "panel"), &panel);
    EXPECT_EQ(&Require(&panel, "the panel"), &panel);
}

TEST_F(RequireTest, AReferenceNeverSetOrWhoseTargetIsGoneIsMissingByName) {
    SceneObject& gone = engine.CreateObject("gone");
    const Ref<SceneObject> destroyed = gone;
    gone.Destroy();
    app.RunFrames(1);
    const Ref<SceneObject> neverSet;
    // One was never set and the other lost its target in the frame above; both must give the same
    // message.
    for (const Ref<SceneObject>* field : {&neverSet, &destroyed}) {
        try {
            Require(*field, owner, "panel");
            FAIL() << "a missing field was given out";
        } catch (const MissingField& missing) {
            EXPECT_STREQ(missing.what(), "Host: panel not set");
        }
    }
}

TEST_F(RequireTest, AMissingPartIsNamedAsTheCallerDescribesIt) {
    try {
        Require(owner.Object().FindComponent<Recorder>(), "the owner's Recorder");
        FAIL() << "a missing part was given out";
    } catch (const MissingField& missing) {
        EXPECT_STREQ(missing.what(), "the owner's Recorder");
    }
}

} // namespace
} // namespace coretest
