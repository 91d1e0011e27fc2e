/*
 * Translates SDL events into calls on the collector. SetScreen supplies the sizes, and Handle then
 * takes each position from window points or touch fractions to drawable pixels and through the fit
 * to screen pixels. A press must land on the screen to start a pointer; its moves and release are
 * clamped to the screen instead, so a started drag can always finish. `mouseDown` and
 * `touchPointers` remember which presses were accepted, and events without an accepted press are
 * dropped.
 */
#include "platform/backend/SdlInputMapper.h"

#include <algorithm>

namespace platform {
namespace {

// Touch ids count up from 1, so the mouse never shares an id with a finger.
constexpr InputCollector::PointerId mousePointer = 0;

} // namespace

// Call this whenever any of the three sizes changes, as positions are computed from the stored
// ones. Sizes below 1 become 1, which keeps the divisions in MousePixels away from zero.
void SdlInputMapper::SetScreen(ScreenSize screen, ScreenSize newDrawable, ScreenSize newWindow) {
    drawable = {std::max(newDrawable.width, 1), std::max(newDrawable.height, 1)};
    window = {std::max(newWindow.width, 1), std::max(newWindow.height, 1)};
    fit = FitScreen(screen, drawable);
}

// With a drawable 2000 pixels wide and a window 1000 points wide, x = 300 becomes 600.
Vec2 SdlInputMapper::MousePixels(int x, int y) const {
    return {static_cast<float>(x) * static_cast<float>(drawable.width) /
                static_cast<float>(window.width),
            static_cast<float>(y) * static_cast<float>(drawable.height) /
                static_cast<float>(window.height)};
}

Vec2 SdlInputMapper::TouchPixels(float x, float y) const {
    return {x * static_cast<float>(drawable.width), y * static_cast<float>(drawable.height)};
}

InputCollector::PointerId SdlInputMapper::TouchPointer(SDL_TouchID device, SDL_FingerID finger,
                                                       bool create) {
    // Keyed by device and finger together, so equal finger ids on two touch devices stay apart.
    auto key = std::make_pair(device, finger);
    auto found = touchPointers.find(key);
    if (found != touchPointers.end()) {
        return found->second;
    }
    // Only a press may create an entry; a move or release of an unknown finger gets -1, which the
    // callers skip.
    if (!create) {
        return -1;
    }
    InputCollector::PointerId pointer = nextTouchPointer++;
    touchPointers.emplace(key, pointer);
    return pointer;
}

void SdlInputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touch screens also send made-up mouse events; their fingers are handled as touches.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            !mouseDown) {
            // A press beside the screen leaves `mouseDown` false, so the motion and release that
            // follow it are ignored too.
            if (const auto at = fit.ToScreen(MousePixels(event.button.x, event.button.y))) {
                mouseDown = true;
                collector.PointerDown(mousePointer, *at);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
            collector.PointerMove(mousePointer,
                                  fit.ToScreenClamped(MousePixels(event.motion.x, event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            mouseDown) {
            mouseDown = false;
            collector.PointerUp(mousePointer,
                                fit.ToScreenClamped(MousePixels(event.button.x, event.button.y)));
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const auto at = fit.ToScreen(MousePixels(event.wheel.mouseX, event.wheel.mouseY));
        // Turned towards the user (y below 0), the wheel reads on down: the content moves up.
        const float notches =
            event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        if (at && notches != 0.0f) {
            // The sign turns from wheel to scroll direction: one notch towards the user is -1 and
            // reports +wheelStepPixels.
            collector.Wheel(*at, -notches * wheelStepPixels);
        }
        break;
    }
    case SDL_FINGERDOWN:
        // The position is tested before TouchPointer runs, so a finger that lands beside the
        // screen gets no id and stays ignored until it is lifted and pressed again.
        if (const auto at = fit.ToScreen(TouchPixels(event.tfinger.x, event.tfinger.y))) {
            collector.PointerDown(TouchPointer(event.tfinger.touchId, event.tfinger.fingerId, true),
                                  *at);
        }
        break;
    case SDL_FINGERMOTION: {
        InputCollector::PointerId pointer =
            TouchPointer(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (pointer >= 0) {
            collector.PointerMove(
                pointer, fit.ToScreenClamped(TouchPixels(event.tfinger.x, event.tfinger.y)));
        }
        break;
    }
    case SDL_FINGERUP: {
        InputCollector::PointerId pointer =
            TouchPointer(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (pointer >= 0) {
            collector.PointerUp(pointer,
                                fit.ToScreenClamped(TouchPixels(event.tfinger.x, event.tfinger.y)));
            // Erased only after the release is reported, since the id comes from this entry. The
            // next press of the same finger then gets a fresh id.
            touchPointers.erase({event.tfinger.touchId, event.tfinger.fingerId});
        }
        break;
    }
    case SDL_KEYDOWN:
        if (event.key.repeat != 0) {
            break; // a held key is one gesture, not a stream of them
        }
        switch (event.key.keysym.sym) {
        case SDLK_RIGHT:
            collector.Gesture(ReaderGesture::Next);
            break;
        case SDLK_LEFT:
            collector.Gesture(ReaderGesture::Previous);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            collector.Gesture(ReaderGesture::Activate);
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            collector.Gesture(ReaderGesture::Back);
            break;
        default:
            break;
        }
        break;
    case SDL_WINDOWEVENT:
        // The releases may go to another window, so held presses are forgotten here as well as in
        // the collector. Should a late move or release still arrive, it finds no accepted press
        // and is dropped.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            mouseDown = false;
            touchPointers.clear();
            collector.CancelAll();
        }
        break;
    // Needs the same reset as lost focus: local press state and the collector must be cleared
    // together, or a later move would report a pointer that was already cancelled.
    case SDL_APP_WILLENTERBACKGROUND:
        mouseDown = false;
        touchPointers.clear();
        collector.CancelAll();
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        collector.RequestQuit();
        break;
    default:
        break;
    }
}

} // namespace platform
