/*
 * Draws a four-pixel outline offscreen and checks its pixels, its drawn state and its response to
 * a new material or new points. The line shows nothing until it has been drawn once, and after
 * that later changes to its points appear in the next shot without drawing again. Points are
 * relative to the lower-left corner of the line's rectangle, while samples are read from the
 * canvas's bottom-left.
 */
#include "platform/ui/VectorLine.h"

#include "OffscreenRig.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using uitest::OffscreenRig;
using uitest::Rgba;

constexpr Rgba black{0, 0, 0, 255};

// A 200 x 100 screen with a canvas of that size; the outline's rectangle is 100 x 50 with its
// lower-left corner at (50, 25), and its points trace that rectangle.
class VectorLineTest : public ::testing::Test {
protected:
    VectorLineTest() : rig(200, 100) {
        canvas.referenceResolution = {200, 100};
        UiRect& rect = object.Attach<UiRect>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetPivotOffset({50, 25});
        rect.SetSizeOverAnchors({100, 50});
        line.lineWidth = 4;
        line.color = Color(1, 0, 0);
        line.SetPoints({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}});
    }

    Rgba At(const Texture& shot, int x, int yFromBottom) {
        return OffscreenRig::PixelAt(shot, x, shot.height - 1 - yFromBottom);
    }

    // Declaration order matters: the rig makes the canvas, and the outline object needs the canvas
    // as its parent.
    OffscreenRig rig;
    SceneObject& canvasObject = rig.Create("Canvas");
    Canvas& canvas = canvasObject.Attach<Canvas>();
    SceneObject& object = rig.Create("Outline", &canvasObject);
    VectorLine& line = object.Attach<VectorLine>();
};

TEST_F(VectorLineTest, NothingShowsUntilDrawn) {
    EXPECT_FALSE(line.IsDrawn());
    const Texture before = rig.Shot();
    EXPECT_EQ(At(before, 100, 25), black);
    EXPECT_EQ(At(before, 50, 50), black);
    line.Draw();
    EXPECT_TRUE(line.IsDrawn());
    const Texture after = rig.Shot();
    EXPECT_EQ(At(after, 100, 25), (Rgba{255, 0, 0, 255}));
}

TEST_F(VectorLineTest, OutlinesTheRectangleAndLeavesItsInsideAlone) {
    line.Draw();
    const Texture shot = rig.Shot();
    const Rgba red{255, 0, 0, 255};
    // The four sides, a closed corner, and points inside and outside.
    EXPECT_EQ(At(shot, 100, 25), red);
    // The upper side is centred on y 75 and covers 73 to 77. Likewise the right side covers x 148
    // to 152.
    EXPECT_EQ(At(shot, 100, 74), red);
    EXPECT_EQ(At(shot, 50, 50), red);
    EXPECT_EQ(At(shot, 149, 50), red);
    // This pixel lies left of and below the corner point (50, 25), beyond the ends of both sides,
    // so it is red only if the corner is filled.
    EXPECT_EQ(At(shot, 49, 24), red);
    EXPECT_EQ(At(shot, 100, 50), black);
    EXPECT_EQ(At(shot, 20, 50), black);
    EXPECT_EQ(At(shot, 100, 90), black);
}

TEST_F(VectorLineTest, TheMaterialTintsTheLineAndNewPointsShowAtOnce) {
    auto material = std::make_shared<Material>("Outline");
    material->color = Color(0, 1, 0);
    // Line and material colours multiply, so the line is made white to let the green through. Left
    // red, it would come out black.
    line.color = Color::White();
    line.SetMaterial(material);
    line.Draw();
    EXPECT_EQ(line.GetMaterial(), material);
    EXPECT_EQ(At(rig.Shot(), 100, 25), (Rgba{0, 255, 0, 255}));

    line.SetPoints({{0, 25}, {100, 25}});
    ASSERT_EQ(line.Points().size(), 2u);
    const Texture shot = rig.Shot();
    EXPECT_EQ(At(shot, 100, 25), black);
    // A point height of 25 plus the rectangle's offset of 25 puts the line at y 50, and the old
    // lower side at 25 is gone.
    EXPECT_EQ(At(shot, 100, 50), (Rgba{0, 255, 0, 255}));
}

} // namespace
} // namespace platform
