/*
 * Covers the values a device reports and the text forms they are parsed from. Platform and
 * reachability names must survive a round trip, and sizes and rectangles are parsed strictly, with
 * nullopt for malformed text. DesktopDevice starts from a DeviceSettings, which can then be
 * changed through its setters, and passes vibration and screen-awake requests to optional hooks.
 * FakeDevice exposes its settings and counters directly, so a test can alter them after
 * construction.
 */
#include "platform/device/DeviceSettings.h"

#include "platform/device/DesktopDevice.h"
#include "platform/device/FakeDevice.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace platform {
namespace {

TEST(RuntimePlatformTest, NamesReadBack) {
    for (RuntimePlatform platform :
         {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::Desktop}) {
        EXPECT_EQ(ParseRuntimePlatform(PlatformName(platform)), platform);
    }
    // Besides the names PlatformName produces, the parser takes iOS as an alias and ignores case.
    // Unknown and empty names give nullopt, not a default platform.
    EXPECT_EQ(ParseRuntimePlatform("iOS"), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ParseRuntimePlatform("ANDROID"), RuntimePlatform::Android);
    EXPECT_EQ(ParseRuntimePlatform("windows"), std::nullopt);
    EXPECT_EQ(ParseRuntimePlatform(""), std::nullopt);
}

TEST(NetworkReachabilityTest, NamesReadBack) {
    for (NetworkReachability reachability :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        EXPECT_EQ(ParseReachability(ReachabilityName(reachability)), reachability);
    }
    EXPECT_EQ(ParseReachability("ReachableViaCarrierDataNetwork"),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(ParseReachability("wifi"), std::nullopt);
    EXPECT_FALSE(IsReachable(NetworkReachability::NotReachable));
    EXPECT_TRUE(IsReachable(NetworkReachability::ReachableViaCarrierDataNetwork));
}

TEST(NetworkReachabilityTest, OnlyAnUpNonLoopbackInterfaceWithAnAddressCounts) {
    using S = NetworkInterfaceState;
    struct Case {
        // Judging by the cases below, the three flags are, in order: up, loopback, has an address.
        std::vector<S> interfaces;
        NetworkReachability expected;
    };
    // An interface counts when it is up, is not loopback and has an address; each failing case
    // breaks one of these. The last case shows that one good interface is enough even when a
    // loopback stands before it.
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{S{true, true, true}}, NetworkReachability::NotReachable},   // loopback only
        {{S{false, false, true}}, NetworkReachability::NotReachable}, // down
        {{S{true, false, false}}, NetworkReachability::NotReachable}, // no address
        {{S{true, true, true}, S{true, false, true}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReachabilityFromInterfaces(c.interfaces), c.expected)
            << c.interfaces.size() << " interfaces";
    }
}

TEST(DesktopDeviceTest, SettingsOverrideWhatTheMachineSays) {
    DeviceSettings settings;
    settings.platform = RuntimePlatform::IPhonePlayer;
    settings.model = "iPad4,7";
    settings.reachability = NetworkReachability::NotReachable;
    // The second argument selects headless mode.
    DesktopDevice device(settings, true);
    EXPECT_EQ(device.Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(device.PlatformName(), "IPhonePlayer");
    EXPECT_EQ(device.DeviceModel(), "iPad4,7");
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::NotReachable);
}

TEST(DesktopDeviceTest, VibrationAndScreenAwakeReachTheirHooksWithoutLogging) {
    testsupport::LogCapture log;
    DesktopDevice device({}, true);
    int rumbles = 0;
    std::vector<bool> awake;
    device.onVibrate = [&] { ++rumbles; };
    // Keeps each value passed, so the comparison below also proves that one request causes exactly
    // one call.
    device.onKeepScreenAwake = [&](bool on) { awake.push_back(on); };
    device.Vibrate();
    device.Vibrate();
    device.SetKeepScreenAwake(true);
    EXPECT_EQ(device.VibrationCount(), 2);
    EXPECT_EQ(rumbles, 2);
    EXPECT_EQ(awake, std::vector<bool>{true});
    EXPECT_TRUE(device.KeepsScreenAwake());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST(DesktopDeviceTest, WindowBackendUpdatesTheScreen) {
    DesktopDevice device({}, true);
    device.SetScreenSize({720, 1280});
    EXPECT_EQ(device.ScreenSize(), (PixelSize{720, 1280}));
    // No safe area has been set yet, so it follows the new screen size and starts at the origin.
    EXPECT_EQ(device.SafeArea(), (PixelRect{0, 0, 720, 1280}));
    device.SetSafeArea({0, 40, 720, 1200});
    EXPECT_EQ(device.SafeArea(), (PixelRect{0, 40, 720, 1200}));
}

TEST(DeviceSettingsTest, SafeAreaIsTheWholeScreenUnlessSetAndNeverLeavesIt) {
    DeviceSettings settings;
    settings.screenSize = {1080, 2340};
    EXPECT_EQ(EffectiveSafeArea(settings), (PixelRect{0, 0, 1080, 2340}));
    settings.safeArea = PixelRect{0, 80, 1080, 2200};
    EXPECT_EQ(EffectiveSafeArea(settings), (PixelRect{0, 80, 1080, 2200}));
    // The rectangle is clipped to the 1080 by 2340 screen: from x 100 there are 980 pixels left of
    // the 2000 asked for, and from y 2000 there are 340 left of 1000.
    settings.safeArea = PixelRect{100, 2000, 2000, 1000};
    EXPECT_EQ(EffectiveSafeArea(settings), (PixelRect{100, 2000, 980, 340}));
    // A rectangle wholly off the screen collapses to zero size at the far corner instead of
    // getting a negative width or height.
    settings.safeArea = PixelRect{5000, 5000, 10, 10};
    EXPECT_EQ(EffectiveSafeArea(settings), (PixelRect{1080, 2340, 0, 0}));
}

TEST(ScreenMetricsTest, ParsesSizesAndRectangles) {
    EXPECT_EQ(ParsePixelSize("1080x1920"), (PixelSize{1080, 1920}));
    // Both numbers must be plain digits above zero with nothing around them: signs, spaces,
    // letters and a third part all reject the whole text.
    for (const char* bad : {"", "1080", "1080x", "x1920", "0x1920", "1080x-1", "1080x1920x3",
                            "1080 x1920", "10a0x1920", "+1080x1920"}) {
        EXPECT_EQ(ParsePixelSize(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParsePixelRect("0,80,1080,1760"), (PixelRect{0, 80, 1080, 1760}));
    // Exactly four fields are needed. The origin may be 0 but not negative, a width of 0 is
    // refused, and an empty field or a trailing comma is an error and not read as 0.
    for (const char* bad : {"", "0,80,1080", "0,80,1080,1760,1", "-1,0,10,10", "0,0,0,10",
                            "0,,10,10", "0,0,10,10,"}) {
        EXPECT_EQ(ParsePixelRect(bad), std::nullopt) << bad;
    }
}

TEST(FakeDeviceTest, ReportsItsSettingsAndRecordsRequests) {
    FakeDevice device;
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The fake reads its settings when asked, so changes made after construction show up in the
    // answers below.
    device.settings.model = "iPhone8,1";
    device.settings.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    device.Vibrate();
    device.SetKeepScreenAwake(true);
    EXPECT_EQ(device.DeviceModel(), "iPhone8,1");
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(device.vibrations, 1);
    EXPECT_TRUE(device.KeepsScreenAwake());
}

} // namespace
} // namespace platform
