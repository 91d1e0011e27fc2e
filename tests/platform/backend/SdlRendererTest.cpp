/*
 * Draws through the renderer of an OffscreenBackend, reads the surface back with ReadPixels and
 * compares single pixels with the colours the geometry, tint, blending or projection should give.
 * A test first calls BeginFrame, which clears the surface and also drops the clip, then draws,
 * then reads; several tests draw and read again within one frame, so later draws land on what is
 * already there. Small pictures with known texels make a wrong mapping visible as a wrong colour.
 * The last tests cover the backend itself: resizing it under a living renderer, and saving what
 * was drawn as a PNG.
 */
#include "BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/io/Files.h"
#include "platform/media/ImageDecoding.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace platform {
namespace {

using backendtest::MakePicture;
using backendtest::PixelAt;
using backendtest::Rgba;

// Compares the four channels one by one, alpha included, and fails at the first that is off by
// more than the tolerance. A tolerance of 0 demands an exact match; with 8, {247, 8, 0, 255} still
// counts as red.
MATCHER_P2(NearColour, expected, tolerance, "") {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(arg[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

// Corners run clockwise from the top-left with y growing downwards. DrawQuad pins the picture's
// corners to them in this order, so another order would turn or mirror what the tests expect.
QuadCorners Box(float x0, float y0, float x1, float y1) {
    return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
}

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba black{0, 0, 0, 255};

// Four texels: red, green above blue, white (clockwise from the top-left).
Texture Quadrants() {
    // Row 0 is the top one. No two texels share a colour, so a flipped, turned or transposed
    // picture cannot pass for the right one.
    return MakePicture(2, 2, [](int x, int y) {
        return y == 0 ? (x == 0 ? red : green) : (x == 0 ? white : blue);
    });
}

// GoogleTest builds a new fixture for each test, so no clip, pixel or uploaded texture carries
// over from one test to the next.
class SdlRendererTest : public testing::Test {
protected:
    // Must stay declared before the renderer reference, which is bound from it; members are
    // initialised in order of declaration.
    OffscreenBackend backend{{64, 64}, backendtest::FontPath()};
    Renderer& renderer = backend.GetRenderer();
};

TEST_F(SdlRendererTest, ColouredQuadCoversItsPixelsOnly) {
    renderer.BeginFrame(Color::Black());
    renderer.DrawQuad(nullptr, Box(10, 10, 30, 30), {}, Color(1, 0, 0));
    Texture shot = renderer.ReadPixels();
    ASSERT_EQ(shot.width, 64);
    ASSERT_EQ(shot.height, 64);
    EXPECT_THAT(PixelAt(shot, 20, 20), NearColour(red, 0));
    // Pixel 10 is the first one inside, with its centre at 10.5, so the left and top edges are
    // tested exactly; 31 lies just past the right edge at 30.
    EXPECT_THAT(PixelAt(shot, 10, 10), NearColour(red, 0));
    EXPECT_THAT(PixelAt(shot, 5, 5), NearColour(black, 0));
    EXPECT_THAT(PixelAt(shot, 31, 20), NearColour(black, 0));
    EXPECT_THAT(PixelAt(shot, 20, 40), NearColour(black, 0));
}

// Each texel covers a 32 by 32 quarter of the surface. The probes at 16 and 48 sit in the middle
// of the quarters, as far as possible from the borders where colours mix.
TEST_F(SdlRendererTest, TexturedQuadShowsEachTexelWhereItBelongs) {
    Texture picture = Quadrants();
    renderer.BeginFrame(Color::Black());
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    Texture shot = renderer.ReadPixels();
    // Smooth sampling mixes in a little of the neighbours.
    EXPECT_THAT(PixelAt(shot, 16, 16), NearColour(red, 8));
    EXPECT_THAT(PixelAt(shot, 48, 16), NearColour(green, 8));
    EXPECT_THAT(PixelAt(shot, 48, 48), NearColour(blue, 8));
    EXPECT_THAT(PixelAt(shot, 16, 48), NearColour(white, 8));
}

TEST_F(SdlRendererTest, UvRectAndColourChooseAndTintThePicture) {
    Texture picture = Quadrants();
    renderer.BeginFrame(Color::Black());
    // The right column only, halved in brightness.
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {0.5f, 0.0f, 0.5f, 1.0f},
                      Color(0.5f, 0.5f, 0.5f, 1.0f));
    Texture shot = renderer.ReadPixels();
    // The tint multiplies each channel: 255 * 0.5 = 127.5, and the tolerance takes up the
    // rounding. The extra parentheses keep the EXPECT_THAT macro from splitting its arguments at
    // the commas inside the braces.
    EXPECT_THAT(PixelAt(shot, 16, 16), NearColour((Rgba{0, 128, 0, 255}), 3));
    EXPECT_THAT(PixelAt(shot, 48, 48), NearColour((Rgba{0, 0, 128, 255}), 3));
}

// Covers both sources of alpha, the draw colour on the left half and the texel on the right.
// Colours are not multiplied by alpha beforehand; the blend does that.
TEST_F(SdlRendererTest, TranslucentDrawingBlendsOverWhatIsThere) {
    Texture halfSeen = MakePicture(1, 1, [](int, int) { return Rgba{0, 255, 0, 64}; });
    renderer.BeginFrame(Color(1, 0, 0));
    renderer.DrawQuad(nullptr, Box(0, 0, 32, 64), {}, Color(0, 0, 1, 0.5f));
    renderer.DrawQuad(&halfSeen, Box(32, 0, 64, 64), {}, Color::White());
    Texture shot = renderer.ReadPixels();
    // Half of blue over half of the red background: 255 * 0.5 in each, about 128.
    EXPECT_THAT(PixelAt(shot, 16, 32), NearColour((Rgba{128, 0, 128, 255}), 3));
    // Alpha 64 is 64 / 255, about 0.25: green gives 255 * 0.25 = 64 and the red below keeps 255 *
    // 0.75 = 191. The result stays opaque.
    EXPECT_THAT(PixelAt(shot, 48, 32), NearColour((Rgba{191, 64, 0, 255}), 3));
}

TEST_F(SdlRendererTest, ClipRectKeepsDrawingInsideUntilTheNextFrame) {
    renderer.BeginFrame(Color::Black());
    renderer.SetClipRect(PixelRect{0, 0, 32, 64});
    EXPECT_EQ(renderer.ClipRect(), (PixelRect{0, 0, 32, 64}));
    renderer.DrawQuad(nullptr, Box(0, 0, 64, 64), {}, Color(0, 1, 0));
    Texture clipped = renderer.ReadPixels();
    // The quad covers the whole surface, so only the clip can keep pixel 48 black.
    EXPECT_THAT(PixelAt(clipped, 16, 32), NearColour(green, 0));
    EXPECT_THAT(PixelAt(clipped, 48, 32), NearColour(black, 0));

    renderer.SetClipRect(PixelRect{0, 0, 0, 0}); // empty: nothing gets through
    // Pixel 16 was inside the previous clip. Were an empty rectangle taken to mean no clipping, it
    // would turn red here.
    renderer.DrawQuad(nullptr, Box(0, 0, 64, 64), {}, Color(1, 0, 0));
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 16, 32), NearColour(green, 0));

    renderer.BeginFrame(Color::Black());
    // No clip is an empty optional, which differs from a clip of zero size.
    EXPECT_FALSE(renderer.ClipRect().has_value());
    renderer.DrawQuad(nullptr, Box(0, 0, 64, 64), {}, Color(0, 1, 0));
    // Column 48 was cut off before the new frame; green here shows that drawing, and not just the
    // query, is free of the old clip.
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 48, 32), NearColour(green, 0));
}

TEST_F(SdlRendererTest, ChangedTextureIsSentAgainOnlyWhenItsVersionMoves) {
    Texture picture = MakePicture(4, 4, [](int, int) { return red; });
    renderer.BeginFrame(Color::Black());
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 32, 32), NearColour(red, 0));

    // Writing to the pixels directly leaves the version alone, so the renderer cannot notice it.
    std::fill(picture.pixels.begin(), picture.pixels.end(), 255); // white, version unchanged
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    // Still red: the renderer reuses the copy it took at the first draw. Code that edits pixels
    // must call MarkChanged, or the old picture stays on screen.
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 32, 32), NearColour(red, 0));

    picture.MarkChanged();
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 32, 32), NearColour(white, 0));

    // A new size in the same texture is sent too.
    Texture bigger = MakePicture(8, 2, [](int, int) { return blue; });
    // 8 by 2 has as many texels as 4 by 4, so the byte count stays at 64. Only the width and
    // height tell the renderer that its copy no longer fits.
    picture.width = bigger.width;
    picture.height = bigger.height;
    picture.pixels = bigger.pixels;
    picture.MarkChanged();
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 32, 32), NearColour(blue, 0));
}

// Each renderer needs its own copy of the texture, and the end of one must not take away the
// other's. The inner scope sets that order: both draw the picture, then the other backend is
// destroyed while the picture and the fixture's renderer live on.
TEST_F(SdlRendererTest, OneTextureDrawsOnTwoRenderersAndOutlivesOne) {
    Texture picture = Quadrants();
    {
        OffscreenBackend other({32, 32}, backendtest::FontPath());
        other.GetRenderer().BeginFrame(Color::Black());
        other.GetRenderer().DrawQuad(&picture, Box(0, 0, 32, 32), {}, Color::White());
        EXPECT_THAT(PixelAt(other.GetRenderer().ReadPixels(), 8, 8), NearColour(red, 16));
        renderer.BeginFrame(Color::Black());
        renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    }
    // Same version as before, so this draw relies on what this renderer kept from inside the
    // scope.
    renderer.DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 48, 48), NearColour(blue, 8));
}

TEST_F(SdlRendererTest, UndrawableInputIsReportedAndSkipped) {
    // Has to exist before the first draw, so that the errors logged by the draws below end up in
    // it.
    testsupport::LogCapture log;
    Texture empty;
    empty.name = "vacía";
    Texture shortPixels = MakePicture(4, 4, [](int, int) { return red; });
    // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes; with 10 left, reading it by its stated size
    // would run past the end of the vector.
    shortPixels.pixels.resize(10);
    renderer.BeginFrame(Color::Black());
    renderer.DrawQuad(&empty, Box(0, 0, 64, 64), {}, Color::White());
    renderer.DrawQuad(&empty, Box(0, 0, 64, 64), {}, Color::White()); // reported once
    renderer.DrawQuad(&shortPixels, Box(0, 0, 64, 64), {}, Color::White());
    // Covers pixel (10, 10), so that pixel would be white if the call were drawn in spite of its
    // bad index.
    const Vertex triangle[3] = {
        {{0, 0}, Color::White(), {}}, {{64, 0}, Color::White(), {}}, {{0, 64}, Color::White(), {}}};
    // Only 0 to 2 are valid for three vertices. One bad index drops the call.
    const int badIndices[3] = {0, 1, 5};
    renderer.DrawTriangles(nullptr, triangle, badIndices);
    EXPECT_THAT(PixelAt(renderer.ReadPixels(), 10, 10), NearColour(black, 0));
    // One error each for the empty texture, the short pixels and the bad index, although the empty
    // texture was drawn twice. The assertion stops the test before errors[0] is read from an empty
    // list.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("vacía"), std::string::npos);
}

// Four vertices make one triangle and a remainder of one, which is dropped. The triangle fills the
// half where x + y is below 64; (60, 60) lies in the other half and would be lit if the vertices
// were taken as a strip.
TEST_F(SdlRendererTest, TrianglesWithoutIndicesAreTakenThreeByThree) {
    const Color g(0, 1, 0);
    const Vertex vertices[4] = {
        {{0, 0}, g, {}}, {{64, 0}, g, {}}, {{0, 64}, g, {}}, {{64, 64}, Color(1, 0, 0), {}}};
    renderer.BeginFrame(Color::Black());
    renderer.DrawTriangles(nullptr, vertices);
    Texture shot = renderer.ReadPixels();
    EXPECT_THAT(PixelAt(shot, 10, 10), NearColour(green, 0));
    EXPECT_THAT(PixelAt(shot, 60, 60), NearColour(black, 0));
}

// Geometry far beyond the surface (a size read from a catalogue, say) must neither crash the
// rasteriser nor change what shows on the surface.
struct FarGeometryCase {
    // Also becomes the end of the test's name, so it must be unique in the suite and made of
    // letters, digits and underscores.
    const char* name;
    QuadCorners corners;
    // Whether the quad covers the surface (else nothing of it shows).
    bool covers;
};

// Printed by name, so that the test's name does not carry raw bytes.
void PrintTo(const FarGeometryCase& c, std::ostream* out) {
    *out << c.name;
}

class FarGeometryTest : public SdlRendererTest,
                        public testing::WithParamInterface<FarGeometryCase> {};

TEST_P(FarGeometryTest, DrawsOnlyWhatShows) {
    // A plain colour shows exactly where the quad is; a picture shows some of its texels (the
    // software renderer picks texels by whole texel numbers, too coarse to say which when one
    // texel is larger than the surface; the cut itself keeps the mapping, see TriangleClipTest).
    Texture picture = MakePicture(2, 2, [](int, int) { return green; });
    // The cast gives both list elements the type Texture*; a bare nullptr would keep the list's
    // type from being deduced.
    for (Texture* texture : {static_cast<Texture*>(nullptr), &picture}) {
        renderer.BeginFrame(Color::Black());
        renderer.DrawQuad(texture, GetParam().corners, {},
                          texture ? Color::White() : Color(1, 0, 0));
        const Texture shot = renderer.ReadPixels();
        const Rgba shown = !GetParam().covers ? black : texture ? green : red;
        // Two opposite corners and the middle, so that a quad cut too short at either end is
        // noticed.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{32, 32}, std::pair{63, 63}}) {
            EXPECT_THAT(PixelAt(shot, x, y), NearColour(shown, 8))
                << (texture ? "picture " : "colour ") << x << ", " << y;
        }
    }
}

constexpr float far = 100000.0f;
// A float cannot hold 2147483647 and rounds it to 2147483648, one more than the largest 32-bit
// int, so converting it without a range check would overflow. Adding 64 below changes nothing, as
// floats are 256 apart from there on.
constexpr float intLimit = 2147483647.0f;

INSTANTIATE_TEST_SUITE_P(
    Sizes, FarGeometryTest,
    testing::Values(
        FarGeometryCase{"hugeAroundTheSurface", Box(32 - far, 32 - far, 32 + far, 32 + far), true},
        FarGeometryCase{"intLimitsAroundTheSurface",
                        Box(-intLimit, -intLimit, intLimit + 64, intLimit + 64), true},
        FarGeometryCase{"hugeFromTheOrigin", Box(0, 0, 2 * far, 2 * far), true},
        FarGeometryCase{"hugeNegative", Box(-2 * far, -2 * far, 64, 64), true},
        FarGeometryCase{
            "turned", {Vec2{32, -far}, Vec2{far, 32}, Vec2{32, far}, Vec2{-far, 32}}, true},
        FarGeometryCase{"farAway", Box(far, far, 2 * far, 2 * far), false},
        FarGeometryCase{"atTheIntLimits", Box(intLimit, intLimit, intLimit, intLimit), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlRendererLargePictureTest, AScreenWideSlightlyTurnedPictureShowsItsTexels) {
    // A note picture followed by the camera, wider than a phone screen and turned a little:
    // SDL's software rasteriser read outside the picture for such triangles (and crashed).
    OffscreenBackend backend({1080, 1920}, backendtest::FontPath());
    Renderer& renderer = backend.GetRenderer();
    // Red grows with x and green with y, one step per 8 texels.
    Texture ramp = MakePicture(1560, 846, [](int x, int y) {
        // x / 8 reaches at most 194 and y / 4 at most 211, so the remainder never wraps and a
        // colour belongs to one block of 8 by 4 texels.
        return Rgba{x / 8 % 256, y / 4 % 256, 0, 255};
    });
    // Both side edges lie outside the 1080 pixel wide surface, so the triangles have to be cut on
    // the left and on the right.
    const Vertex vertices[4] = {{{-163.87f, 578.36f}, Color::White(), {0, 0}},
                                {{1243.58f, 578.25f}, Color::White(), {1, 0}},
                                {{1243.93f, 1341.49f}, Color::White(), {1, 1}},
                                {{-163.94f, 1341.90f}, Color::White(), {0, 1}}};
    renderer.BeginFrame(Color::Black());
    renderer.DrawTriangles(&ramp, vertices, std::vector<int>{0, 1, 3, 0, 3, 2});
    const Texture shot = renderer.ReadPixels();
    // Where a texel shows follows from the quad: x = -163.9 + 1407.5 u, y = 578.3 + 763.3 v.
    for (const auto& [x, y] : {std::pair{540, 960}, std::pair{10, 600}, std::pair{1070, 1330}}) {
        // Turns the mapping round, leaving out the slight turn. For (540, 960), u = 703.9 / 1407.5
        // = 0.50, which is texel 780 and red 780 / 8 = 97; v = 381.7 / 763.3 = 0.50 gives texel
        // 423 and green 105.
        const float u = (static_cast<float>(x) + 163.9f) / 1407.5f;
        const float v = (static_cast<float>(y) - 578.3f) / 763.3f;
        const Rgba seen = PixelAt(shot, x, y);
        EXPECT_NEAR(seen[0], static_cast<int>(u * 1560) / 8 % 256, 3) << x << ", " << y;
        EXPECT_NEAR(seen[1], static_cast<int>(v * 846) / 4 % 256, 3) << x << ", " << y;
    }
    // Above the quad, whose top edge is near y = 578.
    EXPECT_THAT(PixelAt(shot, 540, 500), NearColour(black, 0));
}

TEST(SdlRendererProjectionTest, LeaningQuadShowsTheTextureCentreAtItsCentre) {
    OffscreenBackend backend({400, 400}, backendtest::FontPath());
    Renderer& renderer = backend.GetRenderer();
    // Red grows with x and green with y, 4 per texel.
    Texture ramp = MakePicture(64, 64, [](int x, int y) { return Rgba{x * 4, y * 4, 0, 255}; });
    Mat4 projection = Mat4::Perspective(60.0f, 1.0f, 0.1f, 100.0f);
    // The top edge is at depth 6 and the bottom edge at depth 2. The corners average to (0, 0, 4),
    // the point that must show the middle of the texture.
    QuadCorners3 leaning{Vec3{-1, 1, 6}, Vec3{1, 1, 6}, Vec3{1, -1, 2}, Vec3{-1, -1, 2}};
    renderer.BeginFrame(Color::Black());
    renderer.DrawProjectedQuad(&ramp, leaning, projection, {}, Color::White(), 0.1f);
    Texture shot = renderer.ReadPixels();

    Vec4 centre = projection * Vec4(Vec3{0, 0, 4}, 1.0f);
    // Dividing by w gives -1 to 1, which is scaled to 0 to 400 pixels. The row is subtracted
    // because y points up in the projection and down on the surface: y = 0 gives 200 and y = 1
    // gives 0.
    int x = static_cast<int>((centre.x / centre.w * 0.5f + 0.5f) * 400.0f);
    int y = static_cast<int>((0.5f - centre.y / centre.w * 0.5f) * 400.0f);
    Rgba seen = PixelAt(shot, x, y);
    // Texel 32 of 64 in both directions; two plain triangles would show a texel far nearer
    // the top.
    EXPECT_NEAR(seen[0], 128, 10);
    EXPECT_NEAR(seen[1], 128, 10);
    // The far edge is narrower on screen than the near one.
    auto rowWidth = [&shot](int row) {
        // The background is black, so a pixel with some red or green belongs to the quad.
        return backendtest::CountPixels(shot, 0, row, 400, row + 1,
                                        [](const Rgba& p) { return p[0] + p[1] > 0; });
    };
    EXPECT_LT(rowWidth(y - 60), rowWidth(y + 60));
}

// Callers may hold on to the renderer and to their textures across a resize: the address stays the
// same and a picture drawn before it draws again afterwards.
TEST(OffscreenBackendTest, ResizeKeepsTheRendererAndReportsTheNewSize) {
    OffscreenBackend backend({64, 64}, backendtest::FontPath());
    Renderer* before = &backend.GetRenderer();
    Texture picture = Quadrants();
    before->BeginFrame(Color::Black());
    before->DrawQuad(&picture, Box(0, 0, 64, 64), {}, Color::White());

    backend.Resize({100, 50});
    EXPECT_EQ(&backend.GetRenderer(), before);
    EXPECT_EQ(backend.Screen(), (ScreenSize{100, 50}));
    EXPECT_EQ(backend.GetRenderer().Width(), 100);
    // The input reports the new size only for a step, so one has to run after the resize before
    // Resized is read.
    backend.InputStep(1.0f / 60.0f, 0.0);
    EXPECT_EQ(backend.GetInput().Resized(), (ScreenSize{100, 50}));

    before->BeginFrame(Color::Black());
    before->DrawQuad(&picture, Box(0, 0, 100, 50), {}, Color::White());
    Texture shot = before->ReadPixels();
    EXPECT_EQ(shot.width, 100);
    // The middle of the bottom-right quarter at the new size, where the blue texel belongs.
    EXPECT_THAT(PixelAt(shot, 75, 37), NearColour(blue, 16));

    // A refused size must leave the backend as it was, which the next line checks.
    EXPECT_THROW(backend.Resize({0, 10}), std::runtime_error);
    EXPECT_EQ(backend.Screen(), (ScreenSize{100, 50}));
    EXPECT_THROW(OffscreenBackend({-5, 10}), std::runtime_error);
}

// PNG is lossless, so the colours are compared exactly after the round trip. The left half is the
// quad, the right half the background.
TEST(OffscreenBackendTest, ScreenshotIsAPngOfWhatWasDrawn) {
    OffscreenBackend backend({16, 8}, backendtest::FontPath());
    backend.GetRenderer().BeginFrame(Color(0, 0, 1));
    backend.GetRenderer().DrawQuad(nullptr, Box(0, 0, 8, 8), {}, Color(1, 0, 0));
    // Kept in scope until the file has been read back.
    testsupport::TempDirectory dir;
    const std::filesystem::path file = dir / "shot.png";
    backend.SaveScreenshot(file);
    Texture decoded = DecodePng(ReadFile(file));
    ASSERT_EQ(decoded.width, 16);
    ASSERT_EQ(decoded.height, 8);
    EXPECT_THAT(PixelAt(decoded, 2, 2), NearColour(red, 0));
    EXPECT_THAT(PixelAt(decoded, 12, 2), NearColour(blue, 0));
}

} // namespace
} // namespace platform
