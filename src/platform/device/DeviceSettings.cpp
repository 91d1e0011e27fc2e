/*
 * Falls back to the whole screen when no safe area is set, and clamps the result either way.
 */
#include "platform/device/DeviceSettings.h"

namespace platform {

PixelRect EffectiveSafeArea(const DeviceSettings& settings) {
    const PixelRect whole{0, 0, settings.screenSize.width, settings.screenSize.height};
    return ClampToScreen(settings.safeArea.value_or(whole), settings.screenSize);
}

} // namespace platform
