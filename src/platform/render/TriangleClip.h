// Cutting triangles down to a rectangle, so that geometry far outside the surface reaches a
// rasteriser only as the part of it that can show: software rasterisers overflow (and crash) on
// coordinates far beyond the surface, and spend time in proportion to a triangle's size.
#pragma once

#include "platform/render/Renderer.h"

#include <array>
#include <span>
#include <vector>

namespace platform {

// The part of the plane a renderer of `width` x `height` pixels draws triangles in untouched:
// the surface with one surface's width and height of margin on every side.
Rect GuardBand(int width, int height);

bool Inside(const Rect& bounds, Vec2 point);

// Appends to `out` triangles (three vertices each) that cover exactly the part of the triangle
// `a`, `b`, `c` inside `bounds`, with colours and texture coordinates interpolated linearly, as
// the rasteriser would have across the whole triangle. Appends nothing when no part is inside.
void ClipTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& bounds,
                  std::vector<Vertex>& out);

// Appends to `out` the triangle `a`, `b`, `c` cut into halves at its longest edge until no
// edge is longer than `longestEdge` pixels, colours and texture coordinates interpolated
// linearly (the same picture as the whole triangle): SDL's software rasteriser overflows on a
// large textured triangle and samples outside the texture.
void SplitLargeTriangle(const Vertex& a, const Vertex& b, const Vertex& c, float longestEdge,
                        std::vector<Vertex>& out);

// A quad as DrawQuad gives it (top-left, top-right, bottom-right, bottom-left) whose sides run
// along the axes, cut down to `bounds` in place: it stays such a quad (rasterisers draw those on
// a faster, sturdier path than loose triangles), with its texture coordinates moved to match.
// False when the quad is not upright or no part of it is inside.
bool ClipUprightQuad(std::array<Vertex, 4>& quad, const Rect& bounds);

} // namespace platform
