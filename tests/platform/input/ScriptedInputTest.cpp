/*
 * Plays scripted taps, swipes, holds and gestures into an InputCollector and checks the touches
 * that come out frame by frame. Actions queue up when called and are carried out by Step, which
 * makes pointer reports that the next BuildFrame turns into a frame. With a step of 0.1 s,
 * durations translate directly into frame counts.
 */
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

constexpr float frameTime = 0.1f;

// One touch as seen in one frame; the defaulted comparison lets whole histories be checked at
// once.
struct Seen {
    TouchPhase phase;
    Vec2 position;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Plays the script frame by frame until it is idle and nothing waits, noting finger 0.
std::vector<Seen> Play(InputCollector& collector, ScriptedInput& script,
                       std::vector<ReaderGesture>* gestures = nullptr) {
    std::vector<Seen> seen;
    double time = 0.0;
    // An idle script is not enough to stop, since the collector may still hold a report for a
    // later frame. The limit of 1000 frames ends the loop if a script never becomes idle.
    for (int frame = 0; frame < 1000 && (!script.Idle() || collector.HasPending()); ++frame) {
        // Step comes before BuildFrame so that its reports land in this same frame.
        script.Step(frameTime);
        collector.BuildFrame(time += frameTime);
        for (const Touch& touch : collector.Frame().Touches()) {
            seen.push_back({touch.phase, touch.position});
        }
        if (gestures != nullptr) {
            for (ReaderGesture g : collector.Frame().ReaderGestures()) {
                gestures->push_back(g);
            }
        }
    }
    return seen;
}

using P = TouchPhase;

TEST(ScriptedInputTest, TapPressesThenReleasesInTheNextFrame) {
    InputCollector collector;
    ScriptedInput script(collector);
    script.Tap({30, 40});
    EXPECT_EQ(Play(collector, script), (std::vector<Seen>{{P::Down, {30, 40}}, {P::Up, {30, 40}}}));
}

TEST(ScriptedInputTest, SwipeMovesOncePerFrameAlongTheLine) {
    InputCollector collector;
    ScriptedInput script(collector);
    // 0.3 s at 0.1 s per frame makes three moves of 100 units each. The press comes in a frame
    // before them and the release in one after, at the end point.
    script.Swipe({0, 100}, {300, 100}, 0.3f);
    EXPECT_EQ(Play(collector, script), (std::vector<Seen>{{P::Down, {0, 100}},
                                                          {P::Move, {100, 100}},
                                                          {P::Move, {200, 100}},
                                                          {P::Move, {300, 100}},
                                                          {P::Up, {300, 100}}}));
}

TEST(ScriptedInputTest, InstantSwipeStillMovesOnce) {
    InputCollector collector;
    ScriptedInput script(collector);
    // With no duration there is still one move, straight to the end, so the receiver sees a drag
    // and not a press and release in two places.
    script.Swipe({0, 0}, {50, 0}, 0.0f);
    EXPECT_EQ(Play(collector, script),
              (std::vector<Seen>{{P::Down, {0, 0}}, {P::Move, {50, 0}}, {P::Up, {50, 0}}}));
}

TEST(ScriptedInputTest, HoldStaysStillForItsTime) {
    InputCollector collector;
    ScriptedInput script(collector);
    // 0.2 s gives two still frames between the press and the release.
    script.Hold({5, 5}, 0.2f);
    EXPECT_EQ(Play(collector, script),
              (std::vector<Seen>{
                  {P::Down, {5, 5}}, {P::Hold, {5, 5}}, {P::Hold, {5, 5}}, {P::Up, {5, 5}}}));
}

TEST(ScriptedInputTest, ActionsPlayOneAfterAnother) {
    InputCollector collector;
    ScriptedInput script(collector);
    script.Gesture(ReaderGesture::Next);
    script.Tap({1, 1});
    script.Gesture(ReaderGesture::Activate);
    script.Tap({2, 2});
    std::vector<ReaderGesture> gestures;
    // Frames that carry a gesture alone have no touch and add nothing to seen, which therefore
    // lists just the two taps.
    std::vector<Seen> seen = Play(collector, script, &gestures);
    EXPECT_EQ(seen, (std::vector<Seen>{
                        {P::Down, {1, 1}}, {P::Up, {1, 1}}, {P::Down, {2, 2}}, {P::Up, {2, 2}}}));
    EXPECT_EQ(gestures, (std::vector<ReaderGesture>{ReaderGesture::Next, ReaderGesture::Activate}));
}

} // namespace
} // namespace platform
