/*
 * Checks on which platforms a notice appears by itself and that its accept button hides it. Each
 * case sets the platform in the device settings before the app is built, shows a scene with a
 * hidden notice and runs one frame. The notice must then be visible on Android and desktop but
 * still hidden on iOS.
 */
#include "app/AlertPopUpBehaviour.h"

#include "platform/core/Scene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct PlatformCase {
    platform::RuntimePlatform platform;
    bool shown;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const PlatformCase& c, std::ostream* out) {
    *out << platform::PlatformName(c.platform);
}

class AlertPopUpBehaviourTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(AlertPopUpBehaviourTest, ShowsTheNoticeOffIosAndClosesIt) {
    platform::DeviceSettings device;
    device.platform = GetParam().platform;
    testsupport::AppFixture app(device);
    platform::Ref<AlertPopUpBehaviour> behaviour;
    app.AddScene("Notice", [&](platform::Scene& scene) {
        platform::SceneObject& notice = scene.CreateObject("Notice");
        // Hidden at first, so that finding it active later proves that the behaviour showed it.
        notice.SetActive(false);
        auto& component = scene.CreateObject("Behaviour").Attach<AlertPopUpBehaviour>();
        component.alertPopup = notice;
        behaviour = component;
    });
    app.ShowScene("Notice");
    app.RunFrames(1);
    EXPECT_EQ(behaviour->alertPopup->ActiveFlag(), GetParam().shown);
    // On iOS the notice is hidden already, so there the press must merely leave it hidden.
    behaviour->AcceptButton();
    EXPECT_FALSE(behaviour->alertPopup->ActiveFlag());
}

INSTANTIATE_TEST_SUITE_P(Platforms, AlertPopUpBehaviourTest,
                         ::testing::Values(PlatformCase{platform::RuntimePlatform::Android, true},
                                           PlatformCase{platform::RuntimePlatform::Desktop, true},
                                           PlatformCase{platform::RuntimePlatform::IPhonePlayer,
                                                        false}));

} // namespace
