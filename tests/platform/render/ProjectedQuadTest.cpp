#include "platform/render/ProjectedQuad.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace platform {
namespace {

const Vec2 viewport{400, 400};
const Mat4 projection = Mat4::Perspective(60.0f, 1.0f, 0.1f, 100.0f);

QuadCorners4 Project(const QuadCorners3& world) {
    QuadCorners4 clip;
    for (std::size_t i = 0; i < 4; ++i) {
        clip[i] = projection * Vec4(world[i], 1.0f);
    }
    return clip;
}

// A 2 x 2 note leaning back: its top edge 6 units away, its bottom edge 2.
const QuadCorners3 leaningNote{Vec3{-1, 1, 6}, Vec3{1, 1, 6}, Vec3{1, -1, 2}, Vec3{-1, -1, 2}};
// The same note facing the eye squarely, 4 units away.
const QuadCorners3 facingNote{Vec3{-1, 1, 4}, Vec3{1, 1, 4}, Vec3{1, -1, 4}, Vec3{-1, -1, 4}};

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The texture coordinate an affine rasterizer shows at `point`, or none if no triangle covers it.
std::optional<Vec2> UvAt(const TriangleMesh& mesh, Vec2 point) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        float area = Cross2(b.position - a.position, c.position - a.position);
        if (std::abs(area) < 1e-6f) {
            continue;
        }
        float wb = Cross2(point - a.position, c.position - a.position) / area;
        float wc = Cross2(b.position - a.position, point - a.position) / area;
        float wa = 1.0f - wb - wc;
        if (wa >= -1e-4f && wb >= -1e-4f && wc >= -1e-4f) {
            return a.uv * wa + b.uv * wb + c.uv * wc;
        }
    }
    return std::nullopt;
}

TEST(ProjectedQuadTest, QuadFacingTheEyeNeedsNoSplitting) {
    GridSize grid = ChooseProjectedGrid(Project(facingNote), viewport, 0.1f);
    EXPECT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.rows, 1);

    TriangleMesh mesh;
    BuildProjectedQuad(Project(facingNote), {}, Color::White(), viewport, 0.1f, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
    // Symmetric about the screen's centre, top-left corner up and to the left.
    EXPECT_NEAR(mesh.vertices[0].position.x + mesh.vertices[1].position.x, 400.0f, 1e-3f);
    EXPECT_LT(mesh.vertices[0].position.x, 200.0f);
    EXPECT_LT(mesh.vertices[0].position.y, 200.0f);
    // Row by row: the last vertex is the bottom-right corner.
    EXPECT_EQ(mesh.vertices[3].uv, Vec2(1, 1));
    EXPECT_GT(mesh.vertices[3].position.y, 200.0f);
}

TEST(ProjectedQuadTest, SteeperAndBiggerQuadsGetFinerGrids) {
    GridSize leaning = ChooseProjectedGrid(Project(leaningNote), viewport, 0.1f);
    const QuadCorners3 slightlyLeaning{Vec3{-1, 1, 4.2f}, Vec3{1, 1, 4.2f}, Vec3{1, -1, 3.8f},
                                       Vec3{-1, -1, 3.8f}};
    GridSize slight = ChooseProjectedGrid(Project(slightlyLeaning), viewport, 0.1f);
    EXPECT_GT(leaning.rows, slight.rows);
    EXPECT_GT(slight.rows, 1);
    EXPECT_LE(leaning.rows, maxProjectedGrid);
    EXPECT_LE(leaning.columns, maxProjectedGrid);
}

TEST(ProjectedQuadTest, CentreOfALeaningQuadShowsTheTextureCentre) {
    Vec2 centre = ClipToScreen(projection * Vec4(Vec3{0, 0, 4}, 1.0f), viewport);
    TriangleMesh mesh;
    BuildProjectedQuad(Project(leaningNote), {}, Color::White(), viewport, 0.1f, mesh);
    std::optional<Vec2> uv = UvAt(mesh, centre);
    ASSERT_TRUE(uv.has_value());
    EXPECT_NEAR(uv->x, 0.5f, 0.01f);
    EXPECT_NEAR(uv->y, 0.5f, 0.01f);

    // Two plain triangles would show a point far from the centre there.
    QuadCorners4 clip = Project(leaningNote);
    TriangleMesh affine;
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        affine.vertices.push_back({ClipToScreen(clip[i], viewport), Color::White(), corners[i]});
    }
    affine.indices = {0, 1, 2, 0, 2, 3};
    std::optional<Vec2> affineUv = UvAt(affine, centre);
    ASSERT_TRUE(affineUv.has_value());
    EXPECT_GT(std::abs(affineUv->y - 0.5f), 0.1f);
}

TEST(ProjectedQuadTest, PartBehindTheEyeIsCutAway) {
    // Lies on the floor from behind the eye to far in front of it.
    const QuadCorners3 floor{Vec3{-1, -1, 10}, Vec3{1, -1, 10}, Vec3{1, -1, -3}, Vec3{-1, -1, -3}};
    TriangleMesh mesh;
    BuildProjectedQuad(Project(floor), {}, Color::White(), viewport, 0.1f, mesh);
    ASSERT_FALSE(mesh.indices.empty());
    for (const Vertex& v : mesh.vertices) {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        // Inside the band around the screen.
        EXPECT_LE(std::abs(v.position.x - 200.0f), 200.0f * 4.0f + 1.0f);
        EXPECT_LE(std::abs(v.position.y - 200.0f), 200.0f * 4.0f + 1.0f);
        // Only the part in front of the eye: the far half of the texture and a bit.
        EXPECT_LT(v.uv.y, 1.0f - 0.2f);
    }
}

TEST(ProjectedQuadTest, NothingIsDrawnFromAQuadBehindTheEyeOrBrokenCorners) {
    const QuadCorners3 behind{Vec3{-1, 1, -2}, Vec3{1, 1, -2}, Vec3{1, -1, -2}, Vec3{-1, -1, -2}};
    QuadCorners4 broken = Project(facingNote);
    broken[2].x = std::nanf("");
    for (const QuadCorners4& corners : {Project(behind), broken}) {
        TriangleMesh mesh;
        BuildProjectedQuad(corners, {}, Color::White(), viewport, 0.1f, mesh);
        EXPECT_TRUE(mesh.vertices.empty());
        EXPECT_TRUE(mesh.indices.empty());
    }
}

// A carousel of thousands of notes has most of them far off the screen: they cost no grid.
TEST(ProjectedQuadTest, QuadsWhollyOffTheScreenGiveNothingAndOnesReachingInStillDo) {
    const auto shifted = [](float dx, float dy) {
        QuadCorners3 moved = leaningNote;
        for (Vec3& corner : moved) {
            corner = corner + Vec3{dx, dy, 0};
        }
        return moved;
    };
    // At 2 to 6 units away the screen's half-width is about 1.2 to 3.5 units.
    for (const Vec2 offset : {Vec2{30, 0}, Vec2{-30, 0}, Vec2{0, 30}, Vec2{0, -30}}) {
        TriangleMesh mesh;
        BuildProjectedQuad(Project(shifted(offset.x, offset.y)), {}, Color::White(), viewport, 0.1f,
                           mesh);
        EXPECT_TRUE(mesh.indices.empty()) << offset.x << ", " << offset.y;
    }
    for (const Vec2 offset : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}}) {
        TriangleMesh mesh;
        BuildProjectedQuad(Project(shifted(offset.x, offset.y)), {}, Color::White(), viewport, 0.1f,
                           mesh);
        EXPECT_FALSE(mesh.indices.empty()) << offset.x << ", " << offset.y;
    }
}

TEST(ProjectedQuadTest, UvRectIsSpreadOverTheGrid) {
    TriangleMesh mesh;
    UvRect uv{0.25f, 0.5f, 0.5f, 0.25f};
    BuildProjectedQuad(Project(leaningNote), uv, Color(1, 0, 0, 0.5f), viewport, 0.1f, mesh);
    Vec2 low{1, 1};
    Vec2 high{0, 0};
    for (const Vertex& v : mesh.vertices) {
        low = {std::min(low.x, v.uv.x), std::min(low.y, v.uv.y)};
        high = {std::max(high.x, v.uv.x), std::max(high.y, v.uv.y)};
        EXPECT_EQ(v.color, Color(1, 0, 0, 0.5f));
    }
    EXPECT_NEAR(low.x, 0.25f, 1e-6f);
    EXPECT_NEAR(low.y, 0.5f, 1e-6f);
    EXPECT_NEAR(high.x, 0.75f, 1e-6f);
    EXPECT_NEAR(high.y, 0.75f, 1e-6f);
}

} // namespace
} // namespace platform
