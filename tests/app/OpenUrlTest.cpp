/*
 * Checks that an https address reaches the device's list of opened addresses unchanged, while a
 * javascript: address ends up among the refused ones.
 */
#include "app/OpenUrl.h"

#include "platform/core/Scene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenUrlTest, HandsTheAddressToTheDevice) {
    testsupport::AppFixture app;
    app.AddScene("Links",
                 [](platform::Scene& scene) { scene.CreateObject("Links").Attach<OpenUrl>(); });
    app.ShowScene("Links");
    auto& links = *app.Engine().FindComponentInScene<OpenUrl>();
    links.Open("https://example.org/familias");
    links.Open("javascript:alert(1)");
    // Comparing whole lists also shows that neither address landed in both.
    EXPECT_EQ(app.Device().openedUrls, (std::vector<std::string>{"https://example.org/familias"}));
    EXPECT_EQ(app.Device().refusedUrls, (std::vector<std::string>{"javascript:alert(1)"}));
}

} // namespace
