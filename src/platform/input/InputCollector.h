// Gathers what the input sources report between two frames (pointer presses, moves and
// releases, reader gestures, quit and resize) and turns it into the frame's Input in the input
// step. Sources identify their pointers by any number they like; the app sees small finger ids.
#pragma once

#include "platform/input/Input.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class InputCollector {
public:
    using PointerId = std::int64_t;

    // Two touches this close in time (seconds) and place (pixels) make a double tap.
    static constexpr double multiTapSeconds = 0.35;
    static constexpr float multiTapDistance = 40.0f;

    void PointerDown(PointerId pointer, Vec2 position);
    void PointerMove(PointerId pointer, Vec2 position);
    void PointerUp(PointerId pointer, Vec2 position);
    void PointerCancel(PointerId pointer);
    // Cancels every pointer that is down (the window lost focus, the app was paused).
    void CancelAll();
    void Gesture(ReaderGesture gesture);
    // The wheel turned with the pointer at `position`, for `pixels` of content (see WheelScroll);
    // the turns of one frame add up, at the last position.
    void Wheel(Vec2 position, float pixels);
    void RequestQuit();
    void ScreenResized(ScreenSize size);

    // The input step: builds this frame's Input from the reports since the previous frame.
    // `realTime` (seconds) only serves to count taps.
    void BuildFrame(double realTime);
    const Input& Frame() const { return *frame; }
    // For the input step's later stages, which may mark this frame's touches as taken.
    Input& Frame() { return *frame; }
    // The same Input, to hand to readers that keep it (it stays the one object for good).
    std::shared_ptr<Input> SharedFrame() const { return frame; }

    // Whether reports are still waiting for a later frame (a press and a release between two
    // frames are reported one frame apart).
    bool HasPending() const { return !pending.empty(); }

private:
    enum class ReportKind { Down, Move, Up, Cancel };
    struct Report {
        ReportKind kind;
        PointerId pointer;
        Vec2 position;
    };
    struct Finger {
        PointerId pointer;
        Touch touch;
        Vec2 frameStart;
        Vec2 downPosition;
        double downTime;
    };

    // Applies one report; a pointer whose phase it settles for this frame joins `settled`.
    void Apply(const Report& report, double realTime, std::vector<PointerId>& settled);
    Finger* Find(PointerId pointer);
    int FreeFingerId() const;

    std::deque<Report> pending;
    std::vector<ReaderGesture> pendingGestures;
    std::optional<WheelScroll> pendingWheel;
    std::vector<Finger> fingers;
    bool quitRequested = false;
    std::optional<ScreenSize> pendingResize;

    // The last finished touch, for counting taps.
    double lastTapTime = -1.0e9;
    Vec2 lastTapPosition;
    int lastTapCount = 0;

    std::shared_ptr<Input> frame = std::make_shared<Input>();
};

} // namespace platform
