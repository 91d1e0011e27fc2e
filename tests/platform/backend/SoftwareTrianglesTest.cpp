// Our own triangle rasteriser: which pixels it draws (each pixel of a shape cut into triangles
// once, inside the clip, nothing for broken coordinates), what texels it shows, and the
// halvings a shrunk picture is drawn from.
#include "platform/backend/SoftwareTriangles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int side = 64;
// Opaque black: alpha sits in the top byte, then red, green and blue, which is why the tests shift
// by 16 to read red.
constexpr std::uint32_t black = 0xff000000u;

// A black picture to draw on. `View` hands out a pointer into `pixels`, so the canvas must outlive
// the view and the vector must not be resized while it is in use.
struct Canvas {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(side * side, black);
    PixelCanvas View() { return {pixels.data(), side, side, side}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * side + x]; }
};

const PixelRect wholeCanvas{0, 0, side, side};

// Builds one corner. Tests that draw without a picture leave `uv` at zero.
Vertex At(float x, float y, Color colour = Color::White(), Vec2 uv = {}) {
    return {{x, y}, colour, uv};
}

// Whether the point lies inside the convex polygon (corners in either turning order).
bool InsideConvex(const std::vector<Vec2>& corners, Vec2 p) {
    bool anyLeft = false;
    bool anyRight = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        // The sign tells on which side of the edge from a to b the point lies. In the square
        // (0,0), (4,0), (4,4), (0,4), the point (2,-1) gives -8...
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyLeft = anyLeft || cross > 0;
        anyRight = anyRight || cross < 0;
    }
    return !(anyLeft && anyRight);
}

// The corners must run around the outline in order and `centre` must lie inside; otherwise the
// fan's triangles would overlap and pixels would rightly be drawn twice.
struct Shape {
    const char* name;
    std::vector<Vec2> corners; // convex, cut into a fan around `centre`
    Vec2 centre;
};

// Half-transparent white laid over black once is 128; twice, 191. Pixels whose centre lies inside
// the shape (not within a hair of its outline, where either answer is right) must show one
// layer, pixels outside none, and no pixel anywhere two.
TEST(SoftwareTrianglesTest, AShapeCutIntoTrianglesDrawsEachOfItsPixelsOnce) {
    const Shape shapes[] = {
        {"quad between pixels",
         {{3.3f, 4.7f}, {60.1f, 9.2f}, {51.6f, 58.4f}, {7.9f, 49.5f}},
         {30.2f, 31.1f}},
        {"quad on whole and half pixels", {{4, 4}, {60, 4.5f}, {60, 60}, {4.5f, 60}}, {32, 32}},
        {"sliver fan", {{1.5f, 30}, {62.5f, 29.25f}, {62.5f, 33.75f}, {1.5f, 33}}, {31.9f, 31.6f}},
        {"heptagon",
         {{32, 2}, {55, 12}, {61, 38}, {46, 60}, {18, 60}, {3, 38}, {9, 12}},
         {31.4f, 33.3f}},
    };
    for (const Shape& shape : shapes) {
        Canvas canvas;
        std::vector<Vertex> triangles;
        const Color halfWhite(1, 1, 1, 0.5f);
        // Triangle i joins the centre to corners i and i + 1, and the modulo closes the fan from
        // the last corner to the first. Neighbours share an edge from the centre outwards, which
        // is where a pixel could be drawn twice or left out.
        for (std::size_t i = 0; i < shape.corners.size(); ++i) {
            const Vec2 a = shape.corners[i];
            const Vec2 b = shape.corners[(i + 1) % shape.corners.size()];
            triangles.push_back(At(shape.centre.x, shape.centre.y, halfWhite));
            triangles.push_back(At(a.x, a.y, halfWhite));
            triangles.push_back(At(b.x, b.y, halfWhite));
        }
        DrawSoftwareTriangles(canvas.View(), wholeCanvas, nullptr, triangles, TriangleBlend::Blend);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // A pixel belongs to the shape when its centre does, hence the half: pixel (3, 4)
                // is tested at (3.5, 4.5).
                const Vec2 centre{x + 0.5f, y + 0.5f};
                const std::uint32_t red = (canvas.At(x, y) >> 16) & 0xff;
                bool nearOutline = false;
                // Tries four points 0.01 away diagonally. If one of them falls on the other side
                // of the outline, the centre is too close to it for the float test to be decisive.
                for (const float dx : {-0.01f, 0.01f}) {
                    for (const float dy : {-0.01f, 0.01f}) {
                        nearOutline =
                            nearOutline ||
                            InsideConvex(shape.corners, centre) !=
                                InsideConvex(shape.corners, {centre.x + dx, centre.y + dy});
                    }
                }
                const bool inside = InsideConvex(shape.corners, centre);
                // One layer (128) is accepted inside or near the outline, and none (0) outside or
                // near it. Another value, such as 191 for two layers, is wrong everywhere, even
                // near the outline.
                const bool right =
                    red == 128 ? inside || nearOutline : red == 0 && (!inside || nearOutline);
                // `wrong` is counted up just for wrong pixels, because the right side of && is
                // skipped otherwise. The first one's place and value are kept for the message.
                if (!right && wrong++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y) + " shows " +
                            std::to_string(red);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << shape.name << ", first at " << first;
    }
}

TEST(SoftwareTrianglesTest, DrawsOnlyInsideTheClipAndTheCanvasAndNothingForBrokenCoordinates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Vertex> triangle;
        PixelRect clip;
        int expectedDrawn;
    };
    const Color red(1, 0, 0);
    // The counts follow from clip and canvas, as the first two triangles cover both: 5 * 7 = 35
    // pixels, then rows 50 to 63 of all 64 columns, 14 * 64 = 896. The last triangle has its
    // corners on one diagonal, so it encloses nothing.
    const Case cases[] = {
        {"huge triangle, clipped",
         {At(-1e7f, -1e7f, red), At(1e7f, -1e7f, red), At(0, 1e7f, red)},
         PixelRect{10, 20, 5, 7},
         35},
        {"clip reaching past the canvas",
         {At(-100, -100, red), At(200, -100, red), At(0, 300, red)},
         PixelRect{-10, 50, 100, 100},
         side * (side - 50)},
        {"empty clip", {At(0, 0, red), At(64, 0, red), At(0, 64, red)}, PixelRect{5, 5, 0, 9}, 0},
        {"not a number", {At(nan, 0, red), At(64, 0, red), At(0, 64, red)}, wholeCanvas, 0},
        {"infinite", {At(0, 0, red), At(inf, 0, red), At(0, 64, red)}, wholeCanvas, 0},
        {"no area", {At(0, 0, red), At(32, 32, red), At(64, 64, red)}, wholeCanvas, 0},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        // Replace writes the red as it is, so a pixel that is no longer black has been drawn.
        DrawSoftwareTriangles(canvas.View(), c.clip, nullptr, c.triangle, TriangleBlend::Replace);
        int drawn = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (canvas.At(x, y) != black) {
                    ++drawn;
                    EXPECT_TRUE(x >= c.clip.x && x < c.clip.x + c.clip.width && y >= c.clip.y &&
                                y < c.clip.y + c.clip.height)
                        << c.name << ": " << x << "," << y << " is outside the clip";
                }
            }
        }
        EXPECT_EQ(drawn, c.expectedDrawn) << c.name;
    }
}

// A picture of distinct texels drawn at its own size shows each texel on its pixel; drawn with
// texture coordinates far past its edges, it shows its edge texels there (and reads nothing
// outside it, which the sanitiser builds check).
TEST(SoftwareTrianglesTest, ShowsTheTexelUnderEachPixelAndTheEdgeBeyondThePicture) {
    constexpr int size = 8;
    std::vector<std::uint32_t> texels(size * size);
    for (int i = 0; i < size * size; ++i) {
        // Makes the texels distinct, so one taken from the wrong place shows. The largest product,
        // 63 * 0x030507 = 12467385, stays below 2^24 and so never reaches the alpha byte.
        texels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 0x030507);
    }
    const TexelGrid picture{texels.data(), size, size};
    // Two triangles sharing the diagonal from the top left to the bottom right corner, with `uv0`
    // at the first and `uv1` at the second.
    const auto quad = [](float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1) {
        const Color white = Color::White();
        return std::vector<Vertex>{At(x0, y0, white, uv0), At(x1, y0, white, {uv1.x, uv0.y}),
                                   At(x1, y1, white, uv1), At(x0, y0, white, uv0),
                                   At(x1, y1, white, uv1), At(x0, y1, white, {uv0.x, uv1.y})};
    };
    Canvas canvas;
    // Eight texels on eight pixels: the centre of pixel 10 + x lies at (x + 0.5) / 8 of the
    // picture's width, the middle of texel x.
    DrawSoftwareTriangles(canvas.View(), wholeCanvas, &picture,
                          quad(10, 20, 18, 28, {0, 0}, {1, 1}), TriangleBlend::Replace);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            EXPECT_EQ(canvas.At(10 + x, 20 + y), texels[y * size + x]) << x << "," << y;
        }
    }
    Canvas beyond;
    // The coordinates grow by 2000 / 64 = 31.25 picture widths a pixel. Pixel 0 is therefore
    // sampled at about -984 and pixel 63 at about 984, so the screen's corners must show the
    // picture's corner texels.
    DrawSoftwareTriangles(beyond.View(), wholeCanvas, &picture,
                          quad(0, 0, 64, 64, {-1000, -1000}, {1000, 1000}), TriangleBlend::Replace);
    EXPECT_EQ(beyond.At(0, 0), texels[0]);
    EXPECT_EQ(beyond.At(63, 63), texels[size * size - 1]);
    EXPECT_EQ(beyond.At(63, 0), texels[size - 1]);
}

// Corners of different colours blend across the triangle: each pixel shows the corners' colours
// weighted by how near it lies to each.
TEST(SoftwareTrianglesTest, CornerColoursBlendAcrossTheTriangle) {
    Canvas canvas;
    const std::vector<Vertex> triangle{At(0, 0, Color(1, 0, 0)), At(64, 0, Color(0, 1, 0)),
                                       At(0, 64, Color(0, 0, 1))};
    DrawSoftwareTriangles(canvas.View(), wholeCanvas, nullptr, triangle, TriangleBlend::Replace);
    // The points all lie inside the triangle, whose long side is x + y = 64; (62, 0) is close to
    // it, with its centre at 62.5 + 0.5 = 63.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{40, 10}, std::pair{10, 40},
                               std::pair{20, 20}, std::pair{62, 0}}) {
        const float px = x + 0.5f;
        const float py = y + 0.5f;
        // A corner's weight falls evenly to zero at the opposite side. Pixel (40, 10) has its
        // centre at (40.5, 10.5), so green is 40.5 / 64 * 255 = 161, blue 42, and red gets the
        // remaining 13 / 64, which is 52.
        const int expected[3] = {static_cast<int>(std::lround((1 - px / 64 - py / 64) * 255)),
                                 static_cast<int>(std::lround(px / 64 * 255)),
                                 static_cast<int>(std::lround(py / 64 * 255))};
        const std::uint32_t pixel = canvas.At(x, y);
        const int seen[3] = {static_cast<int>((pixel >> 16) & 0xff),
                             static_cast<int>((pixel >> 8) & 0xff), static_cast<int>(pixel & 0xff)};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(seen[k], expected[k], 1) << x << "," << y << " channel " << k;
        }
    }
}

TEST(SoftwareTrianglesTest, AShrunkPictureIsDrawnFromTheHalvingNearestItsSizeOnScreen) {
    // Half a square is enough: its corners still span the whole picture over `pixels` screen
    // pixels in both directions.
    const auto square = [](float pixels) {
        const Color white = Color::White();
        return std::vector<Vertex>{At(0, 0, white, {0, 0}), At(pixels, 0, white, {1, 0}),
                                   At(pixels, pixels, white, {1, 1})};
    };
    struct Case {
        float pixels;
        int texels;
        int level;
    };
    // The level is how often the picture can be halved without becoming smaller than it is on
    // screen. 256 texels on 100 pixels halve once to 128, as 64 would be too few; 129 pixels allow
    // no halving. Enlarged pictures stay at level 0, and so does a single texel, which cannot be
    // halved.
    const Case cases[] = {{256, 256, 0}, {400, 256, 0}, {129, 256, 0}, {128, 256, 1},
                          {100, 256, 1}, {64, 256, 2},  {1, 256, 8},   {0.5f, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShrinkLevel(square(c.pixels), c.texels, c.texels), c.level)
            << c.texels << " texels on " << c.pixels << " pixels";
    }
    // The corners lie on one line and share one texture coordinate, so there is no area to take a
    // ratio from. The answer must then be the full picture.
    const std::vector<Vertex> flat{At(0, 0), At(10, 10), At(20, 20)};
    EXPECT_EQ(ShrinkLevel(flat, 256, 256), 0);
}

// Odd sides keep their last texels; a see-through texel lends its colour nothing.
TEST(SoftwareTrianglesTest, HalvingAveragesTexelsByTheirAlpha) {
    const std::uint32_t clearRed = 0x00ff0000u;
    const std::uint32_t blue = 0xff0000ffu;
    const std::uint32_t green = 0xff00ff00u;
    // Two rows of three: clear red, blue, green, then blue, blue, green. The first two columns
    // form one block of four; the third column has no partner and forms a block of its own.
    const std::vector<std::uint32_t> texels{clearRed, blue, green, blue, blue, green};
    const std::vector<std::uint32_t> halved = HalvePicture(TexelGrid{texels.data(), 3, 2});
    ASSERT_EQ(halved.size(), 2u);
    // Alpha is 3 * 255 / 4 = 191, or 0xbf. A plain average of the colours would have let the clear
    // texel's red in and dimmed the blue.
    EXPECT_EQ(halved[0], 0xbf0000ffu); // three quarters opaque, and blue only
    // The lone column is averaged over the texels it has. Counting the missing ones as clear would
    // have halved its alpha.
    EXPECT_EQ(halved[1], green);
}

} // namespace
} // namespace platform
