/*
 * Draws the focus frame into an offscreen 200 x 400 picture and checks single pixels of it. The
 * scene holds one button. DrawFocusFrame is handed no element, so a test first sets the focus, the
 * button's visibility or the reader's switch, and then draws and reads the pixels back.
 */
#include "platform/reader/FocusFrame.h"

#include "ReaderFixture.h"
#include "platform/backend/OffscreenBackend.h"

namespace platform {
namespace {

using Rgb = std::array<int, 3>;

class FocusFrameTest : public readertest::ReaderTest {
protected:
    FocusFrameTest() { AddButton("Accept", "Acepto", 50, 100); } // 50 x 20

    // Draws the frame alone over black.
    Texture Draw() {
        Renderer& renderer = backend.GetRenderer();
        renderer.BeginFrame(Color::Black());
        DrawFocusFrame(renderer, style);
        return renderer.ReadPixels();
    }

    static Rgb At(const Texture& picture, int x, int y) {
        // Four bytes per pixel, rows from the top: x 44, y 110 in a 200-wide picture starts at
        // byte (22000 + 44) * 4 = 88176. The cast comes before the product so that it is made in
        // size_t.
        const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
    }

    OffscreenBackend backend{ScreenSize{200, 400}};
    FocusFrameStyle style{Color::FromBytes(255, 0, 0), 4.0f, 4.0f};
};

TEST_F(FocusFrameTest, FramesTheFocusedElementJustOutsideItsRectangle) {
    reader->SetFocus(canvas->FindChild("Accept"));
    const Texture picture = Draw();
    const Rgb red{255, 0, 0};
    const Rgb black{0, 0, 0};
    // The element spans x 50..100, y 100..120; the line runs 4 to 8 pixels outside it.
    EXPECT_EQ(At(picture, 44, 110), red);   // left side
    EXPECT_EQ(At(picture, 105, 110), red);  // right side
    EXPECT_EQ(At(picture, 75, 94), red);    // top
    EXPECT_EQ(At(picture, 75, 125), red);   // bottom
    EXPECT_EQ(At(picture, 75, 110), black); // the element itself is left alone
    EXPECT_EQ(At(picture, 48, 110), black); // the margin
    EXPECT_EQ(At(picture, 150, 300), black);
}

TEST_F(FocusFrameTest, DrawsNothingWithoutAShownFocusOrWhileTheReaderIsOff) {
    auto blank = [](const Texture& picture) {
        // Looking at the red byte of each pixel is enough, as the frame is pure red on black.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            if (picture.pixels[i] != 0) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(blank(Draw())) << "nothing focused";
    reader->SetFocus(canvas->FindChild("Accept"));
    EXPECT_FALSE(blank(Draw()));
    canvas->FindChild("Accept")->SetActive(false);
    EXPECT_TRUE(blank(Draw())) << "focused element hidden";
    // Shown again, so that being hidden is no longer a reason for a blank picture.
    canvas->FindChild("Accept")->SetActive(true);
    reader->SetEnabled(false, false);
    EXPECT_TRUE(blank(Draw())) << "reader off";
}

} // namespace
} // namespace platform
