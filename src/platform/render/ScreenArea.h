// The screen as layout and input see it: its size in pixels and the safe area, read from the
// device service when there is one, else from the surface drawn last.
#pragma once

#include "platform/math/Vec2.h"

namespace platform {

// A part of the screen in pixels, measured like canvas space: origin at the bottom-left corner,
// y upward.
struct ScreenArea {
    Vec2 min;
    Vec2 max;
    Vec2 Size() const { return max - min; }
    bool operator==(const ScreenArea&) const = default;
};

// The size used until anything better is known: the portrait phone the layouts are made for.
inline constexpr Vec2 defaultScreenSize{1080.0f, 1920.0f};

// The device's screen size when a device service is set, else the size of the last surface
// drawn by RenderScene, else defaultScreenSize. Never zero on either side.
Vec2 CurrentScreenSize();
// The device's safe area (inside the screen), else the whole screen.
ScreenArea CurrentSafeArea();

// Drawing reports the surface it draws on; used when no device service is set.
void NoteSurfaceSize(int width, int height);

} // namespace platform
