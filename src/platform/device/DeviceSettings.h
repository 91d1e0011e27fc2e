// What a desktop run pretends to be: the platform, model, network and screen a phone would
// report. The command line fills it; the window backend keeps the screen part current.
#pragma once

#include "platform/device/NetworkReachability.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/device/ScreenMetrics.h"

#include <optional>
#include <string>

namespace platform {

struct DeviceSettings {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string model = "Desktop";
    // When set, reported instead of what the machine's network interfaces say.
    std::optional<NetworkReachability> reachability;
    PixelSize screenSize{1080, 1920};
    // The whole screen when unset.
    std::optional<PixelRect> safeArea;
};

// The safe area of the settings, always inside the screen.
PixelRect EffectiveSafeArea(const DeviceSettings& settings);

} // namespace platform
