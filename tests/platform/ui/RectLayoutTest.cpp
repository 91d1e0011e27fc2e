/*
 * Checks how UI rectangles turn anchors, offsets, pivot and size into corner positions, and how
 * the canvas scale and the aspect-ratio and safe-area fitters feed into that. Most tests hang
 * rectangles under one root canvas, change a property and read the geometry back at once, without
 * running a frame. Frames are run only where a fitter has to act by itself. The screen comes from
 * a fake device service, which a test can replace midway to change size or safe area.
 */
#include "platform/core/Services.h"
#include "platform/device/FakeDevice.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/UiRect.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// World corners are three-dimensional; z is left out of the comparison.
void ExpectNear(Vec3 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// A root canvas on a 1080 x 1920 screen (scale factor 1), so canvas units are pixels.
class RectLayoutTest : public ::testing::Test {
protected:
    // The canvas members are already attached when this body sets the device, so the tests rely on
    // the canvas reading the screen size later, when its geometry is asked for.
    RectLayoutTest() { SetScreen(1080, 1920); }

    // Installs a whole new fake device instead of altering the current one. Without a safe area
    // argument the setting stays an empty optional.
    void SetScreen(int width, int height, std::optional<PixelRect> safeArea = {}) {
        DeviceSettings settings;
        settings.screenSize = {width, height};
        settings.safeArea = safeArea;
        Services::Set<Device>(std::make_shared<FakeDevice>(settings));
    }

    UiRect& AddRect(SceneObject* parent) {
        return app.Engine().CreateObject("rect", parent).Attach<UiRect>();
    }

    testsupport::TestApp app;
    SceneObject& canvasObject = app.Engine().CreateObject("Canvas");
    Canvas& canvas = canvasObject.Attach<Canvas>();
};

TEST(CanvasScaleTest, MatchesWidthAndHeightByTheMatchValue) {
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    // At match 0.5 the factor is the geometric mean of the width and height ratios; 0 uses the
    // width ratio alone and 1 the height ratio alone. For 540 x 960 both ratios are 0.5, so the
    // factor is 0.5 too.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},
        {{1170, 2532}, 0.5f, 1.195296f}, // sqrt(1170/1080 * 2532/1920)
        {{1536, 2048}, 0.5f, 1.231601f}, // sqrt(1536/1080 * 2048/1920)
        {{1170, 2532}, 0.0f, 1170.0f / 1080.0f},
        {{1170, 2532}, 1.0f, 2532.0f / 1920.0f},
        {{540, 960}, 0.5f, 0.5f},
        {{0, 960}, 0.5f, 1.0f}, // no screen yet: no scaling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, Canvas::defaultReferenceResolution, c.match),
                    c.expected, 1e-4f);
    }
}

TEST_F(RectLayoutTest, RootCanvasCoversTheScreenInCanvasUnits) {
    SetScreen(1170, 2532);
    const float scale = canvas.ScaleFactor();
    EXPECT_NEAR(scale, 1.195296f, 1e-4f);
    // The size is in canvas units, pixels divided by the scale, while the world corners below are
    // in pixels. Corner 0 is the lower left and corner 2 the upper right.
    ExpectNear(canvas.Rect().Size(), Vec2{1170.0f / scale, 2532.0f / scale});
    const auto corners = canvas.Rect().WorldCorners();
    ExpectNear(corners[0], Vec2{0, 0});
    ExpectNear(corners[2], Vec2{1170, 2532});
}

TEST_F(RectLayoutTest, StretchedAnchorsWithOffsetsInsetTheParent) {
    UiRect& rect = AddRect(&canvasObject);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetLowerCornerOffset({10, 20});
    rect.SetUpperCornerOffset({-30, -40});
    // Offsets are measured from the matching anchor corner with y up: 1080 - 10 - 30 = 1040 and
    // 1920 - 20 - 40 = 1860.
    ExpectNear(rect.Size(), Vec2{1040, 1860});
    const auto corners = rect.WorldCorners();
    ExpectNear(corners[0], Vec2{10, 20});
    ExpectNear(corners[2], Vec2{1050, 1880});
    // Screen corners run from the top-left, y down.
    const auto screen = rect.ScreenCorners();
    // Screen y is the height minus world y, so the top edge at 1880 becomes 1920 - 1880 = 40.
    ExpectNear(screen[0], Vec2{10, 40});
    ExpectNear(screen[2], Vec2{1050, 1900});
    // This is the size minus the span between the anchors, hence negative for an inset rectangle:
    // 1040 - 1080 = -40 and 1860 - 1920 = -60.
    ExpectNear(rect.SizeOverAnchors(), Vec2{-40, -60});
}

TEST_F(RectLayoutTest, PivotDecidesWhichPointTheAnchoredPositionPlaces) {
    struct Case {
        Vec2 pivot;
        Vec2 lowerLeft;
    };
    // A new rectangle is anchored at its parent's centre, here (540, 960), and its lower left is
    // that point minus pivot times size. Pivot (1, 1) gives (540 - 100, 960 - 50) = (440, 910).
    const Case cases[] = {
        {{0.5f, 0.5f}, {490, 935}},
        {{0.0f, 0.0f}, {540, 960}},
        {{1.0f, 1.0f}, {440, 910}},
        {{0.0f, 1.0f}, {540, 910}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y);
        UiRect& rect = AddRect(&canvasObject);
        rect.SetSizeOverAnchors({100, 50});
        rect.SetPivot(c.pivot);
        rect.SetPivotOffset({0, 0});
        ExpectNear(rect.WorldCorners()[0], c.lowerLeft);
    }
}

TEST_F(RectLayoutTest, OffsetsAnchoredPositionAndSizeDeltaStayConsistent) {
    UiRect& rect = AddRect(&canvasObject);
    rect.SetPivot({0.25f, 0.75f});
    rect.SetPivotOffset({100, 200});
    rect.SetSizeOverAnchors({80, 40});
    // The lower corner is the pivot offset minus pivot times size: 100 - 0.25 * 80 = 80 and 200 -
    // 0.75 * 40 = 170. Adding the size gives the upper corner.
    ExpectNear(rect.LowerCornerOffset(), Vec2{80, 170});
    ExpectNear(rect.UpperCornerOffset(), Vec2{160, 210});

    // Moving one corner leaves the other where it was.
    rect.SetUpperCornerOffset({200, 260});
    ExpectNear(rect.LowerCornerOffset(), Vec2{80, 170});
    ExpectNear(rect.SizeOverAnchors(), Vec2{120, 90});
    // Resizing by a corner also shifts the pivot point, which keeps its fraction of the new size:
    // 80 + 0.25 * 120 = 110 and 170 + 0.75 * 90 = 237.5.
    ExpectNear(rect.PivotOffset(), Vec2{110, 237.5f});

    rect.SetLowerCornerOffset({0, 0});
    ExpectNear(rect.UpperCornerOffset(), Vec2{200, 260});
    ExpectNear(rect.SizeOverAnchors(), Vec2{200, 260});
}

TEST_F(RectLayoutTest, UpperAnchorAndUpperRightOffsetLowerAPanelUnderAHeader) {
    UiRect& panel = AddRect(&canvasObject);
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetLowerCornerOffset({0, 0});
    panel.SetUpperCornerOffset({-12, 0});
    panel.SetAnchorMax({1, 0.82f});
    // Reading x back keeps the -12 set earlier, so only the vertical offset changes. It now counts
    // from the lowered anchor at 0.82 of the height.
    panel.SetUpperCornerOffset({panel.UpperCornerOffset().x, -18});
    const auto corners = panel.WorldCorners();
    ExpectNear(corners[2], Vec2{1068, 1920 * 0.82f - 18});
    ExpectNear(corners[0], Vec2{0, 0});
}

TEST_F(RectLayoutTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    UiRect& parent = AddRect(&canvasObject);
    parent.SetSizeOverAnchors({200, 100});
    UiRect& child = AddRect(&parent.Object());
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetSizeOverAnchors({20, 10});
    child.SetPivotOffset({-5, -5});
    // The child hangs from the parent's upper right corner, half the parent's size away from the
    // screen centre; its own pivot is that same corner, so the offset of -5 applies directly.
    ExpectNear(child.WorldCorners()[2], Vec2{540 + 100 - 5, 960 + 50 - 5});

    parent.SetSizeOverAnchors({400, 300});
    // Only the parent was touched: the corner moves from (635, 1005) to (735, 1105) while the
    // child's stored offset stays the same.
    ExpectNear(child.WorldCorners()[2], Vec2{540 + 200 - 5, 960 + 150 - 5});
    ExpectNear(child.PivotOffset(), Vec2{-5, -5});
}

TEST_F(RectLayoutTest, MovingTheObjectDirectlyMovesItsAnchoredPosition) {
    UiRect& rect = AddRect(&canvasObject);
    rect.SetPivotOffset({10, 10});
    const Vec3 local = rect.Object().LocalPosition();
    rect.Object().SetLocalPosition(local + Vec3{30, -4, 7});
    // The anchored position follows the object's local position in x and y: 10 + 30 = 40 and 10 -
    // 4 = 6. Depth has no anchored counterpart and must survive unchanged.
    ExpectNear(rect.PivotOffset(), Vec2{40, 6});
    EXPECT_FLOAT_EQ(rect.Object().LocalPosition().z, 7.0f);
}

TEST_F(RectLayoutTest, RotationAndScaleTurnTheRectangleAboutItsPivot) {
    UiRect& rect = AddRect(&canvasObject);
    rect.SetSizeOverAnchors({100, 40});
    rect.Object().SetLocalScale({2, 2, 1});
    auto corners = rect.WorldCorners();
    // Doubled to 200 x 80 about the central pivot, the rectangle reaches 100 to each side and 40
    // up and down.
    ExpectNear(corners[0], Vec2{440, 920});
    ExpectNear(corners[2], Vec2{640, 1000});

    rect.Object().SetLocalScale({1, 1, 1});
    rect.Object().SetLocalEuler({0, 0, 90});
    corners = rect.WorldCorners();
    // A quarter turn stands the 100 x 40 rectangle upright about the centre.
    const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    // After the turn corner 0 is no longer the lower left one, so the extremes are taken over all
    // four corners.
    const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    EXPECT_NEAR(minX, 520, kTolerance);
    EXPECT_NEAR(maxY, 1010, kTolerance);
    // The upright rectangle reaches 50 up and down but only 20 sideways, so 45 is inside
    // vertically and outside horizontally. A hit test that ignored the rotation would give the
    // opposite answers.
    EXPECT_TRUE(rect.ContainsScreenPoint({540, 960 - 45}));
    EXPECT_FALSE(rect.ContainsScreenPoint({540 + 45, 960}));
}

TEST_F(RectLayoutTest, AspectRatioFitterModes) {
    UiRect& parent = AddRect(&canvasObject);
    parent.SetSizeOverAnchors({400, 200});
    struct Case {
        AspectRatioFitter::Mode mode;
        float ratio;
        Vec2 startSize;
        Vec2 expected;
    };
    using Mode = AspectRatioFitter::Mode;
    // The ratio is width over height. Inside the 400 x 200 parent, ratio 1 fits as 200 x 200 and
    // envelops as 400 x 400, while ratio 4 is limited by the width and fits as 400 x 100.
    const Case cases[] = {
        {Mode::WidthControlsHeight, 2.0f, {300, 10}, {300, 150}},
        {Mode::HeightControlsWidth, 0.5f, {10, 120}, {60, 120}},
        {Mode::FitInParent, 1.0f, {10, 10}, {200, 200}},
        {Mode::FitInParent, 4.0f, {10, 10}, {400, 100}},
        {Mode::EnvelopeParent, 1.0f, {10, 10}, {400, 400}},
        {Mode::None, 3.0f, {10, 20}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " ratio " << c.ratio);
        UiRect& rect = AddRect(&parent.Object());
        rect.SetSizeOverAnchors(c.startSize);
        auto& fitter = rect.Object().Attach<AspectRatioFitter>();
        fitter.aspectMode = c.mode;
        fitter.aspectRatio = c.ratio;
        // Applied by hand, so no frame is needed before the size is checked.
        fitter.Apply();
        ExpectNear(rect.Size(), c.expected);
    }
}

TEST_F(RectLayoutTest, AspectRatioFitterIgnoresABadRatioWithOneErrorLine) {
    UiRect& rect = AddRect(&canvasObject);
    rect.SetSizeOverAnchors({100, 50});
    auto& fitter = rect.Object().Attach<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::Mode::WidthControlsHeight;
    fitter.aspectRatio = 0.0f;
    app.RunFrames(3);
    ExpectNear(rect.Size(), Vec2{100, 50});
    // Three frames with the same bad ratio must log one error, not one per frame, and leave the
    // size alone.
    EXPECT_EQ(app.Errors().size(), 1u);
    EXPECT_TRUE(app.HasErrorContaining("ratio"));
    fitter.aspectRatio = 4.0f;
    // A valid ratio takes effect on the next frame, even after the error: 100 / 4 = 25.
    app.RunFrames(1);
    ExpectNear(rect.Size(), Vec2{100, 25});
}

TEST_F(RectLayoutTest, SafeAreaFitterFollowsTheDeviceSafeArea) {
    // The device measures from the top-left: 80 pixels cut at the top, 40 at the bottom.
    SetScreen(1080, 1920, PixelRect{0, 80, 1080, 1800});
    UiRect& panel = AddRect(&canvasObject);
    panel.Object().Attach<SafeAreaFitter>();
    app.RunFrames(1);
    // The anchors are fractions of the screen with y up, so the device rectangle is flipped: the
    // bottom is 1920 - (80 + 1800) = 40 and the top 1920 - 80 = 1840.
    ExpectNear(panel.AnchorMin(), Vec2{0, 40.0f / 1920});
    ExpectNear(panel.AnchorMax(), Vec2{1, 1840.0f / 1920});
    const auto corners = panel.WorldCorners();
    ExpectNear(corners[0], Vec2{0, 40});
    ExpectNear(corners[2], Vec2{1080, 1840});

    // A changed safe area is picked up on the next frame. This one cuts the sides, leaving x from
    // 60 to 60 + 960 = 1020, and the earlier vertical inset must vanish.
    SetScreen(1080, 1920, PixelRect{60, 0, 960, 1920});
    app.RunFrames(1);
    ExpectNear(panel.WorldCorners()[0], Vec2{60, 0});
    ExpectNear(panel.WorldCorners()[2], Vec2{1020, 1920});
}

} // namespace
} // namespace platform
