// The frame's input as the app reads it: touches with their phases, the screen reader's
// gestures, and the window's requests. Filled once per frame in the input step by
// InputCollector; free of SDL so that UI code can read it anywhere.
#pragma once

#include "platform/math/Vec2.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

enum class TouchPhase { Down, Move, Hold, Up, Cancel };

// One finger on the screen (a mouse drag is finger 0's touch). Positions are screen pixels with
// the origin at the top-left corner.
struct Touch {
    int finger = 0;
    Vec2 position;
    // Movement since the previous frame.
    Vec2 movement;
    TouchPhase phase = TouchPhase::Down;
    // 1 for a single tap, 2 for the second of a quick double tap at the same place, and so on.
    int taps = 1;
};

// Screen-reader navigation: swipe to the next or previous element, double tap to activate,
// and the back gesture (Escape or the phone's back key).
enum class ReaderGesture { Next, Previous, Activate, Back };

// The mouse wheel over the screen in one frame: where the pointer is, and how far the content
// under it should move, in screen pixels (positive: the content moves up, the way a finger
// dragging it up moves it, to read further down).
struct WheelScroll {
    Vec2 position;
    float pixels = 0.0f;
};

// What one notch of a mouse wheel scrolls, in screen pixels.
inline constexpr float wheelStepPixels = 120.0f;

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Input {
public:
    // Touches of this frame, in the order their fingers went down. A touch is reported Began and
    // Ended (or Canceled) in exactly one frame each, even when the finger went down and up
    // between two frames.
    std::span<const Touch> Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& TouchAt(int index) const {
        if (index < 0 || index >= TouchCount()) {
            throw std::out_of_range("no touch with index " + std::to_string(index));
        }
        return touches[static_cast<std::size_t>(index)];
    }

    // Finger 0 (the mouse in the window): held, pressed this frame, released this frame.
    bool PrimaryHeld() const { return Primary() != nullptr; }
    bool PrimaryPressed() const { return PrimaryIn(TouchPhase::Down); }
    bool PrimaryReleased() const {
        return PrimaryIn(TouchPhase::Up) || PrimaryIn(TouchPhase::Cancel);
    }
    // Where finger 0 is or was last seen.
    Vec2 PrimaryPosition() const { return lastPrimaryPosition; }

    // Screen-reader gestures of this frame, in the order they came.
    const std::vector<ReaderGesture>& ReaderGestures() const { return gestures; }
    bool HasReaderGesture(ReaderGesture gesture) const {
        for (ReaderGesture g : gestures) {
            if (g == gesture) {
                return true;
            }
        }
        return false;
    }

    // The mouse wheel of this frame (its notches summed), if it turned.
    const std::optional<WheelScroll>& Wheel() const { return wheel; }

    // Touches a stage of the input step took for itself (the screen reader's gestures): the UI
    // under the finger must not also act on them. Cleared with each new frame.
    bool TouchesTaken() const { return touchesTaken; }
    void TakeTouches() { touchesTaken = true; }

    // Set from the frame the window or the system asked the app to close, and stays set.
    bool QuitRequested() const { return quitRequested; }
    // The new screen size when the screen changed size since the previous frame.
    std::optional<ScreenSize> Resized() const { return resized; }

private:
    friend class InputCollector;

    const Touch* Primary() const {
        for (const Touch& touch : touches) {
            if (touch.finger == 0) {
                return &touch;
            }
        }
        return nullptr;
    }
    bool PrimaryIn(TouchPhase phase) const {
        const Touch* touch = Primary();
        return touch != nullptr && touch->phase == phase;
    }

    std::vector<Touch> touches;
    std::vector<ReaderGesture> gestures;
    std::optional<WheelScroll> wheel;
    Vec2 lastPrimaryPosition;
    bool quitRequested = false;
    bool touchesTaken = false;
    std::optional<ScreenSize> resized;
};

} // namespace platform
