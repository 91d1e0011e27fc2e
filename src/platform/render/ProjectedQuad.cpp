#include "platform/render/ProjectedQuad.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The screen-space error allowed for the affine mapping inside one grid cell.
constexpr float tolerancePixels = 0.5f;
// Nothing is drawn further out than this many half-screens from the centre.
constexpr float guardBand = 4.0f;

struct ClipVertex {
    Vec4 position;
    Vec2 uv;
};

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
}

// Signed distances to the planes that bound what may be drawn: in front of the near plane and
// inside the guard band. Positive is inside.
constexpr int planeCount = 5;
float PlaneDistance(const Vec4& p, int plane, float nearDistance) {
    switch (plane) {
    case 0:
        return p.w - nearDistance;
    case 1:
        return guardBand * p.w - p.x;
    case 2:
        return guardBand * p.w + p.x;
    case 3:
        return guardBand * p.w - p.y;
    default:
        return guardBand * p.w + p.y;
    }
}

// Wholly beyond one side of what the screen shows (or behind the near plane): nothing of the
// quad can land on a pixel, so there is nothing to split or clip.
bool OutsideView(const QuadCorners4& c, float nearDistance) {
    const auto allBeyond = [&c](auto beyond) { return std::all_of(c.begin(), c.end(), beyond); };
    return allBeyond([nearDistance](const Vec4& p) { return p.w < nearDistance; }) ||
           allBeyond([](const Vec4& p) { return p.x > p.w; }) ||
           allBeyond([](const Vec4& p) { return p.x < -p.w; }) ||
           allBeyond([](const Vec4& p) { return p.y > p.w; }) ||
           allBeyond([](const Vec4& p) { return p.y < -p.w; });
}

bool Inside(const Vec4& p, float nearDistance) {
    for (int plane = 0; plane < planeCount; ++plane) {
        if (!(PlaneDistance(p, plane, nearDistance) >= 0.0f)) {
            return false;
        }
    }
    return true;
}

bool Finite(const Vec4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.w);
}

// Sutherland-Hodgman against every plane in turn; `polygon` is replaced by what remains.
void ClipPolygon(std::vector<ClipVertex>& polygon, std::vector<ClipVertex>& scratch,
                 float nearDistance) {
    for (int plane = 0; plane < planeCount && !polygon.empty(); ++plane) {
        scratch.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ClipVertex& a = polygon[i];
            const ClipVertex& b = polygon[(i + 1) % polygon.size()];
            float da = PlaneDistance(a.position, plane, nearDistance);
            float db = PlaneDistance(b.position, plane, nearDistance);
            if (da >= 0.0f) {
                scratch.push_back(a);
            }
            if ((da >= 0.0f) != (db >= 0.0f)) {
                scratch.push_back(Mix(a, b, da / (da - db)));
            }
        }
        polygon.swap(scratch);
    }
}

Vertex ToScreen(const ClipVertex& v, const Color& color, Vec2 viewport) {
    return {ClipToScreen(v.position, viewport), color, v.uv};
}

ClipVertex GridPoint(const QuadCorners4& c, const UvRect& uv, float s, float t) {
    Vec4 top = Lerp(c[0], c[1], s);
    Vec4 bottom = Lerp(c[3], c[2], s);
    return {Lerp(top, bottom, t), {uv.x + s * uv.width, uv.y + t * uv.height}};
}

int CellsFor(float lengthPixels, float depthRatio) {
    float needed =
        std::sqrt(std::max(lengthPixels, 0.0f) * (depthRatio - 1.0f) / (2.0f * tolerancePixels));
    return std::clamp(static_cast<int>(std::ceil(needed)), 1, maxProjectedGrid);
}

} // namespace

Vec2 ClipToScreen(Vec4 clip, Vec2 viewport) {
    float inverseW = 1.0f / clip.w;
    return {(clip.x * inverseW * 0.5f + 0.5f) * viewport.x,
            (0.5f - clip.y * inverseW * 0.5f) * viewport.y};
}

GridSize ChooseProjectedGrid(const QuadCorners4& c, Vec2 viewport, float nearDistance) {
    bool allInside = std::all_of(c.begin(), c.end(),
                                 [nearDistance](const Vec4& p) { return Inside(p, nearDistance); });
    if (!allInside) {
        // Cut by the near plane or reaching far off screen: the visible part can be large and
        // steep, so take the finest grid.
        return {maxProjectedGrid, maxProjectedGrid};
    }
    auto [minW, maxW] = std::minmax({c[0].w, c[1].w, c[2].w, c[3].w});
    float depthRatio = maxW / minW;
    if (depthRatio - 1.0f < 1.0e-5f) {
        return {1, 1}; // all corners at one depth: affine mapping is exact
    }
    std::array<Vec2, 4> s;
    for (std::size_t i = 0; i < 4; ++i) {
        s[i] = ClipToScreen(c[i], viewport);
    }
    float across = std::max(Distance(s[0], s[1]), Distance(s[3], s[2]));
    float down = std::max(Distance(s[0], s[3]), Distance(s[1], s[2]));
    return {CellsFor(across, depthRatio), CellsFor(down, depthRatio)};
}

void BuildProjectedQuad(const QuadCorners4& c, const UvRect& uv, const Color& color, Vec2 viewport,
                        float nearDistance, TriangleMesh& mesh) {
    if (!std::all_of(c.begin(), c.end(), Finite) || viewport.x <= 0.0f || viewport.y <= 0.0f) {
        return;
    }
    nearDistance = std::max(nearDistance, 1.0e-6f);
    if (OutsideView(c, nearDistance)) {
        return; // wholly behind the eye or off the screen
    }
    GridSize grid = ChooseProjectedGrid(c, viewport, nearDistance);
    float columns = static_cast<float>(grid.columns);
    float rows = static_cast<float>(grid.rows);
    bool allInside = std::all_of(c.begin(), c.end(),
                                 [nearDistance](const Vec4& p) { return Inside(p, nearDistance); });

    if (allInside) {
        // The whole quad is drawable, and so is every grid point: share the grid's vertices.
        int base = static_cast<int>(mesh.vertices.size());
        for (int row = 0; row <= grid.rows; ++row) {
            for (int column = 0; column <= grid.columns; ++column) {
                ClipVertex v = GridPoint(c, uv, static_cast<float>(column) / columns,
                                         static_cast<float>(row) / rows);
                mesh.vertices.push_back(ToScreen(v, color, viewport));
            }
        }
        int stride = grid.columns + 1;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                int topLeft = base + row * stride + column;
                int bottomLeft = topLeft + stride;
                mesh.indices.insert(mesh.indices.end(), {topLeft, topLeft + 1, bottomLeft + 1,
                                                         topLeft, bottomLeft + 1, bottomLeft});
            }
        }
        return;
    }

    std::vector<ClipVertex> polygon;
    std::vector<ClipVertex> scratch;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            float s0 = static_cast<float>(column) / columns;
            float s1 = static_cast<float>(column + 1) / columns;
            float t0 = static_cast<float>(row) / rows;
            float t1 = static_cast<float>(row + 1) / rows;
            polygon = {GridPoint(c, uv, s0, t0), GridPoint(c, uv, s1, t0), GridPoint(c, uv, s1, t1),
                       GridPoint(c, uv, s0, t1)};
            ClipPolygon(polygon, scratch, nearDistance);
            if (polygon.size() < 3) {
                continue;
            }
            int base = static_cast<int>(mesh.vertices.size());
            for (const ClipVertex& v : polygon) {
                mesh.vertices.push_back(ToScreen(v, color, viewport));
            }
            for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
                mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
            }
        }
    }
}

} // namespace platform
