/*
 * Plays a queue of actions into the collector, one step of the front action per call. Gestures and
 * wheel turns take one frame; a press goes through down, its middle frames and up before the next
 * action starts. Step must run before the collector's BuildFrame for its reports to be in that
 * frame.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ScriptedInput::Tap(Vec2 position) {
    actions.push_back({Kind::Press, position, position, 0.0f, false});
}

void ScriptedInput::Swipe(Vec2 from, Vec2 to, float seconds) {
    actions.push_back({Kind::Press, from, to, std::max(seconds, 0.0f), true});
}

void ScriptedInput::Hold(Vec2 position, float seconds) {
    actions.push_back({Kind::Press, position, position, std::max(seconds, 0.0f), false});
}

void ScriptedInput::Gesture(ReaderGesture gesture) {
    Action action{Kind::Gesture, {}, {}, 0.0f, false};
    action.gesture = gesture;
    actions.push_back(action);
}

void ScriptedInput::Wheel(Vec2 position, float pixels) {
    Action action{Kind::Wheel, position, position, 0.0f, false};
    action.wheelPixels = pixels;
    actions.push_back(action);
}

void ScriptedInput::Step(float frameTime) {
    if (actions.empty()) {
        return;
    }
    Action& action = actions.front();
    if (action.kind == Kind::Gesture) {
        collector.Gesture(action.gesture);
        actions.pop_front();
        return;
    }
    if (action.kind == Kind::Wheel) {
        collector.Wheel(action.from, action.wheelPixels);
        actions.pop_front();
        return;
    }
    if (action.moveFrames < 0) {
        // Frames between the press and the release: the moves of a swipe, or the wait of a hold.
        float frames = frameTime > 0.0f ? action.seconds / frameTime : 0.0f;
        // Fixed on the action's first step, so later changes of frame time do not alter it: 0.5 s
        // at 0.1 s per frame gives 5. The cap keeps the conversion to int in range.
        action.moveFrames = static_cast<int>(std::lround(std::min(frames, 1.0e6f)));
        if (action.moves) {
            // At least one move lets even an instant swipe reach its end before the release, and
            // keeps the division below from being by zero.
            action.moveFrames = std::max(action.moveFrames, 1);
        }
    }
    InputCollector::PointerId pointer = nextPointer;
    if (action.frame == 0) {
        collector.PointerDown(pointer, action.from);
    } else if (action.frame <= action.moveFrames) {
        // A hold reports nothing here; the collector itself keeps an unmoved finger at Hold.
        if (action.moves) {
            // With 5 move frames t runs 0.2, 0.4 and so on to 1, which lands on `to`.
            float t = static_cast<float>(action.frame) / static_cast<float>(action.moveFrames);
            collector.PointerMove(pointer, action.from + (action.to - action.from) * t);
        }
    } else {
        // A tap has no middle frames, so its second step comes straight here.
        collector.PointerUp(pointer, action.to);
        ++nextPointer;
        actions.pop_front();
        // `action` refers to the element just removed, so the frame count below must not be
        // touched.
        return;
    }
    ++action.frame;
}

} // namespace platform
