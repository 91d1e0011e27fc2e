// The device of tests: everything it reports is a public field the test sets, and everything
// the app asks of it is recorded.
#pragma once

#include "platform/device/Device.h"
#include "platform/device/DeviceSettings.h"

#include <string>
#include <vector>

namespace platform {

class FakeDevice final : public Device {
public:
    explicit FakeDevice(DeviceSettings settings = {}) : settings(std::move(settings)) {}

    RuntimePlatform Platform() const override { return settings.platform; }
    std::string DeviceModel() const override { return settings.model; }
    // A local area network unless the settings say otherwise.
    NetworkReachability InternetReachability() const override;
    void Vibrate() override { ++vibrations; }
    // Records web addresses in `openedUrls` and everything else in `refusedUrls`.
    OpenUrlStatus OpenUrl(std::string_view url) override;
    void SetKeepScreenAwake(bool awake) override { keepScreenAwake = awake; }
    bool KeepsScreenAwake() const override { return keepScreenAwake; }
    PixelSize ScreenSize() const override { return settings.screenSize; }
    PixelRect SafeArea() const override { return EffectiveSafeArea(settings); }

    DeviceSettings settings;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedUrls;
    bool keepScreenAwake = false;
};

} // namespace platform
