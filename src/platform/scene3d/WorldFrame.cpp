/*
 * Collects the quads and triangles of one frame and draws them from back to front. The constructor
 * copies what it needs from the camera; AddQuad and AddTriangle then store pieces with their depth
 * and their place in the adding order, and Draw sorts and draws them. Quads go through
 * DrawRepeatingQuad, while triangles are clipped, projected and sent in batches here. Pieces hold
 * plain texture pointers, which the list of shared pointers in the frame keeps valid.
 */
#include "platform/scene3d/WorldFrame.h"

#include "platform/core/SceneObject.h"
#include "platform/math/Vec4.h"
#include "platform/render/ProjectedQuad.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/scene3d/WorldDrawing.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The quad's front faces -Z of its object: seen from the camera when the camera lies on that
// side of its plane.
bool FacesCamera(const QuadCorners3& c, Vec3 eye) {
    // The cross product points out of the front: corners (-1,1,0), (1,1,0) and (-1,-1,0) as c[0],
    // c[1] and c[3] give (0,0,-4), so an eye at z = -5 sees it. An eye exactly in the plane gives
    // 0 and does not.
    const Vec3 normal = Cross(c[1] - c[0], c[3] - c[0]);
    const Vec3 center = (c[0] + c[2]) * 0.5f;
    return Dot(normal, eye - center) > 0.0f;
}

// A corner before the division by w, where position, colour and texture coordinates can all be
// interpolated linearly along an edge.
struct ClipPoint {
    Vec4 position;
    Color color;
    Vec2 uv;
};

ClipPoint Mix(const ClipPoint& a, const ClipPoint& b, float t) {
    return {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t),
            a.uv + (b.uv - a.uv) * t};
}

// Cuts the polygon to the part in front of the near plane (w >= nearDistance).
std::vector<ClipPoint> ClipNear(const std::vector<ClipPoint>& polygon, float nearDistance) {
    std::vector<ClipPoint> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipPoint& a = polygon[i];
        const ClipPoint& b = polygon[(i + 1) % polygon.size()];
        const float da = a.position.w - nearDistance;
        const float db = b.position.w - nearDistance;
        if (da >= 0.0f) {
            out.push_back(a);
        }
        // The edge crosses the plane, so da and db differ and the division is defined. With da = 3
        // and db = -1, t is 0.75, where w equals nearDistance. A triangle with one corner behind
        // the plane becomes four points.
        if ((da >= 0.0f) != (db >= 0.0f)) {
            out.push_back(Mix(a, b, da / (da - db)));
        }
    }
    return out;
}

} // namespace

// A near plane closer than defaultNearDistance is raised to it. Quads are passed the same distance
// that triangles are clipped at.
WorldFrame::WorldFrame(const SceneCamera& camera, Vec2 screenSize, SceneLighting lights)
    : view(camera.ViewMatrix()), viewProjection(camera.ViewProjection(screenSize)),
      eye(camera.Object().WorldPosition()), right(camera.Object().Right()),
      up(camera.Object().Up()), screen(screenSize),
      nearDistance(std::max(camera.nearClipPlane, defaultNearDistance)),
      lighting(std::move(lights)) {}

void WorldFrame::AddQuad(int queue, const QuadCorners3& corners, Vec3 position,
                         std::shared_ptr<Texture> texture, Vec2 offset, Vec2 scale, Color color,
                         bool cullBackFace) {
    if (cullBackFace && !FacesCamera(corners, eye)) {
        return;
    }
    // The number of pieces so far serves as the adding order, which settles ties in Draw.
    Piece piece{
        queue, DepthOf(position), pieces.size(), false, cullBackFace, corners, {}, {}, offset,
        scale, texture.get()};
    piece.colors[0] = color;
    // Comparing with the last entry alone keeps a run of pieces with one texture to a single
    // reference; a texture that returns later is simply held again. The piece already has its
    // plain pointer, so the shared one can be moved.
    if (texture && (held.empty() || held.back() != texture)) {
        held.push_back(std::move(texture));
    }
    pieces.push_back(piece);
}

void WorldFrame::AddTriangle(int queue, const std::array<WorldVertex, 3>& v,
                             std::shared_ptr<Texture> texture) {
    const Vec3 centre = (v[0].position + v[1].position + v[2].position) / 3.0f;
    // Drawing uses the first three corners; the fourth slot is merely filled with the centre.
    Piece piece{queue,
                DepthOf(centre),
                pieces.size(),
                true,
                false,
                {v[0].position, v[1].position, v[2].position, centre},
                {v[0].color, v[1].color, v[2].color},
                {v[0].uv, v[1].uv, v[2].uv},
                {},
                Vec2::One(),
                texture.get()};
    if (texture && (held.empty() || held.back() != texture)) {
        held.push_back(std::move(texture));
    }
    pieces.push_back(piece);
}

void WorldFrame::Draw(Renderer& renderer) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        // Depth grows away from the camera, so the larger one is drawn first and nearer pieces
        // cover it.
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.order < b.order;
    });
    std::size_t i = 0;
    while (i < pieces.size()) {
        const Piece& piece = pieces[i];
        if (!piece.triangle) {
            const QuadCorners3 corners{piece.corners[0], piece.corners[1], piece.corners[2],
                                       piece.corners[3]};
            DrawRepeatingQuad(renderer, corners, viewProjection, piece.texture, piece.offset,
                              piece.scale, piece.colors[0], nearDistance);
            ++i;
            continue;
        }
        // Neighbouring triangles with the same texture go out in one call.
        std::size_t end = i + 1;
        // Only neighbours in the sorted order are joined, so batching leaves the drawing order
        // intact: textures A, A, B, A take three calls.
        while (end < pieces.size() && pieces[end].triangle &&
               pieces[end].texture == piece.texture) {
            ++end;
        }
        DrawTriangles(renderer, i, end);
        i = end;
    }
}

// Draws the triangles from..to, without `to`, in one call; the range must not be empty and must
// share one texture.
void WorldFrame::DrawTriangles(Renderer& renderer, std::size_t from, std::size_t to) {
    // Far outside the screen a projected point stops meaning anything useful to draw.
    const float limit = 16.0f * std::max({screen.x, screen.y, 1.0f});
    std::vector<Vertex> vertices;
    std::vector<ClipPoint> polygon(3);
    for (std::size_t p = from; p < to; ++p) {
        const Piece& piece = pieces[p];
        for (std::size_t k = 0; k < 3; ++k) {
            polygon[k] = {viewProjection * Vec4(piece.corners[k], 1.0f), piece.colors[k],
                          piece.uvs[k]};
        }
        const bool allInFront = std::all_of(polygon.begin(), polygon.end(), [&](const auto& c) {
            return c.position.w >= nearDistance;
        });
        const std::vector<ClipPoint> visible =
            allInFront ? polygon : ClipNear(polygon, nearDistance);
        // A triangle wholly behind the near plane leaves no points.
        if (visible.size() < 3) {
            continue;
        }
        std::vector<Vertex> fan;
        bool usable = true;
        for (const ClipPoint& c : visible) {
            const Vec2 at = ClipToScreen(c.position, screen);
            // One unusable point drops the whole triangle. On a 1920 by 1080 screen the limit is
            // 16 * 1920 = 30720 pixels either way.
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || std::fabs(at.x) > limit ||
                std::fabs(at.y) > limit) {
                usable = false;
                break;
            }
            fan.push_back(Vertex{at, c.color, c.uv});
        }
        if (!usable) {
            continue;
        }
        // The clipped shape is convex, so a fan from its first point fills it: four points give
        // the triangles 0-1-2 and 0-2-3.
        for (std::size_t k = 1; k + 1 < fan.size(); ++k) {
            vertices.push_back(fan[0]);
            vertices.push_back(fan[k]);
            vertices.push_back(fan[k + 1]);
        }
    }
    if (!vertices.empty()) {
        renderer.DrawTriangles(pieces[from].texture, vertices);
    }
}

} // namespace platform
