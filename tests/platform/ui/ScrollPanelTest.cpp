/*
 * Drives the terms screen's scroll panel with scripted drags and wheel turns and checks the offset
 * it ends at. The fixture attaches an offscreen backend to the app, shows the scene and then looks
 * up its panel. Each gesture is queued on the backend's script and needs frames run before its
 * effect can be read. All positions are pixels from the top-left of a 1080 x 1920 screen, and
 * offsets grow as the text moves up.
 */
#include "platform/ui/ScrollPanel.h"

#include "app/ContractButtonScript.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/EngineHooks.h"
#include "platform/compose/RenderScene.h"
#include "platform/ui/UiRect.h"
#include "scenes/ContractSceneScene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

// The terms screen really drawn at the reference size (one canvas unit per pixel), so the text
// is laid out with the shipped font and can be dragged.
class ScrollPanelTest : public ::testing::Test {
protected:
    ScrollPanelTest()
        : backend(platform::ScreenSize{1080, 1920},
                  FAJOVIA_TEST_RESOURCES_DIR "/Fonts/DejaVuSans.ttf") {
        platform::AttachBackend(app.Engine(), backend, platform::RenderScene);
        app.AddScene("ContractScene", BuildContractScene);
        app.ShowScene("ContractScene");
        app.RunFrames(2);
        scroll = app.Engine().FindComponentInScene<ScrollPanel>();
    }
    // The destructor body runs before the members are destroyed, so the engine and the backend
    // both still exist while they are parted.
    ~ScrollPanelTest() override { platform::DetachBackend(app.Engine(), backend); }

    void Drag(platform::Vec2 from, platform::Vec2 to) {
        // The swipe is only queued here. Its movement happens in the frames that follow, and two
        // more run after the script goes idle so the panel has settled before a test reads it.
        backend.Script().Swipe(from, to, 0.2f);
        app.RunUntil([this] { return backend.Script().Idle(); }, 60);
        app.RunFrames(2);
    }

    testsupport::AppFixture app;
    platform::OffscreenBackend backend;
    platform::Ref<ScrollPanel> scroll;
};

TEST_F(ScrollPanelTest, TextTallerThanThePanelCanBeDraggedWithinItsRange) {
    const float panel = platform::EnsureUiRect(scroll->Object()).Height();
    const float text = scroll->content->Height();
    EXPECT_GT(text, panel * 1.5f);
    EXPECT_FLOAT_EQ(scroll->MaxScrollOffset(), text - panel);

    Drag({540, 1200}, {540, 700});
    // 1200 - 700 is 500 pixels of upward travel, which is 500 canvas units at this size.
    EXPECT_NEAR(scroll->ScrollOffset(), 500.0f, 1.0f);
    EXPECT_NEAR(scroll->content->PivotOffset().y, 500.0f, 1.0f);
    // 900 pixels down from an offset of 500 would give -400, so the panel has to stop at 0.
    Drag({540, 600}, {540, 1500});
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
    // Eight swipes of 1300 pixels travel 10400 in all, enough to run into the end of any shorter
    // range.
    for (int i = 0; i < 8; ++i) {
        Drag({540, 1500}, {540, 200});
    }
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), scroll->MaxScrollOffset());
}

TEST_F(ScrollPanelTest, TheWheelScrollsTheTextUnderThePointerOnly) {
    const auto turn = [this](platform::Vec2 at, float notches) {
        backend.Script().Wheel(at, notches * platform::wheelStepPixels);
        app.RunFrames(2);
    };
    turn({540, 900}, 2.0f);
    EXPECT_NEAR(scroll->ScrollOffset(), 2.0f * platform::wheelStepPixels, 1.0f);
    turn({540, 900}, -1.0f);
    EXPECT_NEAR(scroll->ScrollOffset(), platform::wheelStepPixels, 1.0f);
    // The offset is one notch here, so five notches back would reach minus four without the limit.
    turn({540, 900}, -5.0f);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f) << "not above the top";
    turn({200, 1850}, 3.0f); // over the accept button, below the panel
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
    turn({540, 900}, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), scroll->MaxScrollOffset()) << "not past the end";
}

TEST_F(ScrollPanelTest, DragsThatBeginOutsideThePanelDoNotScroll) {
    // The accept button sits below the panel.
    Drag({200, 1850}, {200, 1000});
    EXPECT_FLOAT_EQ(scroll->ScrollOffset(), 0.0f);
}

} // namespace
