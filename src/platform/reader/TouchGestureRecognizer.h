// Turns one finger's touches into the reader's gestures while the screen reader is on: a quick
// horizontal swipe moves to the next element (rightwards) or the previous one (leftwards), and a
// double tap activates the focused element.
#pragma once

#include "platform/input/Input.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

class TouchGestureRecognizer {
public:
    // A swipe travels further than this horizontally...
    static constexpr float swipeMinDistance = 50.0f;
    // ...at least this many times as far as vertically...
    static constexpr float swipeMinSlope = 2.0f;
    // ...and ends within this time of its start.
    static constexpr double swipeMaxSeconds = 0.5;

    // Takes one frame's touches at `time` (seconds, any steady clock); returns the gestures the
    // frame completed. A second finger spoils the stroke under way.
    std::vector<ReaderGesture> Feed(std::span<const Touch> touches, double time);
    // Forgets the stroke under way.
    void Reset() { stroke.reset(); }

private:
    struct Stroke {
        int finger = 0;
        Vec2 start;
        double startTime = 0.0;
        bool spoiled = false;
    };
    std::optional<ReaderGesture> Finish(const Stroke& finished, const Touch& end,
                                        double time) const;

    std::optional<Stroke> stroke;
};

} // namespace platform
