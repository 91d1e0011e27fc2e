// Our own rasteriser for the triangles the software renderer cannot draw as upright fills or
// copies (pictures turned or seen in perspective, the AR scene, the camera picture): it writes
// straight into the offscreen screen's pixels, which SDL's generic triangle path does many times
// slower and, for large pictures, reading outside them.
#pragma once

#include "platform/render/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The 32-bit pixels without alpha (XRGB8888) of a surface, row after row `stride` pixels apart.
struct PixelCanvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// A picture's texels for drawing: 32-bit ARGB8888 values (straight alpha), row after row.
struct TexelGrid {
    const std::uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

// How a drawn triangle's colours meet the canvas.
enum class TriangleBlend {
    Replace, // every drawn pixel is opaque
    Blend,   // alpha blending: colour * alpha + canvas * (1 - alpha)
};

// Draws `vertices` three at a time onto the part of `canvas` inside `clip`: a pixel is drawn when
// its centre lies inside the triangle, on a left edge or on a top edge (so that triangles sharing
// an edge never both draw or both skip a pixel). A textured pixel shows the texel under its
// centre (texture coordinates outside the picture show its edge), times the vertex colour
// interpolated across the triangle; untextured ones show the colour alone. Triangles with a
// coordinate that is not finite, or without area, draw nothing.
void DrawSoftwareTriangles(const PixelCanvas& canvas, const PixelRect& clip,
                           const TexelGrid* picture, std::span<const Vertex> vertices,
                           TriangleBlend blend);

// Which halving of a `width` x `height` picture to draw `vertices` (three at a time) from, so
// that a texel lands on about a pixel or more: 0 for the picture itself, k for the picture halved
// k times. Sampling a picture shrunk further than that would pick texels far apart, which both
// flickers and reads memory all over the picture.
int ShrinkLevel(std::span<const Vertex> vertices, int width, int height);

// The picture halved once (each side rounded up), each texel the average of the up to four it
// covers, their colours weighted by alpha so that see-through texels lend none of their colour.
std::vector<std::uint32_t> HalvePicture(const TexelGrid& picture);

} // namespace platform
