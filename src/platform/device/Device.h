// The device services the app asks for: who it runs on, its network, vibration, opening a web
// page, keeping the screen on, and the screen's size and safe area.
#pragma once

#include "platform/device/NetworkReachability.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/device/ScreenMetrics.h"

#include <string>
#include <string_view>

namespace platform {

enum class OpenUrlStatus {
    Opened,  // handed to the system (or, headless, printed)
    Refused, // not a web address: nothing was started
    Failed,  // a web address, but the system could not open it
};

class Device {
public:
    virtual ~Device() = default;

    virtual RuntimePlatform Platform() const = 0;
    // The platform's model identifier, for example "iPhone8,1".
    virtual std::string DeviceModel() const = 0;
    virtual NetworkReachability InternetReachability() const = 0;
    virtual void Vibrate() = 0;
    // Opens a web page in the system's browser; only http(s) addresses are accepted.
    virtual OpenUrlStatus OpenUrl(std::string_view url) = 0;
    virtual void SetKeepScreenAwake(bool awake) = 0;
    virtual bool KeepsScreenAwake() const = 0;
    virtual PixelSize ScreenSize() const = 0;
    virtual PixelRect SafeArea() const = 0;

    std::string_view PlatformName() const { return platform::PlatformName(Platform()); }
};

} // namespace platform
