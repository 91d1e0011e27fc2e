// A camera picture stretched straight onto the screen shows what the same picture drawn as two
// triangles shows (the fractions between texels are worked out apart, so within a level), only
// where its rectangle and the clip are.
#include "platform/backend/SoftwareStretch.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int side = 96;
// Packed as ARGB, like the texels. Both surfaces start out filled with it, so pixels that neither
// method touches agree, and a write outside the rectangle or the clip by just one of them counts
// as a difference.
constexpr std::uint32_t backdrop = 0xff102030u;

// Neighbouring columns differ by 13 in red and neighbouring rows by 7 in green, apart from the
// jumps where the values wrap (column 19 has 247, column 20 has 4). Sampling one texel off thus
// exceeds the allowed single level.
Texture MakeCameraPicture(int width, int height) {
    Texture picture;
    picture.width = width;
    picture.height = height;
    picture.transient = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.insert(picture.pixels.end(),
                                  {static_cast<std::uint8_t>(x * 13 % 256),
                                   static_cast<std::uint8_t>(y * 7 % 256),
                                   static_cast<std::uint8_t>((x * y) % 256), 255});
        }
    }
    return picture;
}

// The picture's texels as the triangles read them (ARGB).
std::vector<std::uint32_t> ArgbTexels(const Texture& picture) {
    std::vector<std::uint32_t> texels;
    // Takes four bytes per texel and sets alpha to 255 whatever the picture holds. The texel at
    // (1, 1) has the bytes 13, 7, 1 and becomes 0xff0d0701.
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        texels.push_back(0xff000000u | (std::uint32_t{picture.pixels[i]} << 16) |
                         (std::uint32_t{picture.pixels[i + 1]} << 8) | picture.pixels[i + 2]);
    }
    return texels;
}

struct Case {
    const char* name;
    int width;
    int height;
    // In fractions of the picture, while the corners below are in surface pixels and may lie
    // between pixels or beyond the surface.
    UvRect part;
    Vec2 topLeft;
    Vec2 bottomRight;
    PixelRect clip;
};

TEST(SoftwareStretchTest, ShowsThePictureAsItsTrianglesWouldOnlyInsideItsRectangleAndTheClip) {
    const Case cases[] = {
        {"grown between pixels",
         23,
         17,
         {0, 0, 1, 1},
         {5.3f, 7.6f},
         {88.2f, 70.4f},
         {0, 0, side, side}},
        {"shrunk", 150, 120, {0, 0, 1, 1}, {10, 10}, {80, 66}, {0, 0, side, side}},
        {"cropped to fill the screen, as the camera's",
         30,
         40,
         {0.1f, 0, 0.8f, 1},
         {0, 0},
         {96, 96},
         {0, 0, side, side}},
        {"over the edges and clipped",
         31,
         29,
         {0, 0, 1, 1},
         {-20.5f, -7},
         {120, 130},
         {12, 20, 50, 41}},
    };
    for (const Case& c : cases) {
        const Texture picture = MakeCameraPicture(c.width, c.height);
        std::vector<std::uint32_t> stretched(side * side, backdrop);
        std::vector<std::uint32_t> triangles(side * side, backdrop);
        DrawStretchedPicture({stretched.data(), side, side, side}, c.clip, picture, c.part,
                             c.topLeft, c.bottomRight);
        // The grid only points into this vector, which must therefore live until the triangles are
        // drawn.
        const std::vector<std::uint32_t> texels = ArgbTexels(picture);
        const TexelGrid grid{texels.data(), c.width, c.height};
        const Vec2 tl = c.topLeft;
        const Vec2 br = c.bottomRight;
        const Vec2 uv0{c.part.x, c.part.y};
        const Vec2 uv1{c.part.x + c.part.width, c.part.y + c.part.height};
        const Color white = Color::White();
        // Two triangles without indices, so the corners on the shared diagonal from tl to br
        // appear twice. Position and UV change together at each corner, which gives the same
        // straight mapping as the stretch.
        const std::vector<Vertex> quad{{tl, white, uv0}, {{br.x, tl.y}, white, {uv1.x, uv0.y}},
                                       {br, white, uv1}, {tl, white, uv0},
                                       {br, white, uv1}, {{tl.x, br.y}, white, {uv0.x, uv1.y}}};
        DrawSoftwareTriangles({triangles.data(), side, side, side}, c.clip, &grid, quad,
                              TriangleBlend::Replace);
        int differing = 0;
        std::string first;
        for (int i = 0; i < side * side; ++i) {
            int worst = 0;
            // Blue, green and red; alpha is not compared. The worst channel decides for the pixel.
            for (const int shift : {0, 8, 16}) {
                worst = std::max(worst, std::abs(static_cast<int>((stretched[i] >> shift) & 0xff) -
                                                 static_cast<int>((triangles[i] >> shift) & 0xff)));
            }
            // The count only goes up when the first condition holds, so the position is stored
            // once, for the first bad pixel. Index 1000 reads as column 1000 % 96 = 40, row 1000 /
            // 96 = 10.
            if (worst > 1 && differing++ == 0) {
                first = std::to_string(i % side) + "," + std::to_string(i / side);
            }
        }
        EXPECT_EQ(differing, 0) << c.name << ", first at " << first;
        // Two untouched surfaces would agree as well, so the stretch must have drawn something.
        EXPECT_NE(stretched, std::vector<std::uint32_t>(side * side, backdrop)) << c.name;
    }
}

} // namespace
} // namespace platform
