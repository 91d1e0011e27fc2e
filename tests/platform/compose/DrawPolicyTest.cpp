// Drawing only when the pixels are read: frames owe their picture until a reader asks for it,
// what is read is the app as it is at that moment, and the frames not drawn still keep the
// layout current as drawing would.
#include "platform/backend/BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/EngineHooks.h"
#include "platform/compose/RenderScene.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/media/ImageDecoding.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "support/TempDirectory.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using backendtest::PixelAt;
using backendtest::Rgba;

class DrawPolicyTest : public testing::Test {
protected:
    void SetUp() override {
        AttachBackend(
            app.Engine(), backend,
            [this](Renderer& renderer) {
                ++draws;
                const float width = static_cast<float>(frames % 4 + 1) * 8.0f;
                renderer.DrawQuad(nullptr,
                                  {Vec2{0, 0}, Vec2{width, 0}, Vec2{width, 32}, Vec2{0, 32}}, {},
                                  Color(1, 1, 1));
            },
            Color(0, 0, 0), [this](Renderer&) { ++undrawnFrames; });
        backend.SetDrawPolicy(DrawPolicy::WhenRead);
    }
    void TearDown() override { DetachBackend(app.Engine(), backend); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frames;
            app.RunFrames(1);
        }
    }
    // How many columns of the first row are white: the width the last state asked for.
    int DrawnWidth(const Texture& shot) {
        return backendtest::CountPixels(shot, 0, 0, shot.width, 1,
                                        [](const Rgba& p) { return p[0] == 255; });
    }

    testsupport::TestApp app;
    OffscreenBackend backend{{32, 32}, backendtest::FontPath()};
    int frames = 0;
    int draws = 0;
    int undrawnFrames = 0;
};

TEST_F(DrawPolicyTest, FramesAreDrawnOnlyWhenRead) {
    RunFrames(5);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(undrawnFrames, 5);

    EXPECT_EQ(DrawnWidth(backend.ReadFrame()), (frames % 4 + 1) * 8);
    EXPECT_EQ(draws, 1);
    // Nothing ran since: the frame drawn is still the app as it is.
    EXPECT_EQ(DrawnWidth(backend.ReadFrame()), (frames % 4 + 1) * 8);
    EXPECT_EQ(draws, 1);

    RunFrames(2);
    backend.DrawOwedFrame();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(DrawnWidth(backend.GetRenderer().ReadPixels()), (frames % 4 + 1) * 8);

    RunFrames(1);
    testsupport::TempDirectory folder;
    backend.SaveScreenshot(folder / "shot.png");
    EXPECT_EQ(DrawnWidth(DecodePng(ReadFile(folder / "shot.png"))), (frames % 4 + 1) * 8);
    EXPECT_EQ(draws, 3);
}

TEST_F(DrawPolicyTest, EveryFrameDrawsEachFrame) {
    backend.SetDrawPolicy(DrawPolicy::EveryFrame);
    RunFrames(3);
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(undrawnFrames, 0);
    EXPECT_EQ(DrawnWidth(backend.ReadFrame()), (frames % 4 + 1) * 8);
    EXPECT_EQ(draws, 3);
}

// A rectangle held in the top-right corner of the screen's canvas moves when the screen grows;
// a component that reads its object's position (not its rectangle) sees the move after the next
// frame whether that frame was drawn or not.
TEST(UndrawnFrameTest, KeepsTheLayoutAsDrawingWould) {
    for (DrawPolicy policy : {DrawPolicy::EveryFrame, DrawPolicy::WhenRead}) {
        testsupport::TestApp app;
        OffscreenBackend backend({100, 200}, backendtest::FontPath());
        NoteSurfaceSize(100, 200);
        AttachBackend(app.Engine(), backend, RenderScene, Color::Black(), LayOutScene);
        backend.SetDrawPolicy(policy);
        SceneObject& canvas = app.Engine().CreateObject("Canvas");
        canvas.Attach<Canvas>();
        SceneObject& corner = app.Engine().CreateObject("Corner", &canvas);
        UiRect& rect = corner.Attach<UiRect>();
        rect.SetAnchors({1, 1}, {1, 1});
        app.RunFrames(1);
        const float before = corner.LocalPosition().x;

        backend.Resize({300, 200});
        app.RunFrames(1);
        const float seen = corner.LocalPosition().x;
        rect.Sync();
        EXPECT_GT(seen, before + 1.0f);
        EXPECT_EQ(seen, corner.LocalPosition().x);
        DetachBackend(app.Engine(), backend);
    }
}

} // namespace
} // namespace platform
