// A shape made of triangles, in its object's local space: vertices with a colour and a texture
// coordinate, three indices per triangle, the front of each triangle being the side its
// vertices turn clockwise on (as a camera looking along +Z sees it). Meshes are values; a
// renderer shares one through a pointer.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct MeshVertex {
    Vec3 position;
    Color color = Color::White();
    Vec2 uv;
};

struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // The smallest box around every vertex: its centre and half its size (zero when empty).
    Vec3 BoundsCentre() const;
    Vec3 BoundsHalfSize() const;
};

// A box of `size` centred on the origin, each face of one colour.
Mesh MakeBox(Vec3 size, Color color = Color::White());
// An upright cylinder of `radius` from y = 0 to y = `height`, its side in `segments` faces
// (at least 3), with its two caps; `top` colours the upper cap and the upper rim, `color` the
// rest, so that the side shades from one to the other.
Mesh MakeCylinder(float radius, float height, int segments, Color color, Color top);
Mesh MakeCylinder(float radius, float height, int segments, Color color = Color::White());

// A ground of `width` (X) by `depth` (Z) centred on the origin, in `columns` x `rows` cells
// (each at least 1), raised by `height(x, z)` and coloured by `color(x, z, y)`; its front faces
// up. The texture coordinates run 0..1 across it.
Mesh MakeTerrainGrid(float width, float depth, int columns, int rows,
                     const std::function<float(float x, float z)>& height,
                     const std::function<Color(float x, float z, float y)>& color);

} // namespace platform
