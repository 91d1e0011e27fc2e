/*
 * Checks text at two levels: what reaches the pixels when a renderer draws it, and what the text
 * renderer answers when asked directly. The drawing tests clear an offscreen picture to black,
 * draw, read it back and count inked pixels, so they compare places and amounts of ink, not glyph
 * shapes. The direct tests need a font but no surface; they compare line counts and measured sizes
 * with one another, which keeps exact font metrics out of the expectations. The last ones cover
 * the cache with its byte budget and a font file that cannot be opened.
 */
#include "platform/backend/TextRenderer.h"

#include "BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

using backendtest::CountPixels;
using backendtest::Rgba;

// Works against a black backdrop: a faint glyph edge counts as ink, but text drawn in black would
// go unseen.
bool Inked(const Rgba& p) {
    return p[0] > 0 || p[1] > 0 || p[2] > 0;
}

// Text pixels in a 400 x 200 black picture, inside and outside a rectangle.
class TextDrawingTest : public testing::Test {
protected:
    // Clears the picture first, so the ink in the result comes from this text alone, even when a
    // test draws several times.
    Texture Draw(std::string_view text, const TextStyle& style, const Rect& rect) {
        renderer.BeginFrame(Color::Black());
        renderer.DrawText(text, style, rect);
        return renderer.ReadPixels();
    }

    // The casts cut off fractions, so the rectangles passed here should have whole coordinates for
    // the count to match them.
    static int InkInside(const Texture& shot, const Rect& r) {
        return CountPixels(shot, static_cast<int>(r.x), static_cast<int>(r.y),
                           static_cast<int>(r.x + r.width), static_cast<int>(r.y + r.height),
                           Inked);
    }
    static int InkOutside(const Texture& shot, const Rect& r) {
        return CountPixels(shot, 0, 0, shot.width, shot.height, Inked) - InkInside(shot, r);
    }

    // The backend must stay declared before the reference, since members are initialised in this
    // order and the renderer is fetched from it.
    OffscreenBackend backend{{400, 200}, backendtest::FontPath()};
    Renderer& renderer = backend.GetRenderer();
};

TEST_F(TextDrawingTest, TextLandsInsideItsRectangleOnly) {
    const Rect rect{40, 30, 200, 60};
    TextStyle style;
    style.fontSize = 28;
    style.color = Color(1, 1, 0);
    Texture shot = Draw("¿Billete válido?", style, rect);
    EXPECT_GT(InkInside(shot, rect), 100);
    EXPECT_EQ(InkOutside(shot, rect), 0);
    // Full-strength text shows its colour.
    EXPECT_GT(CountPixels(shot, 0, 0, 400, 200,
                          [](const Rgba& p) { return p[0] == 255 && p[1] == 255 && p[2] == 0; }),
              10);
}

TEST_F(TextDrawingTest, TextLongerThanItsRectangleIsCut) {
    const Rect rect{10, 10, 120, 40};
    TextStyle style;
    style.fontSize = 20;
    // The text is too long either way: wrapped, its lines run past the bottom; unwrapped, its one
    // line runs past the right side. Both overflows must be cut.
    for (bool wrap : {true, false}) {
        style.wrap = wrap;
        Texture shot =
            Draw("El billete de cien pesos tiene un colibrí y una mariposa", style, rect);
        EXPECT_GT(InkInside(shot, rect), 50);
        EXPECT_EQ(InkOutside(shot, rect), 0) << "wrap " << wrap;
    }
    // `wrap` is still false from the loop's last round, so the single line now runs out of the
    // rectangle's right side and leaves ink there.
    style.clipToRect = false;
    EXPECT_GT(InkOutside(Draw("El billete de cien pesos tiene un colibrí", style, rect), rect), 0);
}

TEST_F(TextDrawingTest, AlignmentPlacesTheTextInTheRectangle) {
    const Rect rect{0, 0, 400, 200};
    TextStyle style;
    style.fontSize = 24;
    struct Case {
        TextAlignment alignment;
        Rect region; // where all of the ink must be
    };
    // The regions are half as wide and half as high as the rectangle, so "Hola" must lie wholly in
    // the top left quarter, the middle or the bottom right quarter. Ink elsewhere means a wrong
    // alignment.
    for (const Case& c : {Case{TextAlignment::UpperLeft, {0, 0, 200, 100}},
                          Case{TextAlignment::MiddleCenter, {100, 50, 200, 100}},
                          Case{TextAlignment::LowerRight, {200, 100, 200, 100}}}) {
        style.alignment = c.alignment;
        Texture shot = Draw("Hola", style, rect);
        EXPECT_GT(InkInside(shot, c.region), 20) << static_cast<int>(c.alignment);
        EXPECT_EQ(InkOutside(shot, c.region), 0) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextDrawingTest, ColourAlphaMakesTextTranslucent) {
    TextStyle style;
    style.fontSize = 40;
    style.color = Color(1, 0, 0, 0.5f);
    Texture shot = Draw("Ñ", style, {0, 0, 400, 200});
    int brightest = 0;
    // Steps over four bytes a pixel and looks at red, the one channel this ink has. The maximum
    // finds a pixel the glyph covers fully, as its smoothed edges are dimmer: half of 255 over
    // black is about 128.
    for (std::size_t i = 0; i < shot.pixels.size(); i += 4) {
        brightest = std::max<int>(brightest, shot.pixels[i]);
    }
    EXPECT_NEAR(brightest, 128, 3);
}

TEST_F(TextDrawingTest, CornersOfAnUprightRectangleDrawLikeTheRectangle) {
    TextStyle style;
    style.fontSize = 22;
    style.alignment = TextAlignment::MiddleCenter;
    Texture byRect = Draw("Reverso", style, {50, 20, 300, 100});
    renderer.BeginFrame(Color::Black());
    // The corners go around from the top left: 50 + 300 = 350 on the right and 20 + 100 = 120 at
    // the bottom. The pixels must match exactly, so an upright quad may not be resampled
    // differently from a rectangle.
    renderer.DrawText("Reverso", style,
                      QuadCorners{Vec2{50, 20}, Vec2{350, 20}, Vec2{350, 120}, Vec2{50, 120}});
    EXPECT_EQ(renderer.ReadPixels().pixels, byRect.pixels);
}

TEST_F(TextDrawingTest, TextAtAnyFractionalPlaceIsDrawn) {
    // Layouts scaled to a screen put texts at fractional pixels; rounding the glyphs to whole
    // pixels must never make the renderer refuse the quad.
    testsupport::LogCapture log;
    TextStyle style;
    style.fontSize = 31;
    int refused = 0;
    // The steps walk through many fractions of a pixel in x and y. The rectangle ends at x = 76.63
    // + 301.3 = 377.93 at the furthest, inside the 400 pixel surface, so a false result cannot
    // mean that the text was off the surface.
    for (int step = 0; step < 200; ++step) {
        const float x = 3.0f + 0.37f * static_cast<float>(step);
        const float y = 5.0f + 0.13f * static_cast<float>(step % 50);
        for (TextAlignment alignment : {TextAlignment::MiddleCenter, TextAlignment::UpperLeft}) {
            style.alignment = alignment;
            renderer.BeginFrame(Color::Black());
            if (!renderer.DrawText("23 Sep 2021", style, Rect{x, y, 301.3f, 57.7f})) {
                ++refused;
            }
        }
    }
    EXPECT_EQ(refused, 0);
    // The message is evaluated just when the check fails, so `front` is never called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(TextDrawingTest, SaysWhetherAnyOfTheTextReachedTheSurface) {
    TextStyle style;
    style.fontSize = 24;
    renderer.BeginFrame(Color::Black());
    EXPECT_TRUE(renderer.DrawText("Hola", style, Rect{10, 10, 200, 40}));
    EXPECT_FALSE(renderer.DrawText("", style, Rect{10, 10, 200, 40}));
    EXPECT_FALSE(renderer.DrawText("Hola", style, Rect{500, 10, 200, 40})) << "off the surface";
    // This clip stays set for the rest of the test and covers rows 100 to 199. A rectangle over
    // rows 10 to 49 misses it, while one starting at row 90 reaches into it.
    renderer.SetClipRect(PixelRect{0, 100, 400, 100});
    EXPECT_FALSE(renderer.DrawText("Hola", style, Rect{10, 10, 200, 40})) << "clipped away";
    EXPECT_TRUE(renderer.DrawText("Hola", style, Rect{10, 90, 200, 40})) << "partly inside";
    style.color = Color(1, 1, 1, 0);
    // Row 120 lies inside the clip, so the zero alpha alone accounts for the false result.
    EXPECT_FALSE(renderer.DrawText("Hola", style, Rect{10, 120, 200, 40})) << "transparent";
}

class TextRendererTest : public testing::Test {
protected:
    TextRenderer text{backendtest::FontPath()};
};

TEST_F(TextRendererTest, WrappingMakesMoreLinesWithinTheWidth) {
    const std::string paragraph = "Acerca el billete a la cámara y muévelo despacio";
    // A width of 0 means no limit, so without line breaks in the text there is one line.
    EXPECT_EQ(text.Lines(paragraph, 24, false, 0.0f).size(), 1u);
    std::vector<std::string> wrapped = text.Lines(paragraph, 24, false, 150.0f);
    EXPECT_GE(wrapped.size(), 3u);
    Vec2 one = text.Measure(paragraph, 24, false, 1.0f, 0.0f);
    Vec2 several = text.Measure(paragraph, 24, false, 1.0f, 150.0f);
    EXPECT_LE(several.x, 150.0f);
    // Three or more lines should be about three times as high as one; 2.5 leaves room for the
    // space between lines. The last check makes sure the text really was too wide for 150.
    EXPECT_GT(several.y, one.y * 2.5f);
    EXPECT_GT(one.x, 150.0f);
}

TEST_F(TextRendererTest, MeasureFollowsSizeWeightBreaksAndSpacing) {
    Vec2 small = text.Measure("Anverso", 16, false, 1.0f, 0.0f);
    Vec2 large = text.Measure("Anverso", 32, false, 1.0f, 0.0f);
    Vec2 bold = text.Measure("Anverso", 32, true, 1.0f, 0.0f);
    EXPECT_GT(small.x, 0.0f);
    // Doubling the size should double the width, with a tolerance for rounding of the glyphs'
    // widths.
    EXPECT_NEAR(large.x / small.x, 2.0f, 0.2f);
    EXPECT_GT(bold.x, large.x);

    Vec2 oneLine = text.Measure("uno", 20, false, 1.0f, 0.0f);
    Vec2 twoLines = text.Measure("uno\ndos", 20, false, 1.0f, 0.0f);
    Vec2 spaced = text.Measure("uno\ndos", 20, false, 2.0f, 0.0f);
    // Taking away one line's height leaves the distance between lines. Spacing scales that
    // distance and not the height of the line itself: if two lines are 24 apart, a spacing of 2
    // adds 48 to a single line's height.
    float lineDistance = twoLines.y - oneLine.y;
    EXPECT_GT(lineDistance, 15.0f);
    EXPECT_NEAR(spaced.y - oneLine.y, 2.0f * lineDistance, 1.0f);
}

TEST_F(TextRendererTest, SpanishLettersAreOneGlyphEach) {
    // Read as single bytes, "ñ" would be two glyphs and about twice as wide.
    for (auto [accented, plain] : {std::pair{"ñ", "n"}, std::pair{"á", "a"}, std::pair{"é", "e"},
                                   std::pair{"í", "i"}, std::pair{"ó", "o"}, std::pair{"ú", "u"},
                                   std::pair{"ü", "u"}, std::pair{"¿", "?"}, std::pair{"¡", "!"}}) {
        float a = text.Measure(accented, 30, false, 1.0f, 0.0f).x;
        float p = text.Measure(plain, 30, false, 1.0f, 0.0f).x;
        EXPECT_NEAR(a, p, 3.0f) << accented;
    }
    // The tilde adds ink.
    auto ink = [this](const char* s) {
        // Adds up the alpha bytes, every fourth from index 3, as a measure of how much the glyph
        // covers. It reads through `texture`, so it needs a text that really renders.
        TextRenderer::Rendered r = text.Render(s, 40, false, 1.0f, 0.0f, HorizontalAlignment::Left);
        int sum = 0;
        for (std::size_t i = 3; i < r.texture->pixels.size(); i += 4) {
            sum += r.texture->pixels[i];
        }
        return sum;
    };
    EXPECT_GT(ink("ñ"), ink("n"));
}

TEST_F(TextRendererTest, RenderedTextsAreCachedAndEvictedPastTheBudget) {
    TextRenderer::Rendered first =
        text.Render("Hola", 20, false, 1.0f, 0.0f, HorizontalAlignment::Left);
    TextRenderer::Rendered again =
        text.Render("Hola", 20, false, 1.0f, 0.0f, HorizontalAlignment::Left);
    ASSERT_TRUE(first.texture);
    // Compares which texture is held, not its pixels: the second request must get the stored one.
    // Below, a size of 21 instead of 20 must get another.
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(first.lineCount, 1);
    EXPECT_NE(text.Render("Hola", 21, false, 1.0f, 0.0f, HorizontalAlignment::Left).texture,
              first.texture);

    // A budget of 64 KiB, small enough for the hundred texts below to overrun it.
    TextRenderer small(backendtest::FontPath(), {}, 64 * 1024);
    for (int i = 0; i < 100; ++i) {
        small.Render("Texto número " + std::to_string(i), 30, false, 1.0f, 0.0f,
                     HorizontalAlignment::Left);
        // Checked after each new text, so room must be made during the call itself and not at some
        // later time.
        EXPECT_LE(small.CachedBytes(), 64u * 1024u);
    }
    // Fewer entries than texts rendered proves that some were dropped.
    EXPECT_LT(small.CachedTexts(), 100u);
    // An evicted text is made again when asked for.
    EXPECT_TRUE(
        small.Render("Texto número 0", 30, false, 1.0f, 0.0f, HorizontalAlignment::Left).texture);
}

TEST(TextRendererMissingFontTest, MissingFontIsReportedOnceAndDrawsNothing) {
    // Starts listening before the text renderer exists, so an error logged while it is constructed
    // is caught too.
    testsupport::LogCapture log;
    TextRenderer text("/nonexistent/NoFont.ttf");
    EXPECT_EQ(text.Measure("Hola", 20, false, 1.0f, 0.0f).x, 0.0f);
    EXPECT_FALSE(text.Render("Hola", 20, false, 1.0f, 0.0f, HorizontalAlignment::Left).texture);
    // Another text, and in bold: neither may cause a second report. Measuring and both renderings
    // together must leave a single error, and it must name the font file.
    EXPECT_FALSE(text.Render("Adiós", 20, true, 1.0f, 0.0f, HorizontalAlignment::Left).texture);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("NoFont.ttf"), std::string::npos);
}

} // namespace
} // namespace platform
