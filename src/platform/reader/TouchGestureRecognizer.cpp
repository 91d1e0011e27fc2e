/*
 * Follows a single finger from press to lift and judges the stroke only when it ends. Feed keeps
 * that stroke between frames and needs every frame's touches, held fingers included; Finish
 * compares the end with the start to name the gesture.
 */
#include "platform/reader/TouchGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<ReaderGesture> TouchGestureRecognizer::Feed(std::span<const Touch> touches,
                                                        double time) {
    std::vector<ReaderGesture> gestures;
    // A held finger is reported every frame: one missing from the frame lifted unseen.
    if (stroke && std::none_of(touches.begin(), touches.end(), [&](const Touch& touch) {
            return touch.finger == stroke->finger;
        })) {
        stroke.reset();
    }
    if (touches.size() > 1 && stroke) {
        // A spoiled stroke is kept until its finger lifts, so the rest of a two-finger touch
        // cannot pass for a swipe.
        stroke->spoiled = true;
    }
    for (const Touch& touch : touches) {
        switch (touch.phase) {
        case TouchPhase::Down:
            if (stroke && stroke->finger != touch.finger) {
                stroke->spoiled = true;
            } else {
                // The same finger pressing again restarts the stroke; one that lands beside
                // another touch is spoiled from the start.
                stroke = Stroke{touch.finger, touch.position, time, touches.size() > 1};
            }
            break;
        case TouchPhase::Up:
            if (stroke && stroke->finger == touch.finger) {
                if (!stroke->spoiled) {
                    if (auto gesture = Finish(*stroke, touch, time)) {
                        gestures.push_back(*gesture);
                    }
                }
                stroke.reset();
            }
            break;
        case TouchPhase::Cancel:
            if (stroke && stroke->finger == touch.finger) {
                stroke.reset();
            }
            break;
        case TouchPhase::Move:
        case TouchPhase::Hold:
            // The path between is ignored: only the end points and the time count.
            break;
        }
    }
    return gestures;
}

std::optional<ReaderGesture> TouchGestureRecognizer::Finish(const Stroke& finished,
                                                            const Touch& end, double time) const {
    const Vec2 travel = end.position - finished.start;
    const float across = std::fabs(travel.x);
    const float along = std::fabs(travel.y);
    // 120 across and 40 down in 0.3 s is a swipe, as 120 is at least 2 × 40; with 70 down it would
    // need 140.
    if (across > swipeMinDistance && across >= swipeMinSlope * along &&
        time - finished.startTime <= swipeMaxSeconds) {
        return travel.x > 0.0f ? ReaderGesture::Next : ReaderGesture::Previous;
    }
    // The input counts taps; a double tap is the second of two quick taps in one place.
    if (end.taps == 2 && across <= swipeMinDistance && along <= swipeMinDistance) {
        return ReaderGesture::Activate;
    }
    return std::nullopt;
}

} // namespace platform
