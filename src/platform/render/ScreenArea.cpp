/*
 * Answers how large the screen is and which part of it is safe, asking the device service afresh
 * at each call. The only state is the last usable surface size, the fallback when the device is
 * absent or reports an empty screen. The safe area builds on the screen size, so both share that
 * fallback.
 */
#include "platform/render/ScreenArea.h"

#include "platform/core/Services.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace platform {

namespace {
Vec2 surfaceSize = defaultScreenSize;
}

Vec2 CurrentScreenSize() {
    if (const Device* device = Services::TryGet<Device>()) {
        const PixelSize size = device->ScreenSize();
        if (size.width > 0 && size.height > 0) {
            return {static_cast<float>(size.width), static_cast<float>(size.height)};
        }
    }
    return surfaceSize;
}

ScreenArea CurrentSafeArea() {
    const Vec2 screen = CurrentScreenSize();
    const ScreenArea whole{{0.0f, 0.0f}, screen};
    const Device* device = Services::TryGet<Device>();
    if (!device) {
        return whole;
    }
    // The device measures from the top-left corner; canvas space from the bottom-left.
    const PixelRect safe = device->SafeArea();
    if (safe.width <= 0 || safe.height <= 0) {
        return whole;
    }
    // Each far edge is clamped from its near edge up, so the area may become empty but never
    // inverted. On a 1920 high screen, y 100 and height 1700 give min.y 120 and max.y 1820.
    const float left = std::clamp(static_cast<float>(safe.x), 0.0f, screen.x);
    const float right = std::clamp(static_cast<float>(safe.x + safe.width), left, screen.x);
    const float top = std::clamp(static_cast<float>(safe.y), 0.0f, screen.y);
    const float bottom = std::clamp(static_cast<float>(safe.y + safe.height), top, screen.y);
    return {{left, screen.y - bottom}, {right, screen.y - top}};
}

void NoteSurfaceSize(int width, int height) {
    if (width > 0 && height > 0) {
        surfaceSize = {static_cast<float>(width), static_cast<float>(height)};
    }
}

} // namespace platform
