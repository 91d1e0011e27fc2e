// Turns SDL events into input reports: the left mouse button drags as finger 0, touch-screen
// fingers as further fingers, the mouse wheel as scrolling, arrow keys, Enter and Escape as
// screen-reader gestures, and the window's quit and focus events. Positions are mapped into the
// emulated phone screen the window shows (ScreenFit): a press beside it is no touch, and a drag
// that leaves it stays on its edge.
#pragma once

#include "platform/backend/ScreenFit.h"
#include "platform/input/InputCollector.h"

#include <SDL_events.h>
#include <cstdint>
#include <map>
#include <utility>

namespace platform {

class SdlInputMapper {
public:
    explicit SdlInputMapper(InputCollector& collector) : collector(collector) {}

    // The emulated `screen`, shown fitted into the window's `drawable` pixels. Drawable pixels
    // and window points can differ on high-density screens; mouse positions come in points,
    // touch positions as fractions of the window.
    void SetScreen(ScreenSize screen, ScreenSize drawable, ScreenSize window);

    // Reports what `event` means for the app; events it does not know are ignored.
    void Handle(const SDL_Event& event);

private:
    // Window points and window fractions in drawable pixels.
    Vec2 MousePixels(int x, int y) const;
    Vec2 TouchPixels(float x, float y) const;
    InputCollector::PointerId TouchPointer(SDL_TouchID device, SDL_FingerID finger, bool create);

    InputCollector& collector;
    ScreenSize drawable{1, 1};
    ScreenSize window{1, 1};
    ScreenFit fit;
    bool mouseDown = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, InputCollector::PointerId> touchPointers;
    InputCollector::PointerId nextTouchPointer = 1;
};

} // namespace platform
