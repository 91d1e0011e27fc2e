/*
 * Draws small canvases offscreen and reads single pixels back to check where each kind of graphic
 * paints and in what colour. Tests build objects under the fixture's canvas, take one shot with
 * the rig and compare samples just inside and just outside the expected edges. Layout is measured
 * from the bottom-left while the picture is stored from the top-left, so samples go through a
 * helper that flips the row. The text tests also need the font file and stop at once if it is
 * absent.
 */
#include "OffscreenRig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using uitest::OffscreenRig;
using uitest::Rgba;

// A 200 x 100 screen under a canvas made for that size, so canvas units are pixels.
class UiDrawingTest : public ::testing::Test {
protected:
    // Screen and reference size must stay equal, or the pixel positions in the tests no longer
    // match their canvas units.
    UiDrawingTest() : rig(200, 100) { canvas.referenceResolution = {200, 100}; }

    // An image with anchors at the canvas's lower-left, lower-left pivot: x, y, w, h in pixels
    // from the canvas's lower-left corner.
    Image& AddImage(SceneObject& parent, float x, float y, float w, float h, Color color) {
        SceneObject& object = rig.Create("image", &parent);
        UiRect& rect = object.Attach<UiRect>();
        // With both anchors on one point the rectangle does not stretch with its parent, so the
        // size over the anchors is simply its width and height.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetPivotOffset({x, y});
        rect.SetSizeOverAnchors({w, h});
        Image& image = object.Attach<Image>();
        image.color = color;
        return image;
    }

    // Pixels are read from the top-left; layouts above are placed from the bottom-left.
    Rgba At(const Texture& shot, int x, int yFromBottom) {
        // In a shot 100 pixels high, row 11 from the bottom is stored row 100 - 1 - 11 = 88.
        return OffscreenRig::PixelAt(shot, x, shot.height - 1 - yFromBottom);
    }

    // The rig must be declared first, because the two members below are initialised from it in
    // declaration order.
    OffscreenRig rig;
    SceneObject& canvasObject = rig.Create("Canvas");
    Canvas& canvas = canvasObject.Attach<Canvas>();
};

TEST_F(UiDrawingTest, ImageFillsItsRectangleOnly) {
    AddImage(canvasObject, 20, 10, 40, 30, Color(1, 0, 0));
    const Texture shot = rig.Shot();
    // The image covers x 20 to 60 and y 10 to 40. The samples keep a pixel or two away from each
    // edge, so rounding at the border cannot decide the result.
    EXPECT_EQ(At(shot, 21, 11), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(shot, 58, 38), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(shot, 18, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 62, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 40, 42), (Rgba{0, 0, 0, 255}));
}

TEST_F(UiDrawingTest, SpriteIsDrawnWithItsColourAndPreservedAspect) {
    Image& image = AddImage(canvasObject, 0, 0, 100, 100, Color(1, 1, 1));
    image.sprite = Sprite::FromTexture(uitest::SolidTexture(4, 2, {0, 255, 0, 255}));
    image.color = Color(1, 1, 1, 1);
    image.preserveAspect = true;
    const Texture shot = rig.Shot();
    // A 2:1 picture in a 100-unit square: 50 units tall, centred.
    EXPECT_EQ(At(shot, 50, 50), (Rgba{0, 255, 0, 255}));
    // The drawn band runs from 25 to 75, so 27 is just inside it while 20 and 80 fall in the empty
    // strips.
    EXPECT_EQ(At(shot, 50, 27), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(shot, 50, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 50, 80), (Rgba{0, 0, 0, 255}));
}

TEST_F(UiDrawingTest, AlphaOfColourAndGroupsMultiply) {
    AddImage(canvasObject, 0, 0, 50, 50, Color(1, 1, 1, 0.5f));
    SceneObject& group = rig.Create("group", &canvasObject);
    UiRect& groupRect = EnsureUiRect(group);
    // The group is stretched over the whole canvas, so the child placed in it is still measured
    // from the canvas's lower-left corner.
    groupRect.SetAnchors({0, 0}, {1, 1});
    groupRect.SetSizeOverAnchors({0, 0});
    group.Attach<UiGroup>().alpha = 0.5f;
    AddImage(group, 100, 0, 50, 50, Color(1, 1, 1, 0.5f));
    const Texture shot = rig.Shot();
    // Over black, white at alpha 0.5 gives about 128. Inside the group it is 0.5 * 0.5 = 0.25,
    // about 64. The tolerance of 2 absorbs rounding.
    EXPECT_NEAR(At(shot, 25, 25)[0], 128, 2);
    EXPECT_NEAR(At(shot, 125, 25)[0], 64, 2);
}

TEST_F(UiDrawingTest, LaterSiblingsDrawOnTopAndInactiveOnesNotAtAll) {
    AddImage(canvasObject, 0, 0, 60, 60, Color(1, 0, 0));
    AddImage(canvasObject, 30, 30, 60, 60, Color(0, 0, 1));
    Image& hidden = AddImage(canvasObject, 0, 0, 100, 100, Color(0, 1, 0));
    hidden.Object().SetActive(false);
    Image& disabled = AddImage(canvasObject, 0, 0, 100, 100, Color(1, 1, 0));
    disabled.SetEnabled(false);
    const Texture shot = rig.Shot();
    // Red alone covers (10, 10), and red and blue overlap at (45, 45), where the later one wins.
    // Only the hidden and the disabled image reach (95, 95), so black there proves that neither
    // was drawn.
    EXPECT_EQ(At(shot, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(shot, 45, 45), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(shot, 95, 95), (Rgba{0, 0, 0, 255}));
}

TEST_F(UiDrawingTest, CanvasesDrawInSortOrderAfterEarlierOnes) {
    SceneObject& front = rig.Create("front canvas");
    front.Attach<Canvas>().sortOrder = 5;
    front.FindComponent<Canvas>()->referenceResolution = {200, 100};
    AddImage(front, 0, 0, 50, 50, Color(0, 1, 0));
    canvas.sortOrder = 1;
    // The red image is added after the green one at the same place, so green can only show if the
    // canvases' order outranks the order in which images were added.
    AddImage(canvasObject, 0, 0, 50, 50, Color(1, 0, 0));
    const Texture shot = rig.Shot();
    EXPECT_EQ(At(shot, 25, 25), (Rgba{0, 255, 0, 255}));
}

TEST_F(UiDrawingTest, RectMaskClipsWhatLiesBelowIt) {
    // The masking image is fully transparent, so it paints nothing itself and only its rectangle,
    // x 50 to 100, matters.
    SceneObject& mask = AddImage(canvasObject, 50, 0, 50, 100, Color(0, 0, 0, 0)).Object();
    mask.Attach<RectMask>();
    // Offset by -50 from the mask, the child spans x 0 to 200 of the canvas. Without clipping, the
    // samples at 40 and 110 would be white.
    AddImage(mask, -50, 0, 200, 100, Color(1, 1, 1));
    const Texture shot = rig.Shot();
    EXPECT_EQ(At(shot, 75, 50), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(shot, 40, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 110, 50), (Rgba{0, 0, 0, 255}));
}

TEST_F(UiDrawingTest, RawImageShowsThePartOfItsTextureNamedByItsRectangle) {
    auto texture = uitest::SolidTexture(2, 1, {255, 0, 0, 255});
    // Each pixel takes four bytes, so the right pixel starts at index 4. Its red goes to 0 and its
    // blue, at index 6, to 255, while its alpha stays 255.
    texture->pixels[4] = 0; // right pixel blue
    texture->pixels[6] = 255;
    SceneObject& object = AddImage(canvasObject, 0, 0, 100, 100, Color()).Object();
    // The helper is used for its rectangle only. Its image is switched off so that it cannot paint
    // over or under the raw image.
    object.FindComponent<Image>()->SetEnabled(false);
    RawImage& raw = object.Attach<RawImage>();
    raw.texture = texture;
    // Starting at 0.5 with width 0.5 selects the right half of the texture. Both samples are blue
    // because that half is spread over the whole rectangle.
    raw.uvRect = {0.5f, 0.0f, 0.5f, 1.0f};
    const Texture shot = rig.Shot();
    EXPECT_EQ(At(shot, 10, 50), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(shot, 90, 50), (Rgba{0, 0, 255, 255}));
}

TEST_F(UiDrawingTest, TextIsSetInsideItsRectangle) {
    ASSERT_TRUE(std::filesystem::exists(uitest::TestFontPath())) << "build fajovia_assets first";
    SceneObject& object = rig.Create("text", &canvasObject);
    UiRect& rect = object.Attach<UiRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetPivotOffset({120, 10});
    rect.SetSizeOverAnchors({70, 40});
    Text& text = object.Attach<Text>();
    text.text = "Hola";
    text.fontSize = 20;
    text.color = Color(1, 1, 1);
    text.alignment = TextAlignment::MiddleCenter;
    const Texture shot = rig.Shot();
    // Counts the pixels brighter than half in a box whose upper bounds are excluded, in
    // coordinates from the bottom-left.
    const auto lit = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += At(shot, x, y)[0] > 128 ? 1 : 0;
            }
        }
        return count;
    };
    // The exact letter shapes are left open: some 40 bright pixels inside are enough, and the
    // areas to the left and above, starting two pixels off the rectangle, must hold none.
    EXPECT_GT(lit(120, 10, 190, 50), 40);
    EXPECT_EQ(lit(0, 0, 118, 100), 0);
    EXPECT_EQ(lit(120, 52, 200, 100), 0);
}

TEST_F(UiDrawingTest, TextScalesWithTheCanvas) {
    ASSERT_TRUE(std::filesystem::exists(uitest::TestFontPath()));
    SceneObject& object = rig.Create("text", &canvasObject);
    object.Attach<UiRect>().SetSizeOverAnchors({100, 50});
    Text& text = object.Attach<Text>();
    text.fontSize = 20;
    text.text = "x";
    EXPECT_EQ(text.PixelFontSize(rig.backend.GetRenderer()), 20);
    canvas.referenceResolution = {100, 50}; // the screen is twice the reference
    // The scale is 200 / 100 = 2, so a font size of 20 becomes 40 pixels. The change takes effect
    // without a frame being drawn.
    EXPECT_EQ(text.PixelFontSize(rig.backend.GetRenderer()), 40);
}

TEST_F(UiDrawingTest, BestFitShrinksTheTextUntilItFits) {
    ASSERT_TRUE(std::filesystem::exists(uitest::TestFontPath()));
    SceneObject& object = rig.Create("text", &canvasObject);
    object.Attach<UiRect>().SetSizeOverAnchors({60, 20});
    Text& text = object.Attach<Text>();
    text.text = "Una frase larga";
    text.wrap = false;
    text.bestFit = true;
    text.bestFitMinSize = 4;
    text.bestFitMaxSize = 60;
    Renderer& renderer = rig.backend.GetRenderer();
    const int size = text.PixelFontSize(renderer);
    TextStyle style;
    style.wrap = false;
    style.fontSize = size;
    // The size found must fit and the next one up must not, which together make it the largest
    // that fits. Both checks allow the same half pixel over the width of 60.
    EXPECT_LE(renderer.MeasureText(text.text, style, 60).x, 60.5f);
    style.fontSize = size + 1;
    EXPECT_GT(renderer.MeasureText(text.text, style, 60).x, 60.5f);
}

TEST_F(UiDrawingTest, PolylineOutlinesARectangleWithClosedCorners) {
    SceneObject& object = AddImage(canvasObject, 20, 20, 100, 50, Color()).Object();
    object.FindComponent<Image>()->SetEnabled(false);
    Polyline& outline = object.Attach<Polyline>();
    // The first point is repeated at the end, since the last side is drawn only if the list
    // returns to the start.
    outline.points = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    outline.lineWidth = 4;
    outline.material = std::make_shared<Material>();
    outline.material->color = Color(0, 1, 0);
    const Texture shot = rig.Shot();
    const Rgba green{0, 255, 0, 255};
    EXPECT_EQ(At(shot, 70, 20), green);  // lower edge
    EXPECT_EQ(At(shot, 120, 45), green); // right edge
    EXPECT_EQ(At(shot, 19, 69), green);  // a corner, closed by the square ends
    EXPECT_EQ(At(shot, 70, 45), (Rgba{0, 0, 0, 255}));
    // The lower edge is 4 wide and centred on y 20, so it ends at 22 and row 25 is already clear.
    EXPECT_EQ(At(shot, 70, 25), (Rgba{0, 0, 0, 255}));
}

} // namespace
} // namespace platform
