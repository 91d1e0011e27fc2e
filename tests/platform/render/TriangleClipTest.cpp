/*
 * Checks the geometry that cuts triangles and upright quads to a rectangle and splits large
 * triangles into small ones. Most tests build corners whose texture coordinates, and for triangles
 * also the red channel, follow from their position, then check that relation on every output
 * corner. Summed areas show that nothing was lost, added or covered twice. The results are flat
 * lists of vertices, three to a triangle.
 */
#include "platform/render/TriangleClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace platform {
namespace {

float Area(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 u = b.position - a.position;
    const Vec2 v = c.position - a.position;
    // Half the cross product of two edges; the absolute value makes the result independent of the
    // winding.
    return std::abs(u.x * v.y - u.y * v.x) / 2.0f;
}

// uv = position / 1000 and red = x / 1000 across the whole triangle, so every cut corner must
// keep that relation.
Vertex At(float x, float y) {
    return Vertex{{x, y}, Color(x / 1000.0f, 0, 0), {x / 1000.0f, y / 1000.0f}};
}

struct ClipCase {
    const char* name;
    Vertex a, b, c;
    float areaInside;
};

// Printed by name, so that the test's name does not carry raw bytes.
void PrintTo(const ClipCase& c, std::ostream* out) {
    *out << c.name;
}

class TriangleClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(TriangleClipTest, KeepsExactlyThePartInsideWithItsAttributes) {
    const Rect bounds{0, 0, 100, 100};
    std::vector<Vertex> out;
    ClipTriangle(GetParam().a, GetParam().b, GetParam().c, bounds, out);
    // Checked first, since the loop below reads three vertices at a time.
    ASSERT_EQ(out.size() % 3, 0u);
    float area = 0;
    for (std::size_t i = 0; i < out.size(); i += 3) {
        area += Area(out[i], out[i + 1], out[i + 2]);
    }
    // The fixed part of the tolerance serves the case where nothing is left and the relative part
    // is zero.
    EXPECT_NEAR(area, GetParam().areaInside, GetParam().areaInside * 1e-4f + 1e-3f);
    for (const Vertex& v : out) {
        EXPECT_TRUE(Inside(Rect{-0.01f, -0.01f, 100.02f, 100.02f}, v.position));
        EXPECT_NEAR(v.uv.x, v.position.x / 1000.0f, 1e-3f);
        EXPECT_NEAR(v.uv.y, v.position.y / 1000.0f, 1e-3f);
        EXPECT_NEAR(v.color.r, v.position.x / 1000.0f, 1e-3f);
    }
}

// "halfInside" has its slanted edge from (100, 0) to (-100, 100), which crosses x = 0 at y = 50.
// What remains is a right triangle of 100 by 50, so 2500. "coversTheBounds" leaves the whole 100 x
// 100 rectangle.
INSTANTIATE_TEST_SUITE_P(
    Triangles, TriangleClipTest,
    testing::Values(ClipCase{"inside", At(10, 10), At(90, 10), At(10, 90), 3200},
                    ClipCase{"coversTheBounds", At(-1e6f, -1e6f), At(3e6f, -1e6f), At(-1e6f, 3e6f),
                             10000},
                    ClipCase{"halfInside", At(-100, 0), At(100, 0), At(-100, 100), 2500},
                    ClipCase{"outside", At(200, 200), At(300, 200), At(200, 300), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuardBandTest, IsTheSurfaceWithASurfaceOfMarginAround) {
    // The band runs from -64 to 128 across and from -32 to 64 down, with its edges counted as
    // inside.
    const Rect band = GuardBand(64, 32);
    EXPECT_TRUE(Inside(band, {-64, -32}));
    EXPECT_TRUE(Inside(band, {128, 64}));
    EXPECT_FALSE(Inside(band, {129, 0}));
    EXPECT_FALSE(Inside(band, {0, -33}));
}

// One colour, as DrawQuad gives it.
std::array<Vertex, 4> Quad(float x0, float y0, float x1, float y1) {
    // Corners go round the quad: 0 and 1 share one horizontal edge, 0 and 3 one vertical edge. The
    // checks below rely on this order.
    std::array<Vertex, 4> quad{At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)};
    for (Vertex& v : quad) {
        v.color = Color::White();
    }
    return quad;
}

TEST(ClipUprightQuadTest, StaysAnUprightQuadWithItsTextureMovedAlong) {
    const Rect bounds{0, 0, 100, 100};
    struct Case {
        std::array<Vertex, 4> quad;
        Rect kept;
    };
    // In the second case the far corner is pulled in to (100, 100), which leaves 50 x 80 from (50,
    // 20).
    const Case cases[] = {
        {Quad(-1e6f, -1e6f, 1e6f, 50), {0, 0, 100, 50}},
        {Quad(50, 20, 2147483647.0f, 2147483647.0f), {50, 20, 50, 80}},
        // Mirrored: right to left and bottom to top.
        {Quad(1e7f, 1e7f, -30, 40), {0, 40, 100, 60}},
    };
    for (const Case& c : cases) {
        std::array<Vertex, 4> quad = c.quad;
        ASSERT_TRUE(ClipUprightQuad(quad, bounds));
        // The smaller of the two, because in a mirrored quad corner 0 lies on the right and at the
        // bottom.
        const float left = std::min(quad[0].position.x, quad[1].position.x);
        const float top = std::min(quad[0].position.y, quad[3].position.y);
        EXPECT_FLOAT_EQ(left, c.kept.x);
        EXPECT_FLOAT_EQ(top, c.kept.y);
        EXPECT_FLOAT_EQ(std::abs(quad[1].position.x - quad[0].position.x), c.kept.width);
        EXPECT_FLOAT_EQ(std::abs(quad[3].position.y - quad[0].position.y), c.kept.height);
        for (const Vertex& v : quad) {
            EXPECT_NEAR(v.uv.x, v.position.x / 1000.0f, 1e-4f);
            EXPECT_NEAR(v.uv.y, v.position.y / 1000.0f, 1e-4f);
        }
    }
    std::array<Vertex, 4> outside = Quad(200, 200, 300, 300);
    // False covers two outcomes: here nothing of the quad is left, and below one corner is a unit
    // off, so the quad is no longer upright.
    EXPECT_FALSE(ClipUprightQuad(outside, bounds));
    std::array<Vertex, 4> turned = Quad(-1e6f, 0, 1e6f, 50);
    turned[1].position.y += 1;
    EXPECT_FALSE(ClipUprightQuad(turned, bounds));
}

TEST(SplitLargeTriangleTest, CutsIntoPiecesNoLongerThanTheLimitThatKeepThePicture) {
    struct Case {
        const char* name;
        Vertex a, b, c;
        float limit;
        // A lower bound, so the way of splitting may change as long as the edges stay within the
        // limit.
        std::size_t pieces; // at least
    };
    for (const Case& c :
         {Case{"small stays whole", At(0, 0), At(100, 0), At(0, 100), 256, 1},
          Case{"a screen-wide sliver", At(-160, 578), At(1243, 578), At(1243, 1341), 256, 8},
          Case{"far corners", At(-5000, -5000), At(6000, 0), At(0, 7000), 256, 64},
          Case{"no limit to speak of", At(0, 0), At(900, 0), At(0, 900), 0, 1}}) {
        std::vector<Vertex> out;
        SplitLargeTriangle(c.a, c.b, c.c, c.limit, out);
        ASSERT_EQ(out.size() % 3, 0u) << c.name;
        EXPECT_GE(out.size() / 3, c.pieces) << c.name;
        float area = 0;
        for (std::size_t i = 0; i < out.size(); i += 3) {
            area += Area(out[i], out[i + 1], out[i + 2]);
            // A limit below 1 leaves the triangle whole, so its edges are not measured; the case
            // with limit 0 keeps edges of 900. The modulo closes the last edge back to the first
            // corner.
            for (std::size_t k = 0; k < 3 && c.limit >= 1; ++k) {
                const Vec2 edge = out[i + k].position - out[i + (k + 1) % 3].position;
                EXPECT_LE(std::hypot(edge.x, edge.y), c.limit + 1e-3f) << c.name;
            }
        }
        for (const Vertex& v : out) {
            EXPECT_NEAR(v.uv.x, v.position.x / 1000.0f, 1e-4f) << c.name;
            EXPECT_NEAR(v.uv.y, v.position.y / 1000.0f, 1e-4f) << c.name;
            EXPECT_NEAR(v.color.r, v.position.x / 1000.0f, 1e-4f) << c.name;
        }
        // Pieces that overlap or leave a gap would change the sum.
        EXPECT_NEAR(area, Area(c.a, c.b, c.c), Area(c.a, c.b, c.c) * 1e-4f) << c.name;
    }
}

} // namespace
} // namespace platform
