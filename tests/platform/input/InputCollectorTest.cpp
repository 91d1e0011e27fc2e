/*
 * Feeds raw pointer reports to an InputCollector and checks the frame it builds from them. Reports
 * made between two BuildFrame calls are merged into one state per finger, and what does not fit in
 * one frame waits for the next. The caller's pointer numbers are mapped to small finger ids, and
 * finger 0 also drives the mouse-like Primary view. BuildFrame takes a time in seconds, which the
 * tap count depends on.
 */
#include "platform/input/InputCollector.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// Runs one frame per entry of `frames` (each a set of reports made before that frame) and
// returns the phase finger 0 shows in each frame, or none.
struct Frame {
    std::vector<std::function<void(InputCollector&)>> reports;
};

// Collects the phases of whatever touches a frame holds, so a frame without touches adds nothing
// and the result can be shorter than frames. It reads as one finger's history as long as the
// reports use a single pointer, as the helpers below do.
std::vector<TouchPhase> PhasesOverFrames(InputCollector& input, const std::vector<Frame>& frames) {
    std::vector<TouchPhase> phases;
    double time = 0.0;
    for (const Frame& frame : frames) {
        for (const auto& report : frame.reports) {
            report(input);
        }
        // Reports are made first, since BuildFrame gathers what has arrived up to then. The time
        // moves on before the call, so the first frame is built at 1/60 s.
        input.BuildFrame(time += 1.0 / 60.0);
        for (const Touch& touch : input.Frame().Touches()) {
            phases.push_back(touch.phase);
        }
    }
    return phases;
}

auto Down(Vec2 p) {
    // The point is captured by value because the report runs long after Down has returned. Down,
    // Move and Up share pointer 7, so that they describe the same finger.
    return [p](InputCollector& input) { input.PointerDown(7, p); };
}
auto Move(Vec2 p) {
    return [p](InputCollector& input) { input.PointerMove(7, p); };
}
auto Up(Vec2 p) {
    return [p](InputCollector& input) { input.PointerUp(7, p); };
}

using P = TouchPhase;

TEST(InputCollectorTest, DragShowsEachPhaseInOrder) {
    InputCollector input;
    // Six frames give five phases: the third has no reports and shows Hold, and the last comes
    // after the release and has no touch.
    std::vector<TouchPhase> phases = PhasesOverFrames(
        input,
        {{{Down({10, 10})}}, {{Move({20, 10})}}, {{}}, {{Move({30, 15})}}, {{Up({30, 15})}}, {{}}});
    EXPECT_EQ(phases, (std::vector<TouchPhase>{P::Down, P::Move, P::Hold, P::Move, P::Up}));
}

TEST(InputCollectorTest, PressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
    InputCollector input;
    // All three reports fall before the first frame. That frame shows Down and the release is held
    // back for the second, so a fast tap is not lost; the move gets no phase of its own.
    std::vector<TouchPhase> phases =
        PhasesOverFrames(input, {{{Down({5, 5}), Move({6, 6}), Up({7, 7})}}, {{}}, {{}}});
    EXPECT_EQ(phases, (std::vector<TouchPhase>{P::Down, P::Up}));
    EXPECT_FALSE(input.HasPending());
}

TEST(InputCollectorTest, MovesWithinAFrameAddUpToOneDelta) {
    InputCollector input;
    input.PointerDown(1, {100, 100});
    input.BuildFrame(0.0);
    input.PointerMove(1, {110, 100});
    // Movement is measured from the position in the last frame, not from the last report: 125 -
    // 100 = 25 and 90 - 100 = -10.
    input.PointerMove(1, {125, 90});
    input.BuildFrame(0.1);
    const Touch& touch = input.Frame().TouchAt(0);
    EXPECT_EQ(touch.phase, TouchPhase::Move);
    EXPECT_EQ(touch.position, Vec2(125, 90));
    EXPECT_EQ(touch.movement, Vec2(25, -10));
    // With no new report the movement falls back to zero and does not repeat the last one.
    input.BuildFrame(0.2);
    EXPECT_EQ(input.Frame().TouchAt(0).movement, Vec2(0, 0));
}

TEST(InputCollectorTest, FingersGetTheLowestFreeIdAndKeepIt) {
    InputCollector input;
    input.PointerDown(500, {1, 1});
    input.PointerDown(900, {2, 2});
    input.BuildFrame(0.0);
    ASSERT_EQ(input.Frame().TouchCount(), 2);
    EXPECT_EQ(input.Frame().TouchAt(0).finger, 0);
    EXPECT_EQ(input.Frame().TouchAt(1).finger, 1);

    input.PointerUp(500, {1, 1});
    // The released touch is still listed in this frame, so its finger id becomes free after the
    // next one.
    input.BuildFrame(0.1);
    input.BuildFrame(0.2); // the ended touch is gone now
    // Pointer 42 gets the freed id 0 but is listed second: touches keep their order of arrival,
    // not the order of their ids.
    input.PointerDown(42, {3, 3});
    input.BuildFrame(0.3);
    ASSERT_EQ(input.Frame().TouchCount(), 2);
    EXPECT_EQ(input.Frame().TouchAt(0).finger, 1);
    EXPECT_EQ(input.Frame().TouchAt(1).finger, 0);
    // The primary view looks for finger 0, which is at index 1 here.
    EXPECT_TRUE(input.Frame().PrimaryPressed());
}

TEST(InputCollectorTest, QuickSecondTapAtTheSamePlaceCountsTwo) {
    struct Case {
        double secondTapAt;
        Vec2 secondTapPosition;
        int taps;
    };
    // A second tap 0.2 s after the first and 2 units away counts as two. At 0.9 s it is too late,
    // and 100 units away it is too far, so both start again at one.
    for (const Case& c :
         {Case{0.2, {52, 50}, 2}, Case{0.9, {50, 50}, 1}, Case{0.2, {150, 50}, 1}}) {
        InputCollector input;
        input.PointerDown(1, {50, 50});
        input.BuildFrame(0.0);
        input.PointerUp(1, {50, 50});
        input.BuildFrame(0.05);
        // The second tap uses another pointer number, so taps are matched by time and place and
        // not by pointer.
        input.PointerDown(2, c.secondTapPosition);
        input.BuildFrame(c.secondTapAt);
        EXPECT_EQ(input.Frame().TouchAt(0).taps, c.taps) << "at " << c.secondTapAt;
    }
}

TEST(InputCollectorTest, CancelAllEndsEveryFingerAsCanceled) {
    InputCollector input;
    input.PointerDown(1, {1, 1});
    input.PointerDown(2, {2, 2});
    input.BuildFrame(0.0);
    // This move is pending when everything is canceled; Cancel takes its place in the next frame.
    input.PointerMove(1, {5, 5});
    input.CancelAll();
    input.BuildFrame(0.1);
    ASSERT_EQ(input.Frame().TouchCount(), 2);
    for (const Touch& touch : input.Frame().Touches()) {
        EXPECT_EQ(touch.phase, TouchPhase::Cancel);
    }
    // The primary view treats a cancel as a release, so code that tracks a press sees it end.
    EXPECT_TRUE(input.Frame().PrimaryReleased());
    input.BuildFrame(0.2);
    EXPECT_EQ(input.Frame().TouchCount(), 0);
}

TEST(InputCollectorTest, ReportsForUnknownPointersAreIgnored) {
    InputCollector input;
    input.PointerMove(3, {1, 1});
    input.PointerUp(3, {1, 1});
    input.PointerCancel(3);
    input.BuildFrame(0.0);
    EXPECT_EQ(input.Frame().TouchCount(), 0);
    // Ignored reports must not linger either, or code that waits for the collector to drain would
    // wait for nothing.
    EXPECT_FALSE(input.HasPending());
}

TEST(InputCollectorTest, GesturesQuitAndResizeBelongToTheirFrame) {
    InputCollector input;
    input.Gesture(ReaderGesture::Next);
    input.Gesture(ReaderGesture::Activate);
    input.ScreenResized({800, 600});
    input.BuildFrame(0.0);
    EXPECT_EQ(input.Frame().ReaderGestures(),
              (std::vector<ReaderGesture>{ReaderGesture::Next, ReaderGesture::Activate}));
    EXPECT_TRUE(input.Frame().HasReaderGesture(ReaderGesture::Activate));
    EXPECT_EQ(input.Frame().Resized(), (ScreenSize{800, 600}));
    EXPECT_FALSE(input.Frame().QuitRequested());

    input.RequestQuit();
    input.BuildFrame(0.1);
    EXPECT_TRUE(input.Frame().ReaderGestures().empty());
    EXPECT_FALSE(input.Frame().Resized().has_value());
    EXPECT_TRUE(input.Frame().QuitRequested());
    // The quit request stays set in later frames, unlike gestures and resizes, which last for one
    // frame.
    input.BuildFrame(0.2);
    EXPECT_TRUE(input.Frame().QuitRequested());
}

TEST(InputCollectorTest, MouseViewFollowsFingerZero) {
    InputCollector input;
    input.PointerDown(1, {10, 20});
    input.BuildFrame(0.0);
    EXPECT_TRUE(input.Frame().PrimaryPressed());
    EXPECT_TRUE(input.Frame().PrimaryHeld());
    input.PointerUp(1, {30, 40});
    input.BuildFrame(0.1);
    EXPECT_TRUE(input.Frame().PrimaryReleased());
    // The touch is gone by now, yet the primary position stays where the finger was lifted, while
    // TouchAt throws for an index with no touch.
    input.BuildFrame(0.2);
    EXPECT_FALSE(input.Frame().PrimaryHeld());
    EXPECT_EQ(input.Frame().PrimaryPosition(), Vec2(30, 40));
    EXPECT_THROW(input.Frame().TouchAt(0), std::out_of_range);
}

} // namespace
} // namespace platform
