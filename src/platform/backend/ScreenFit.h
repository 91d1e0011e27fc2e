// Where the emulated phone screen lies in the window: as large as fits, centred, the rest of the
// window left black. The window draws the screen there and maps mouse positions back through it,
// so every pixel rule of the app (drag and swipe thresholds, sizes) means what it means on a phone.
#pragma once

#include "platform/input/Input.h"
#include "platform/math/Vec2.h"

namespace platform {

struct ScreenFit {
    // The screen's top-left corner in output pixels, and output pixels per screen pixel.
    Vec2 origin;
    float scale = 1.0f;
    ScreenSize screen{1, 1};

    // A point of the output in screen pixels; none when it lies beside the screen.
    std::optional<Vec2> ToScreen(Vec2 output) const;
    // The same, but a point beside the screen goes to the nearest point of its edge.
    Vec2 ToScreenClamped(Vec2 output) const;
};

// The fit of a `screen` into an output of `output` pixels.
ScreenFit FitScreen(ScreenSize screen, ScreenSize output);

} // namespace platform
