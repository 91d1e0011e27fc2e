// Turns a flat quad seen in perspective into screen triangles that drawing can map affinely:
// the quad is split into a grid fine enough that the texture's affine error stays under about
// half a pixel, cut against the near plane (and a wide band around the screen, so that nothing
// projects to absurd coordinates), divided by w and mapped to the viewport.
#pragma once

#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

struct TriangleMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices; // three per triangle
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

struct GridSize {
    int columns = 1;
    int rows = 1;
};

inline constexpr int maxProjectedGrid = 16;

// The grid for a quad given by clip-space corners on a viewport of `viewport` pixels: 1 x 1 when
// the quad faces the eye squarely (no perspective to follow), up to maxProjectedGrid per side.
GridSize ChooseProjectedGrid(const QuadCorners4& clipCorners, Vec2 viewport, float nearDistance);

// Clip space (x, y up, w the depth) to screen pixels (y down), for w > 0.
Vec2 ClipToScreen(Vec4 clip, Vec2 viewport);

// Appends the quad's visible triangles to `mesh`.
void BuildProjectedQuad(const QuadCorners4& clipCorners, const UvRect& uv, const Color& color,
                        Vec2 viewport, float nearDistance, TriangleMesh& mesh);

} // namespace platform
