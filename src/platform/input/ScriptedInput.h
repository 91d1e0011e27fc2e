// Input for headless runs: taps, swipes, holds and reader gestures played one after another,
// frame by frame, into an InputCollector as if a person did them.
#pragma once

#include "platform/input/InputCollector.h"

#include <deque>

namespace platform {

class ScriptedInput {
public:
    explicit ScriptedInput(InputCollector& collector) : collector(collector) {}

    // Press at `position` in one frame, release in the next.
    void Tap(Vec2 position);
    // Press at `from`, move in a straight line to `to` over `seconds` (one move per frame, at
    // least one), release at `to` in the frame after the last move.
    void Swipe(Vec2 from, Vec2 to, float seconds);
    // Press at `position`, keep still for `seconds`, release.
    void Hold(Vec2 position, float seconds);
    void Gesture(ReaderGesture gesture);
    // Turns the mouse wheel at `position` by `pixels` (see WheelScroll), in one frame.
    void Wheel(Vec2 position, float pixels);

    // Plays what is due in this frame; call once per frame before the collector builds it.
    // `frameTime` is the frame time, which turns seconds into frames.
    void Step(float frameTime);
    // Nothing queued and nothing in progress.
    bool Idle() const { return actions.empty(); }
    void Clear() { actions.clear(); }

private:
    enum class Kind { Press, Gesture, Wheel };
    struct Action {
        Kind kind;
        Vec2 from;
        Vec2 to;
        float seconds = 0.0f;
        bool moves = false;
        ReaderGesture gesture = ReaderGesture::Next;
        float wheelPixels = 0.0f;
        // Progress: frames played so far and the number of move frames once known.
        int frame = 0;
        int moveFrames = -1;
    };

    InputCollector& collector;
    std::deque<Action> actions;
    // Each press gets a pointer of its own, so that a release is never mistaken for the next
    // press's.
    InputCollector::PointerId nextPointer = 1000;
};

} // namespace platform
