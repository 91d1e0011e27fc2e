/*
 * Builds box, cylinder and terrain shapes as vertex and index lists, and measures the box around a
 * mesh. Each builder appends vertices and refers to them by index, offsetting by the vertex count
 * taken beforehand. The corner order matters beyond drawing: MeshRenderer derives a facet's
 * normal, and so its shading and culling, from it.
 */
#include "platform/scene3d/Mesh.h"

#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Texture coordinates run from (0, 0) at a to (1, 1) at c, so a has to be the picture's top-left
// corner for it to read upright. Both triangles share the a-c diagonal and keep the given turn.
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // a, b, c, d turn clockwise seen from the front.
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({a, color, {0, 0}});
    mesh.vertices.push_back({b, color, {1, 0}});
    mesh.vertices.push_back({c, color, {1, 1}});
    mesh.vertices.push_back({d, color, {0, 1}});
    for (int i : {0, 1, 2, 0, 2, 3}) {
        mesh.indices.push_back(base + i);
    }
}

Vec3 Bound(const Mesh& mesh, bool upper) {
    if (mesh.vertices.empty()) {
        return {};
    }
    // The upper bound starts at -max() because min() of a float is its smallest positive normal
    // value, which would hide negative coordinates.
    const float start =
        upper ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    Vec3 b{start, start, start};
    for (const MeshVertex& v : mesh.vertices) {
        const auto pick = [upper](float a, float c) {
            return upper ? std::max(a, c) : std::min(a, c);
        };
        b = {pick(b.x, v.position.x), pick(b.y, v.position.y), pick(b.z, v.position.z)};
    }
    return b;
}

} // namespace

Vec3 Mesh::BoundsCentre() const {
    return (Bound(*this, false) + Bound(*this, true)) * 0.5f;
}

Vec3 Mesh::BoundsHalfSize() const {
    return (Bound(*this, true) - Bound(*this, false)) * 0.5f;
}

// Faces share no vertices (24 in all, with 36 indices), so that each can span the whole texture.
// With size (2, 4, 6), h is (1, 2, 3) and p(-1, 1, -1) gives (-1, 2, -3). A negative size on one
// axis mirrors the box and turns its faces inwards.
Mesh MakeBox(Vec3 size, Color color) {
    Mesh mesh;
    mesh.name = "box";
    const Vec3 h = size * 0.5f;
    const auto p = [&](float x, float y, float z) { return Vec3{x * h.x, y * h.y, z * h.z}; };
    // Seen from outside each face, clockwise (x right, y up, looking at the face).
    AddQuad(mesh, p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), p(-1, -1, -1), color); // front, -Z
    AddQuad(mesh, p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), p(1, -1, 1), color);     // back, +Z
    AddQuad(mesh, p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), p(-1, -1, 1), color); // left, -X
    AddQuad(mesh, p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), p(1, -1, -1), color);     // right, +X
    AddQuad(mesh, p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), color);     // top, +Y
    AddQuad(mesh, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color); // bottom, -Y
    return mesh;
}

Mesh MakeCylinder(float radius, float height, int segments, Color color) {
    return MakeCylinder(radius, height, segments, color, color);
}

Mesh MakeCylinder(float radius, float height, int segments, Color color, Color top) {
    Mesh mesh;
    mesh.name = "cylinder";
    const int n = std::max(segments, 3);
    // i % n makes the last segment end on exactly the point where the first began, with no gap
    // from rounding.
    const auto rim = [&](int i, float y) {
        const float angle = 2.0f * kPi * static_cast<float>(i % n) / static_cast<float>(n);
        return Vec3{radius * std::cos(angle), y, radius * std::sin(angle)};
    };
    for (int i = 0; i < n; ++i) {
        // The angle grows from +X towards +Z: seen from outside, i + 1 lies to the right.
        const int base = static_cast<int>(mesh.vertices.size());
        const float u0 = static_cast<float>(i) / n;
        // Not wrapped as the rim is: with 4 segments the last one runs from 0.75 to 1, not back to
        // 0.
        const float u1 = static_cast<float>(i + 1) / n;
        mesh.vertices.push_back({rim(i + 1, height), top, {u1, 0}});
        mesh.vertices.push_back({rim(i, height), top, {u0, 0}});
        mesh.vertices.push_back({rim(i, 0), color, {u0, 1}});
        mesh.vertices.push_back({rim(i + 1, 0), color, {u1, 1}});
        for (int k : {0, 2, 1, 0, 3, 2}) {
            mesh.indices.push_back(base + k);
        }
    }
    const int topCentre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({{0, height, 0}, top, {0.5f, 0.5f}});
    const int bottomCentre = topCentre + 1;
    mesh.vertices.push_back({{0, 0, 0}, color, {0.5f, 0.5f}});
    // The caps add their own rim vertices, since those of the side carry u around the cylinder. In
    // all, n segments give 8n + 2 vertices and 4n triangles: 26 and 12 for n = 3.
    for (int i = 0; i < n; ++i) {
        const int base = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({rim(i, height), top, {}});
        mesh.vertices.push_back({rim(i + 1, height), top, {}});
        mesh.vertices.push_back({rim(i, 0), color, {}});
        mesh.vertices.push_back({rim(i + 1, 0), color, {}});
        // Top seen from above and bottom seen from below, both clockwise.
        mesh.indices.insert(mesh.indices.end(), {topCentre, base + 1, base});
        mesh.indices.insert(mesh.indices.end(), {bottomCentre, base + 2, base + 3});
    }
    return mesh;
}

Mesh MakeTerrainGrid(float width, float depth, int columns, int rows,
                     const std::function<float(float, float)>& height,
                     const std::function<Color(float, float, float)>& color) {
    Mesh mesh;
    mesh.name = "terrain";
    const int cols = std::max(columns, 1);
    const int rws = std::max(rows, 1);
    // Neighbouring cells share corners, so there is one more row and column of vertices than of
    // cells. With width 10 and 2 columns, x takes -5, 0 and 5.
    for (int r = 0; r <= rws; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const float u = static_cast<float>(c) / cols;
            const float v = static_cast<float>(r) / rws;
            const float x = (u - 0.5f) * width;
            // Row 0 is the far edge (+Z), so the texture reads upright from the front.
            const float z = (0.5f - v) * depth;
            // An empty height function gives flat ground, an empty color function white. Height is
            // computed first because color takes it as its last argument.
            const float y = height ? height(x, z) : 0.0f;
            mesh.vertices.push_back({{x, y, z}, color ? color(x, z, y) : Color::White(), {u, v}});
        }
    }
    // Vertices were added row by row, cols + 1 to a row: with 2 columns, at(1, 0) is 3.
    const auto at = [&](int r, int c) { return r * (cols + 1) + c; };
    for (int r = 0; r < rws; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Seen from above, far-left, far-right, near-right turn clockwise.
            mesh.indices.insert(mesh.indices.end(), {at(r, c), at(r, c + 1), at(r + 1, c + 1)});
            mesh.indices.insert(mesh.indices.end(), {at(r, c), at(r + 1, c + 1), at(r + 1, c)});
        }
    }
    return mesh;
}

} // namespace platform
