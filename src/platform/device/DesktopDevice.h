// The device of a desktop run: identity and screen from the settings, reachability from the
// machine's network interfaces, web pages opened with xdg-open (or printed when headless).
#pragma once

#include "platform/device/ChildProcess.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceSettings.h"

#include <functional>
#include <iosfwd>
#include <vector>

namespace platform {

class DesktopDevice final : public Device {
public:
    // Headless, OpenUrl writes "open: URL" lines to `out` instead of starting a browser.
    explicit DesktopDevice(DeviceSettings settings, bool headless = false);
    DesktopDevice(DeviceSettings settings, bool headless, std::ostream& out);

    RuntimePlatform Platform() const override { return settings.platform; }
    std::string DeviceModel() const override { return settings.model; }
    NetworkReachability InternetReachability() const override;
    // A desktop has no vibration motor: counts the request and calls `onVibrate` (a rumble, for
    // the window backend), writing nothing to the log.
    void Vibrate() override;
    OpenUrlStatus OpenUrl(std::string_view url) override;
    void SetKeepScreenAwake(bool awake) override;
    bool KeepsScreenAwake() const override { return keepScreenAwake; }
    PixelSize ScreenSize() const override { return settings.screenSize; }
    PixelRect SafeArea() const override { return EffectiveSafeArea(settings); }

    // Kept current by the window backend.
    void SetScreenSize(PixelSize size) { settings.screenSize = size; }
    void SetSafeArea(PixelRect area) { settings.safeArea = area; }

    int VibrationCount() const { return vibrations; }

    std::function<void()> onVibrate;
    std::function<void(bool awake)> onKeepScreenAwake;

private:
    DeviceSettings settings;
    bool headless;
    std::ostream& out;
    int vibrations = 0;
    bool keepScreenAwake = false;
    // Browsers started and not yet collected.
    std::vector<ChildProcess> openers;
};

} // namespace platform
