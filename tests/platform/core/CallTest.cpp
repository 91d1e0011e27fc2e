/*
 * Checks a component's named calls, both delayed and repeating: the frame they fall due in, how
 * they are cancelled, and what happens when one throws or its object goes away. The fixture
 * attaches a Host to one object and steps the app by hand. Mark() records frame numbers relative
 * to `origin`, so a due time in seconds can be compared with a frame count.
 */
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace coretest {
namespace {

constexpr float kFrame = testsupport::TestApp::kFrameTime;

class CallTest : public ::testing::Test {
protected:
    // The order of these members matters: each reference below is initialised from the one before
    // it, and all of them depend on `app`.
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    platform::SceneObject& object = engine.CreateObject("host");
    Host& host = object.Attach<Host>();
    std::vector<std::uint64_t> frames; // the frame of each call, counted from `origin`
    std::uint64_t origin = 0;

    std::function<void()> Mark() {
        return [this] { frames.push_back(platform::FrameCount() - origin); };
    }
};

TEST_F(CallTest, DelayedCallRunsOnceInTheFirstFrameItIsDue) {
    struct Case {
        float delay;
        std::uint64_t frame;
    };
    // A zero or negative delay does not run the call inside CallLater; it waits for the next
    // frame. At 60 frames a second, 0.5 s is frame 30.
    for (const Case& c : {Case{0.0f, 1}, Case{-2.0f, 1}, Case{0.5f, 30}, Case{1.0f, 60}}) {
        frames.clear();
        origin = engine.FrameCount();
        host.CallLater("once", c.delay, Mark());
        EXPECT_TRUE(host.IsCallPending("once"));
        // Runs well past the longest delay of 60 frames, so a call that ran twice would add a
        // second entry.
        app.RunFrames(100);
        EXPECT_EQ(frames, std::vector<std::uint64_t>{c.frame}) << c.delay;
        EXPECT_FALSE(host.IsCallPending("once"));
    }
}

TEST_F(CallTest, RepeatingCallKeepsItsPeriodInGameTime) {
    host.CallRepeating("tick", 0.1f, 0.25f, Mark());
    app.RunFrames(60);
    // Due at 0.1, 0.35, 0.6 and 0.85 s: frames 6, 21, 36 and 51 at 60 frames a second.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{6, 21, 36, 51}));
    EXPECT_TRUE(host.IsCallPending("tick"));
}

TEST(CallCatchUpTest, RepeatingCallCatchesUpWhenAFrameSpansSeveralPeriods) {
    testsupport::TestApp app(0.1f);
    Host& host = app.Engine().CreateObject("host").Attach<Host>();
    int calls = 0;
    host.CallRepeating("fast", 0.025f, 0.025f, [&] { ++calls; });
    // Two frames of 0.1 s reach 0.2 s, which holds eight due times 0.025 s apart, four in each
    // frame.
    app.RunFrames(2);
    EXPECT_EQ(calls, 8);
}

TEST_F(CallTest, ARepeatingCallDueAtOnceAlsoRunsForTheFirstPeriod) {
    int calls = 0;
    host.CallRepeating("now", 0.0f, kFrame, [&] { ++calls; });
    app.RunFrames(1); // due at 0 and at one frame time, both reached by frame 1
    EXPECT_EQ(calls, 2);
}

TEST_F(CallTest, CancellingANameLeavesTheOtherCalls) {
    int a = 0;
    int b = 0;
    host.CallRepeating("a", kFrame, kFrame, [&] { ++a; });
    // Names need not be unique. Both calls named "a" run in frame 1, and one CancelCall stops
    // both, so a stays at 2 while b counts all three frames.
    host.CallRepeating("a", kFrame, kFrame, [&] { ++a; });
    host.CallRepeating("b", kFrame, kFrame, [&] { ++b; });
    app.RunFrames(1);
    host.CancelCall("a");
    EXPECT_FALSE(host.IsCallPending("a"));
    EXPECT_TRUE(host.IsCallPending("b"));
    app.RunFrames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);

    host.CancelCalls();
    EXPECT_FALSE(host.IsCallPending());
    app.RunFrames(1);
    EXPECT_EQ(b, 3);
}

TEST_F(CallTest, ARepeatingCallMayCancelItself) {
    int calls = 0;
    host.CallRepeating("self", kFrame, kFrame, [&] {
        if (++calls == 3) {
            // Cancels the call while it is running; the seven frames left must not add to the
            // count.
            host.CancelCall("self");
        }
    });
    app.RunFrames(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(CallTest, CallsRunOnDisabledComponentsAndInactiveObjectsButNotDestroyedOnes) {
    host.CallLater("while disabled", 0.0f, Mark());
    host.SetEnabled(false);
    object.SetActive(false);
    app.RunFrames(1);
    EXPECT_EQ(frames.size(), 1u);

    host.CallLater("after destroy", 0.5f, Mark());
    object.Destroy();
    // The call would be due after 30 frames, long after the object is gone, so the count stays at
    // the one call made before.
    app.RunFrames(60);
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(CallTest, AFailingCallIsLoggedAndKeepsRepeating) {
    int calls = 0;
    host.CallRepeating("flaky", kFrame, kFrame, [&] {
        ++calls;
        throw std::runtime_error("no luck");
    });
    // An exception does not end the repetition: three frames give three calls and three error
    // lines, each with the call's name, component type and object.
    app.RunFrames(3);
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(app.Errors().size(), 3u);
    EXPECT_EQ(app.Errors()[0], "call \"flaky\" of Host on \"host\": no luck");
}

TEST_F(CallTest, RepeatingNeedsAPositiveInterval) {
    for (float interval : {0.0f, -1.0f}) {
        EXPECT_THROW(host.CallRepeating("bad", 0.0f, interval, [] {}), std::invalid_argument);
    }
    // The throw must leave nothing scheduled under that name.
    EXPECT_FALSE(host.IsCallPending("bad"));
}

} // namespace
} // namespace coretest
