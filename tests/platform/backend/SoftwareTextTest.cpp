// Text drawn straight onto the offscreen screen shows what SDL's copy of the tinted picture shows
// (the same renderer with its own drawing turned off): the same pixels covered, the same colours
// within two levels (exactly, where SDL blends with the blitter this machine has), inside the
// same clip. A text wholly outside the clip is laid out but never painted.
#include "BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace platform {
namespace {

using backendtest::CountPixels;
using backendtest::Differences;
using backendtest::PixelAt;
using backendtest::Rgba;

constexpr int screenWidth = 160;
constexpr int screenHeight = 96;
// The components differ from one another, so a backdrop drawn with its channels swapped would not
// look the same.
const Color backdrop(0.1f, 0.5f, 0.3f);

// One text to be drawn twice, once by each way of drawing. `clip` is a screen clip set on the
// renderer and works apart from the style's own `clipToRect`; left empty, the renderer gets no
// clip.
struct Case {
    const char* name;
    const char* text;
    Rect rect;
    TextStyle style;
    std::optional<PixelRect> clip;
};

// GoogleTest finds this function by the argument's type and prints the name when a case fails,
// instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

TextStyle Style(Color colour, TextAlignment alignment = TextAlignment::UpperLeft,
                bool clipToRect = true, int size = 18) {
    TextStyle style;
    style.fontSize = size;
    style.color = colour;
    style.alignment = alignment;
    style.clipToRect = clipToRect;
    return style;
}

const Case cases[] = {
    {"opaque ink",
     "Términos y condiciones del uso",
     {4, 6, 150, 80},
     Style(Color(0.1f, 0.2f, 0.6f)),
     {}},
    {"white", "Acepto", {10, 10, 120, 40}, Style(Color::White(), TextAlignment::MiddleCenter), {}},
    {"see-through ink",
     "Billete de 500 pesos",
     {3.4f, 20.7f, 140, 50},
     Style(Color(0.9f, 0.3f, 0.1f, 0.45f), TextAlignment::UpperRight),
     {}},
    {"cut by the clip",
     "Elementos de seguridad del billete",
     {0, 0, 160, 96},
     Style(Color(0, 0, 0), TextAlignment::UpperLeft, true, 24),
     PixelRect{20, 10, 70, 30}},
    {"over the screen's edges",
     "Hilo de seguridad con microtexto",
     {-37, -9, 260, 60},
     Style(Color(1, 1, 0), TextAlignment::UpperLeft, true, 30),
     {}},
    {"cut by its own rectangle",
     "Marca de agua\ncon el retrato",
     {30.5f, 30, 60, 22},
     Style(Color(0.2f, 0.2f, 0.2f), TextAlignment::LowerLeft, true, 20),
     {}},
    {"reaching past its rectangle",
     "Marca de agua\ncon el retrato",
     {30, 30, 60, 22},
     Style(Color(0.2f, 0.2f, 0.2f), TextAlignment::LowerLeft, false, 20),
     {}},
};

// Draws the case on a backend made for this call alone, so no text cached by the other way of
// drawing can be reused. Passing null takes away the canvas for our own triangles, which leaves
// the drawing to SDL.
Texture Drawn(const Case& c, bool ownDrawing) {
    OffscreenBackend backend({screenWidth, screenHeight}, backendtest::FontPath());
    if (!ownDrawing) {
        backend.Drawing().DrawOwnTrianglesInto(nullptr);
    }
    Renderer& renderer = backend.GetRenderer();
    renderer.BeginFrame(backdrop);
    renderer.SetClipRect(c.clip);
    renderer.DrawText(c.text, c.style, c.rect);
    renderer.SetClipRect(std::nullopt);
    return renderer.ReadPixels();
}

class SoftwareTextTest : public testing::TestWithParam<Case> {};

TEST_P(SoftwareTextTest, ShowsWhatSdlShowsForTheTintedPicture) {
    const Case& c = GetParam();
    const Texture own = Drawn(c, true);
    const Texture sdl = Drawn(c, false);
    // The backdrop as it reads back, taken from the bottom right corner, so its rounding need not
    // be worked out here. A new case must leave that pixel unpainted, or its ink would be taken
    // for the backdrop.
    const Rgba clear = PixelAt(sdl, screenWidth - 1, screenHeight - 1);
    // Two empty pictures would also be equal, so the comparison below means something only when
    // the case has left ink.
    EXPECT_GT(CountPixels(sdl, 0, 0, screenWidth, screenHeight,
                          [&clear](const Rgba& pixel) { return pixel != clear; }),
              20)
        << "the case shows no text";
    EXPECT_EQ(Differences(own, sdl, 2), "");
}

TEST(SoftwareText, ATextOutsideTheClipIsLaidOutButNotPainted) {
    OffscreenBackend backend({screenWidth, screenHeight}, backendtest::FontPath());
    Renderer& renderer = backend.GetRenderer();
    TextRenderer& text = backend.Drawing().Text();
    renderer.BeginFrame(backdrop);
    // The clip covers rows 0 to 39. The first text's rectangle starts at row 50, the second's at
    // row 20, so just the second can show.
    renderer.SetClipRect(PixelRect{0, 0, 160, 40});
    const TextStyle style = Style(Color::White());
    EXPECT_FALSE(renderer.DrawText("Debajo del panel", style, Rect{0, 50, 160, 30}));
    // The refused draw still leaves one entry: the layout had to be made to learn that the text
    // misses the clip.
    EXPECT_EQ(text.CachedTexts(), 1u);
    const std::size_t laidOut = text.CachedBytes();
    EXPECT_TRUE(renderer.DrawText("Debajo del panel", style, Rect{0, 20, 160, 30}));
    // 160 * 4 = 640 bytes is one screen-wide row at four bytes a pixel. Growing by more than that
    // shows that pixels were stored, not merely another small record.
    EXPECT_GT(text.CachedBytes(), laidOut + 160 * 4) << "its picture is made once it shows";
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftwareTextTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and they must differ: "cut by the clip" becomes "cut_by_the_clip".
                             // Two case names that differ just in punctuation would collide.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters because `std::isalnum` is undefined for
                                 // negative values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace platform
