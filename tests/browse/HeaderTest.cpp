// The shared header: its two panels, the touch routing that closes them, the screen reader's
// focus in them, and the canvas helper's safe-area and orientation records.
#include "BrowseTestKit.h"
#include "app/TestTouches.h"
#include "browse/CanvasHelper.h"
#include "browse/HeaderManager.h"
#include "browse/HeaderTouchHandler.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiRect.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

// Covers the header bar and the canvas helper in two families of fixtures. The header tests build
// a screen with a pointer router, a picture and the bar, tap the centres of objects through
// scripted touches, and read which panel is active. A derived fixture repeats the set-up with the
// screen reader installed, where panels are opened through the manager and the focus is followed
// instead. The canvas tests change the device's settings and let frames run, so that CanvasHelper
// notices and raises its events. CanvasHelper keeps static state, which is why each fixture resets
// it before and after a test.
platform::Vec2 Centre(const platform::SceneObject& object) {
    const auto corners = object.FindComponent<platform::UiRect>()->ScreenCorners();
    // The first and third corners are opposite ones, so their mean is the middle of the rectangle.
    return (corners[0] + corners[2]) * 0.5f;
}

class HeaderTest : public testing::Test {
protected:
    HeaderTest() {
        // Listeners and orientation are static and would otherwise carry over from an earlier
        // test.
        CanvasHelper::ResetForTests();
        fx.AddScene("Screen", [this](platform::Scene& scene) {
            scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
            platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
            scenekit::MakeImage(canvas, "Card", scenekit::Place::At({0.5f, 0.3f}, {}, {400, 200}));
            // Filled by the scene's builder, so showing the scene again points header at the new
            // objects.
            header = BuildHeaderBar(scene, {"Pantalla", true});
        });
        fx.AddScene("AgradecimientostScene",
                    [](platform::Scene& scene) { scene.CreateObject("thanks"); });
        fx.ShowScene("Screen");
        fx.RunFrames(1);
    }
    ~HeaderTest() override { CanvasHelper::ResetForTests(); }

    bool Open(platform::SceneObject* panel) { return panel->ActiveFlag(); }
    void Tap(platform::Vec2 where) {
        touches.Script().Tap(where);
        // The tap is only queued; these frames play its press and release and let the handlers
        // answer.
        fx.RunFrames(3);
    }
    void Tap(const platform::SceneObject& object) { Tap(Centre(object)); }

    testsupport::AppFixture fx;
    apptest::TestTouches touches{fx.Engine()};
    HeaderBar header;
};

TEST_F(HeaderTest, ThePanelsStartHiddenAndAtMostOneIsOpen) {
    EXPECT_FALSE(Open(header.panelMainMenu));
    EXPECT_FALSE(Open(header.panelHelpMenu));
    Tap(*header.menuButton);
    EXPECT_TRUE(Open(header.panelMainMenu));
    EXPECT_TRUE(header.panelMainMenu->Child(0).ActiveFlag()); // with its entries
    Tap(*header.helpButton);
    EXPECT_TRUE(Open(header.panelHelpMenu));
    // Opening one panel closes the other, without a touch outside in between.
    EXPECT_FALSE(Open(header.panelMainMenu));
    EXPECT_FALSE(header.panelMainMenu->Child(0).ActiveFlag());
    Tap(*header.helpButton); // the same button closes its panel again
    EXPECT_FALSE(Open(header.panelHelpMenu));
}

TEST_F(HeaderTest, ATouchOutsideThePanelsClosesThem) {
    const struct {
        const char* what;
        platform::Vec2 where;
    } outside[] = {{"an untagged picture", Centre(*fx.Engine().FindActiveObject("Card"))},
                   {"the empty screen", {540, 1000}},
                   {"the header bar", Centre(*fx.Engine().FindActiveObject("Title"))}};
    // Each round opens the panel anew, because the touch of the round before closed it.
    for (const auto& touch : outside) {
        Tap(*header.menuButton);
        // Without an open panel the check after the touch would pass and prove nothing.
        ASSERT_TRUE(Open(header.panelMainMenu)) << touch.what;
        Tap(touch.where);
        EXPECT_FALSE(Open(header.panelMainMenu)) << touch.what;
    }
}

TEST_F(HeaderTest, ATouchOnAnEntryKeepsThePanelForTheEntrysOwnHandler) {
    Tap(*header.menuButton);
    Tap(header.panelMainMenu->Child(1)); // "Agradecimientos"
    // The change of scene shows that the entry received the click, so the routing did not close
    // the panel ahead of it.
    EXPECT_EQ(fx.Engine().ActiveSceneName(), "AgradecimientostScene");
}

TEST_F(HeaderTest, HidePanelsClosesBoth) {
    header.manager->ShowHelpPanel();
    header.manager->HidePanels();
    EXPECT_FALSE(Open(header.panelHelpMenu));
    EXPECT_FALSE(Open(header.panelMainMenu));
}

class HeaderReaderTest : public HeaderTest {
protected:
    HeaderReaderTest() {
        // The base fixture has already shown the screen without a reader. It is shown again after
        // the installation, so that the header starts up with the reader on.
        reader = platform::InstallScreenReader(true);
        fx.ShowScene("Screen");
        fx.RunFrames(1);
    }
    std::shared_ptr<platform::StandardScreenReader> reader;
};

TEST_F(HeaderReaderTest, WithTheReaderOnTheTouchRoutingIsOffAndOpeningMovesTheFocusIn) {
    EXPECT_TRUE(fx.App().HasLogLine("Disabled!! **********"));
    EXPECT_FALSE(header.root->FindComponent<HeaderTouchHandler>()->Enabled());

    header.manager->ShowMainMenuPanel();
    // The focus does not move within the call: it reaches the first entry a frame later.
    EXPECT_NE(reader->FocusedObject(), &header.panelMainMenu->Child(0));
    fx.RunFrames(1);
    EXPECT_EQ(reader->FocusedObject(), &header.panelMainMenu->Child(0));
    EXPECT_EQ(browsetest::Spoken().back(), "Términos y condiciones, botón");

    header.manager->ShowHelpPanel();
    fx.RunFrames(1);
    // The main panel was still open here, and the focus leaves it for the first entry of the help
    // panel.
    EXPECT_EQ(reader->FocusedObject(), &header.panelHelpMenu->Child(0));
    EXPECT_EQ(browsetest::Spoken().back(), "Billetes, botón");
}

class CanvasHelperTest : public testing::Test {
protected:
    CanvasHelperTest() { CanvasHelper::ResetForTests(); }
    ~CanvasHelperTest() override { CanvasHelper::ResetForTests(); }

    CanvasHelper& MakeHelper(const char* name) {
        platform::SceneObject& canvas = scenekit::MakeCanvas(fx.Engine().ActiveScene(), name);
        // Points to the safe area of the canvas made last; a second call replaces it.
        safe = &scenekit::MakeRect(canvas, "SafeArea", scenekit::Place::Fill());
        return canvas.Attach<CanvasHelper>();
    }

    // The lambda is called on the spot, so the app starts with the phone's settings already in
    // place.
    testsupport::AppFixture fx{[] {
        platform::DeviceSettings phone;
        phone.platform = platform::RuntimePlatform::Android;
        return phone;
    }()};
    platform::SceneObject* safe = nullptr;
};

TEST_F(CanvasHelperTest, TurningThePhoneIsReportedOnceAndASafeAreaChangeIsApplied) {
    MakeHelper("First");
    int turns = 0;
    CanvasHelper::onOrientationChange.Add(platform::noOwner, [&turns] { ++turns; });
    fx.RunFrames(2);
    // Frames without a change raise nothing, the first ones included.
    EXPECT_EQ(turns, 0);
    fx.Device().settings.screenSize = {1920, 1080};
    // Several frames pass after the turn, yet the event must come once only.
    fx.RunFrames(3);
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(CanvasHelper::IsLandscape);

    fx.Device().settings.safeArea = platform::PixelRect{96, 0, 1728, 1080};
    fx.RunFrames(1);
    const auto* rect = safe->FindComponent<platform::UiRect>();
    // 96 / 1920 = 0.05 on the left and (96 + 1728) / 1920 = 0.95 on the right; the full height
    // gives 1.
    EXPECT_NEAR(rect->AnchorMin().x, 0.05f, 1e-6);
    EXPECT_NEAR(rect->AnchorMax().x, 0.95f, 1e-6);
    EXPECT_NEAR(rect->AnchorMax().y, 1.0f, 1e-6);
}

TEST_F(CanvasHelperTest, SizesComeFromTheFirstLiveCanvas) {
    // With no canvas alive the size is zero.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), (platform::Vec2{0, 0}));
    CanvasHelper& first = MakeHelper("First");
    // Has to come before the second canvas is made, as that call moves safe to the new one.
    // Anchors from 0.1 to 0.9 leave 0.8 of 1920, which is 1536.
    safe->FindComponent<platform::UiRect>()->SetAnchors({0, 0.1f}, {1, 0.9f});
    MakeHelper("Second");
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), (platform::Vec2{1080, 1920}));
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 1920 * 0.8f, 1e-3);
    first.Object().Destroy();
    fx.RunFrames(1);
    // With the first canvas gone the second answers, and its safe area fills the whole canvas.
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), (platform::Vec2{1080, 1920}));
}

TEST_F(CanvasHelperTest, OnTheDesktopAResizeIsAResolutionChange) {
    // Set before the helper exists, so that it starts as on a desktop, where the same kind of
    // change raises the resolution event.
    fx.Device().settings.platform = platform::RuntimePlatform::Desktop;
    MakeHelper("Only");
    int resized = 0;
    CanvasHelper::onResolutionChange.Add(platform::noOwner, [&resized] { ++resized; });
    fx.Device().settings.screenSize = {1200, 900};
    fx.RunFrames(2);
    EXPECT_EQ(resized, 1);
    EXPECT_TRUE(CanvasHelper::IsLandscape);
}

} // namespace
