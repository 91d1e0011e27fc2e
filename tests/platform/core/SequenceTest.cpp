/*
 * Checks coroutines that a component runs frame by frame. StartSequence runs the body at once up
 * to its first wait; after that, a frame in which the pending wait is over resumes the body until
 * the next one. A sequence can await another sequence or a task, which then runs inside it, hands
 * back its value or exception, and is stopped along with it. The coroutines report through
 * pointers to journals, flags and counters, so those must stay valid as long as the sequence can
 * still run. Stopping destroys the coroutine frame, which the sentinel makes visible.
 */
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace coretest {
namespace {

using platform::Sequence;
using platform::SequenceHandle;
using platform::Task;
using platform::WaitClock;

Sequence Steps(Journal* journal) {
    journal->push_back("a");
    co_await platform::next_frame();
    journal->push_back("b");
    co_await platform::next_frame();
    journal->push_back("c");
}

Sequence AfterSeconds(float s, bool* done) {
    co_await platform::seconds(s);
    *done = true;
}

Sequence AfterRealSeconds(float s, bool* done) {
    co_await platform::realtime_seconds(s);
    *done = true;
}

Sequence AfterFlag(const bool* flag, bool* done) {
    co_await platform::until([flag] { return *flag; });
    *done = true;
}

// A condition wait written in place, braced, around a predicate that owns memory: it must be
// released once, however the compiler treats temporaries in a co_await operand.
Sequence AfterSharedFlag(std::shared_ptr<bool> flag, bool* done) {
    // The predicate owns a share of the flag, so one released twice or not at all would show in
    // the use count the test reads afterwards.
    auto isSet = [flag] { return *flag; };
    co_await platform::ConditionWait{isSet};
    *done = true;
}

Sequence Inner(Journal* journal, bool wait) {
    journal->push_back("inner start");
    if (wait) {
        co_await platform::next_frame();
    }
    journal->push_back("inner end");
}

Sequence Outer(Journal* journal, bool innerWaits) {
    journal->push_back("outer start");
    co_await Inner(journal, innerWaits);
    journal->push_back("outer end");
}

Sequence Thrower(bool waitFirst) {
    if (waitFirst) {
        co_await platform::next_frame();
    }
    throw std::runtime_error("boom");
}

Sequence Catcher(Journal* journal) {
    try {
        co_await Thrower(true);
    } catch (const std::exception& e) {
        journal->push_back(std::string("caught ") + e.what());
    }
}

// Sets a flag when its frame is destroyed, to show stopped sequences release their locals.
struct Sentinel {
    bool* released;
    ~Sentinel() {
        if (released) {
            *released = true;
        }
    }
};

// The count goes up before each wait, so it is 1 right after the start and n + 1 after n frames.
Sequence CountForever(int* count, bool* released = nullptr) {
    // A local lives in the coroutine frame, and the loop never ends by itself, so this destructor
    // runs only when that frame is destroyed.
    Sentinel sentinel{released};
    for (;;) {
        ++*count;
        co_await platform::next_frame();
    }
}

struct Gate {
    const bool* open;
    bool IsReady() const { return *open; }
};

Sequence AfterGate(const bool* open, bool* done) {
    co_await Gate{open};
    *done = true;
}

Task<int> Later(int value, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await platform::next_frame();
    }
    co_return value;
}

// A task awaiting a task, handing on a value only it can make.
Task<std::string> Spelled(int frames) {
    // For frames 2 this awaits Later(20, 2), so the text is n=20 after two frames.
    const int n = co_await Later(10 * frames, frames);
    co_return "n=" + std::to_string(n);
}

// A unique_ptr can't be copied, so this works only if the result is moved out to the awaiting
// coroutine.
Task<std::unique_ptr<int>> Owned(int value) {
    co_await platform::next_frame();
    co_return std::make_unique<int>(value);
}

Sequence Collect(Journal* journal) {
    // A task that never waits gives its value in the same step.
    journal->push_back(std::to_string(co_await Later(1, 0)));
    // Each wait begins in the step that ended the one before: n=20 comes in the second frame and
    // the 3 below in the third.
    journal->push_back(co_await Spelled(2));
    const std::unique_ptr<int> owned = co_await Owned(3);
    journal->push_back(std::to_string(*owned));
}

Task<int> FailingTask() {
    co_await platform::next_frame();
    throw std::runtime_error("no value");
}

Sequence CatchTask(Journal* journal) {
    try {
        journal->push_back(std::to_string(co_await FailingTask()));
    } catch (const std::exception& e) {
        journal->push_back(std::string("caught ") + e.what());
    }
}

Task<int> NeverEnding(bool* released) {
    Sentinel sentinel{released};
    for (;;) {
        co_await platform::next_frame();
    }
}

Sequence AwaitNeverEnding(bool* released, bool* resumed) {
    co_await NeverEnding(released);
    *resumed = true;
}

// The type of the limit picks the clock: seconds counts game time and realtime_seconds the real
// clock. The awaited bool is true when the condition held and false when the time ran out; outcome
// stays empty until then.
Sequence WaitWithLimit(const bool* flag, WaitClock clock, float limit,
                       std::optional<bool>* outcome) {
    const auto isSet = [flag] { return *flag; };
    if (clock == WaitClock::GameTime) {
        *outcome = co_await platform::until(isSet, platform::seconds(limit));
    } else {
        *outcome = co_await platform::until(isSet, platform::realtime_seconds(limit));
    }
}

class SequenceTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    platform::SceneObject& object = engine.CreateObject("host");
    Host& host = object.Attach<Host>();
    Journal journal;

    // Frames until `done` is set, at most `limit`.
    int FramesUntil(const bool& done, int limit = 1000) {
        int frames = 0;
        // The flag is taken by reference, so the loop sees the sequence write it; the limit ends
        // the loop for a wait that never finishes.
        while (!done && frames < limit) {
            app.RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(SequenceTest, RunsToTheFirstWaitAtOnceThenOneStepPerFrame) {
    const SequenceHandle handle = host.StartSequence(Steps(&journal));
    EXPECT_EQ(journal, (Journal{"a"}));
    EXPECT_TRUE(host.IsSequenceRunning(handle));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
    EXPECT_FALSE(host.IsSequenceRunning(handle));
}

TEST_F(SequenceTest, SecondsWaitForGameTimeAndAtLeastOneFrame) {
    struct Case {
        float seconds;
        int frames;
    };
    // At 1/60 s a frame, 0.5 s takes 30 frames and 1 s takes 60; zero, negative and shorter than a
    // frame all come out as one.
    for (const Case& c :
         {Case{0.0f, 1}, Case{0.01f, 1}, Case{0.5f, 30}, Case{1.0f, 60}, Case{-1.0f, 1}}) {
        bool done = false;
        host.StartSequence(AfterSeconds(c.seconds, &done));
        EXPECT_EQ(FramesUntil(done), c.frames) << c.seconds << " s";
    }
}

TEST_F(SequenceTest, RealtimeSecondsFollowTheClockNotTheFrameTime) {
    // Each frame now adds 0.5 s of real time but still 1/60 s of game time, so the real wait ends
    // after 2 frames and the game wait needs the other 58 of its 60.
    app.SetRealTimePerFrame(0.5);
    bool real = false;
    bool game = false;
    host.StartSequence(AfterRealSeconds(1.0f, &real));
    host.StartSequence(AfterSeconds(1.0f, &game));
    EXPECT_EQ(FramesUntil(real), 2);
    EXPECT_FALSE(game);
    EXPECT_EQ(FramesUntil(game), 58);
}

TEST_F(SequenceTest, UntilResumesInTheFirstLaterFrameThePredicateHolds) {
    bool flag = true;
    bool done = false;
    host.StartSequence(AfterFlag(&flag, &done));
    EXPECT_FALSE(done); // even when already true, it waits for a frame
    app.RunFrames(1);
    EXPECT_TRUE(done);

    flag = false;
    done = false;
    host.StartSequence(AfterFlag(&flag, &done));
    app.RunFrames(3);
    EXPECT_FALSE(done);
    flag = true;
    app.RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, AConditionWaitWrittenInPlaceReleasesItsPredicateOnce) {
    auto flag = std::make_shared<bool>(false);
    bool done = false;
    host.StartSequence(AfterSharedFlag(flag, &done));
    app.RunFrames(2);
    EXPECT_FALSE(done);
    *flag = true;
    app.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(SequenceTest, AnythingWithIsReadyCanBeAwaited) {
    bool open = false;
    bool done = false;
    host.StartSequence(AfterGate(&open, &done));
    app.RunFrames(2);
    EXPECT_FALSE(done);
    open = true;
    app.RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, NestedSequenceRunsToCompletionBeforeTheOuterContinues) {
    host.StartSequence(Outer(&journal, true));
    EXPECT_EQ(journal, (Journal{"outer start", "inner start"}));
    app.RunFrames(1);
    // The inner end and the outer end fall in the same frame: finishing the nested sequence costs
    // no extra one.
    EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner end", "outer end"}));

    journal.clear();
    const SequenceHandle immediate = host.StartSequence(Outer(&journal, false));
    EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner end", "outer end"}));
    // Nothing was left to wait for, so the sequence finished inside StartSequence and the handle
    // is empty.
    EXPECT_FALSE(immediate);
}

TEST_F(SequenceTest, ExceptionEndsTheSequenceWithOneErrorLine) {
    int count = 0;
    host.StartSequence(CountForever(&count));
    const SequenceHandle failing = host.StartSequence(Thrower(true));
    // The failure comes in the first frame; the two after it show that the counter goes on: 1 at
    // the start plus 3 frames makes 4.
    app.RunFrames(3);
    EXPECT_FALSE(host.IsSequenceRunning(failing));
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_EQ(app.Errors()[0], "sequence of Host on \"host\": boom");
    EXPECT_EQ(count, 4); // the other sequence carried on
}

TEST_F(SequenceTest, ExceptionOfANestedSequenceReachesTheAwaitingOne) {
    host.StartSequence(Catcher(&journal));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"caught boom"}));
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(SequenceTest, UntilWithALimitTellsWhetherTheConditionHeldOrTheTimeRanOut) {
    struct Case {
        WaitClock clock;
        double realTimePerFrame;
        // Frames after which the condition starts to hold; none for never.
        std::optional<int> setAfter;
        int frames;
        bool outcome;
    };
    // Real time per frame is varied to show that game-time limits ignore it: 0.5 s is 30 frames of
    // 1/60 s, but only 5 frames of 0.1 s on the real clock.
    const double frame = testsupport::TestApp::kFrameTime;
    // Limits of half a second; a frame is 1/60 s of game time.
    const Case cases[] = {
        {WaitClock::GameTime, frame, std::nullopt, 30, false},
        {WaitClock::GameTime, 0.1, std::nullopt, 30, false},
        {WaitClock::RealTime, 0.1, std::nullopt, 5, false},
        {WaitClock::GameTime, frame, 10, 11, true},
        {WaitClock::RealTime, 0.1, 3, 4, true},
        // Held in the very frame the time runs out: the condition wins.
        {WaitClock::RealTime, 0.1, 4, 5, true},
    };
    for (const Case& c : cases) {
        app.SetRealTimePerFrame(c.realTimePerFrame);
        bool flag = false;
        std::optional<bool> outcome;
        host.StartSequence(WaitWithLimit(&flag, c.clock, 0.5f, &outcome));
        int frames = 0;
        while (!outcome && frames < 100) {
            // Set before the frame runs, so a setAfter of 10 first holds in frame 11. With no
            // setAfter the flag stays false and the time runs out.
            flag = c.setAfter && frames >= *c.setAfter;
            app.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << static_cast<int>(c.clock) << " " << c.realTimePerFrame;
        EXPECT_EQ(outcome, c.outcome) << static_cast<int>(c.clock) << " " << c.realTimePerFrame;
    }
}

TEST_F(SequenceTest, ATaskGivesItsValueToTheSequenceThatAwaitsIt) {
    host.StartSequence(Collect(&journal));
    EXPECT_EQ(journal, (Journal{"1"}));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"1"}));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"1", "n=20"}));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"1", "n=20", "3"}));
}

TEST_F(SequenceTest, ATaskThatThrowsGivesTheErrorInsteadOfAValue) {
    host.StartSequence(CatchTask(&journal));
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"caught no value"}));
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(SequenceTest, ATaskStopsWithTheSequenceThatAwaitsIt) {
    bool released = false;
    bool resumed = false;
    host.StartSequence(AwaitNeverEnding(&released, &resumed));
    app.RunFrames(2);
    EXPECT_FALSE(released);
    // Destroying the object stops the outer sequence, and with it the task it awaits: the sentinel
    // sits in the task's frame, not in the sequence's.
    object.Destroy();
    app.RunFrames(1);
    EXPECT_TRUE(released);
    EXPECT_FALSE(resumed);
}

TEST_F(SequenceTest, StopsWhenItsObjectGoesAwayOrByHandle) {
    using Stop = std::function<void(platform::SceneObject&, Host&, SequenceHandle)>;
    struct Case {
        const char* name;
        Stop stop;
        // A destroyed object stays usable, sequences included, until the frame's destroy step.
        int count;
    };
    const Case cases[] = {
        {"object deactivated", [](auto& o, auto&, auto) { o.SetActive(false); }, 2},
        {"parent deactivated", [](auto& o, auto&, auto) { o.Parent()->SetActive(false); }, 2},
        {"stopped by handle", [](auto&, auto& h, auto s) { h.StopSequence(s); }, 2},
        {"all stopped", [](auto&, auto& h, auto) { h.StopAllSequences(); }, 2},
        {"object destroyed", [](auto& o, auto&, auto) { o.Destroy(); }, 3},
        {"component destroyed", [](auto&, auto& h, auto) { h.Destroy(); }, 3},
    };
    for (const Case& c : cases) {
        platform::SceneObject& parent = engine.CreateObject("parent");
        platform::SceneObject& child = engine.CreateObject("child", &parent);
        Host& owner = child.Attach<Host>();
        int count = 0;
        bool released = false;
        const SequenceHandle handle = owner.StartSequence(CountForever(&count, &released));
        // The count is 1 at the start and 2 after this frame. Deactivating or stopping holds it at
        // 2; a destroyed object or component still gets one more step, giving 3, before the
        // destroy step.
        app.RunFrames(1);
        c.stop(child, owner, handle);
        app.RunFrames(2);
        EXPECT_EQ(count, c.count) << c.name;
        EXPECT_TRUE(released) << c.name;
        parent.Destroy();
        app.RunFrames(1);
    }
}

TEST_F(SequenceTest, KeepsRunningWhileTheComponentIsDisabled) {
    int count = 0;
    host.StartSequence(CountForever(&count));
    // Unlike deactivating the object, disabling the component doesn't stop its sequences: 1 at the
    // start plus 3 frames makes 4.
    host.SetEnabled(false);
    app.RunFrames(3);
    EXPECT_EQ(count, 4);
}

TEST_F(SequenceTest, NothingStartsOnAnInactiveObject) {
    object.SetActive(false);
    int count = 0;
    // Calling the coroutine function runs none of its body; StartSequence does the first step, so
    // a refused start leaves the count at 0.
    const SequenceHandle handle = host.StartSequence(CountForever(&count));
    EXPECT_FALSE(handle);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(app.HasErrorContaining("the object is inactive"));
}

TEST_F(SequenceTest, ASequenceMayDeactivateItsOwnObject) {
    struct SelfStopper : platform::Component {
        int steps = 0;
        Sequence Run() {
            ++steps;
            co_await platform::next_frame();
            ++steps;
            // The stop comes while the body is running: it goes on to the wait below and is never
            // resumed, so steps stays at 2.
            Object().SetActive(false);
            co_await platform::next_frame();
            ++steps;
        }
    };
    auto& stopper = engine.CreateObject("self").Attach<SelfStopper>();
    const SequenceHandle handle = stopper.StartSequence(stopper.Run());
    app.RunFrames(3);
    EXPECT_EQ(stopper.steps, 2);
    EXPECT_FALSE(stopper.IsSequenceRunning(handle));
}

} // namespace
} // namespace coretest
