/*
 * Reduces triangles and upright quads to what a rasteriser can handle, either by cutting them to a
 * rectangle or by halving them until their edges are short. New corners of triangles come from
 * Between, which blends position, colour and texture coordinates by the same fraction, so the
 * picture does not shift. ClipTriangle passes a polygon through four edge cuts and fans the result
 * back into triangles. ClipUprightQuad works in place on fractions of the sides instead, and
 * leaves the quad untouched when it returns false.
 */
#include "platform/render/TriangleClip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// In double: the corners may lie millions of pixels away, and the cut must still land on the
// edge to a fraction of a pixel.
Vertex Between(const Vertex& from, const Vertex& to, double t) {
    const auto mix = [t](float a, float b) {
        // `b` is widened before the subtraction, so the difference of two distant coordinates is
        // not rounded to float first.
        return static_cast<float>(a + (static_cast<double>(b) - a) * t);
    };
    return Vertex{{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
                  {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g),
                   mix(from.color.b, to.color.b), mix(from.color.a, to.color.a)},
                  {mix(from.uv.x, to.uv.x), mix(from.uv.y, to.uv.y)}};
}

// A convex polygon cut by one edge of the rectangle: a triangle cut by four edges has at most
// seven corners.
using Polygon = std::vector<Vertex>;

// Keeps the part of `polygon` where `inside` holds; `distance` is the signed distance to the
// edge (positive inside), measured along one axis.
template <class Distance> void CutBy(Polygon& polygon, Polygon& scratch, Distance distance) {
    // Walks the corners in order, keeping those inside and adding a crossing point wherever a side
    // changes over. A corner exactly on the edge counts as inside. An empty polygon stays empty,
    // as the loop and its modulo never run.
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& current = polygon[i];
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        const double dc = distance(current.position);
        const double dn = distance(next.position);
        if (dc >= 0.0) {
            scratch.push_back(current);
        }
        if ((dc >= 0.0) != (dn >= 0.0)) {
            // One distance is negative and the other is not, so the divisor cannot be zero.
            // Distances 3 and -1 give 3 / 4, a crossing three quarters of the way to `next`.
            scratch.push_back(Between(current, next, dc / (dc - dn)));
        }
    }
    polygon.swap(scratch);
}

} // namespace

Rect GuardBand(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // For 800 x 600 this spans -800 to 1600 across and -600 to 1200 down.
    return Rect{-w, -h, 3.0f * w, 3.0f * h};
}

void SplitLargeTriangle(const Vertex& a, const Vertex& b, const Vertex& c, float longestEdge,
                        std::vector<Vertex>& out) {
    const auto length = [](const Vertex& p, const Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    const float ab = length(a, b);
    const float bc = length(b, c);
    const float ca = length(c, a);
    // Broken or tiny limits would split for ever.
    if (!(longestEdge >= 1.0f) || std::max({ab, bc, ca}) <= longestEdge) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const auto middle = [](const Vertex& p, const Vertex& q) { return Between(p, q, 0.5); };
    // Both halves share the new corner and keep the winding of the whole. With sides 30, 40 and 50
    // and a limit of 40, the 50 side is halved and the new inner edge is 25 long, so both halves
    // stop there.
    if (ab >= bc && ab >= ca) {
        const Vertex m = middle(a, b);
        SplitLargeTriangle(a, m, c, longestEdge, out);
        SplitLargeTriangle(m, b, c, longestEdge, out);
    } else if (bc >= ca) {
        const Vertex m = middle(b, c);
        SplitLargeTriangle(a, b, m, longestEdge, out);
        SplitLargeTriangle(a, m, c, longestEdge, out);
    } else {
        const Vertex m = middle(c, a);
        SplitLargeTriangle(a, b, m, longestEdge, out);
        SplitLargeTriangle(m, b, c, longestEdge, out);
    }
}

bool Inside(const Rect& bounds, Vec2 point) {
    return point.x >= bounds.x && point.x <= bounds.x + bounds.width && point.y >= bounds.y &&
           point.y <= bounds.y + bounds.height;
}

void ClipTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& bounds,
                  std::vector<Vertex>& out) {
    Polygon polygon{a, b, c};
    Polygon scratch;
    const float left = bounds.x;
    const float top = bounds.y;
    const float right = bounds.x + bounds.width;
    const float bottom = bounds.y + bounds.height;
    CutBy(polygon, scratch, [left](Vec2 p) { return double{p.x} - left; });
    CutBy(polygon, scratch, [right](Vec2 p) { return right - double{p.x}; });
    CutBy(polygon, scratch, [top](Vec2 p) { return double{p.y} - top; });
    CutBy(polygon, scratch, [bottom](Vec2 p) { return bottom - double{p.y}; });
    // A convex polygon can be fanned from any corner; seven corners give five triangles. Adding to
    // `i` instead of subtracting from the unsigned size keeps an empty polygon from wrapping
    // around.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

bool ClipUprightQuad(std::array<Vertex, 4>& quad, const Rect& bounds) {
    Vertex& tl = quad[0];
    Vertex& tr = quad[1];
    Vertex& br = quad[2];
    Vertex& bl = quad[3];
    // Compared exactly, so even a slightly turned quad is refused. The sides must also have
    // length, because `keep` divides by it; mirrored quads are accepted.
    const bool upright = tl.position.y == tr.position.y && bl.position.y == br.position.y &&
                         tl.position.x == bl.position.x && tr.position.x == br.position.x &&
                         tl.position.x != tr.position.x && tl.position.y != bl.position.y;
    // Corner colours are not recomputed below, which is right only when all four are equal.
    const bool oneColour = tl.color == tr.color && tl.color == br.color && tl.color == bl.color;
    const bool uvUpright =
        tl.uv.y == tr.uv.y && bl.uv.y == br.uv.y && tl.uv.x == bl.uv.x && tr.uv.x == br.uv.x;
    if (!upright || !oneColour || !uvUpright) {
        return false;
    }
    // Along each axis: where the kept span starts and ends, as fractions of the quad's side.
    const auto keep = [](double from, double to, double low, double high, double& start,
                         double& end) {
        const double lo = std::max(std::min(from, to), low);
        const double hi = std::min(std::max(from, to), high);
        if (lo >= hi) {
            return false;
        }
        // A mirrored side runs from high to low, so its start is measured from `hi`. From 100 to
        // -100 within 0 to 800, the kept span is 0 to 100, giving start 0 and end 0.5.
        start = ((from < to ? lo : hi) - from) / (to - from);
        end = ((from < to ? hi : lo) - from) / (to - from);
        return true;
    };
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (!keep(tl.position.x, tr.position.x, bounds.x, double{bounds.x} + bounds.width, x0, x1) ||
        !keep(tl.position.y, bl.position.y, bounds.y, double{bounds.y} + bounds.height, y0, y1)) {
        return false;
    }
    const auto mix = [](float a, float b, double t) {
        return static_cast<float>(a + (static_cast<double>(b) - a) * t);
    };
    // All eight values are worked out before any corner is written, since `tl` to `bl` refer to
    // the quad itself.
    const float left = mix(tl.position.x, tr.position.x, x0);
    const float right = mix(tl.position.x, tr.position.x, x1);
    const float top = mix(tl.position.y, bl.position.y, y0);
    const float bottom = mix(tl.position.y, bl.position.y, y1);
    const float uLeft = mix(tl.uv.x, tr.uv.x, x0);
    const float uRight = mix(tl.uv.x, tr.uv.x, x1);
    const float vTop = mix(tl.uv.y, bl.uv.y, y0);
    const float vBottom = mix(tl.uv.y, bl.uv.y, y1);
    tl.position = {left, top};
    tr.position = {right, top};
    br.position = {right, bottom};
    bl.position = {left, bottom};
    tl.uv = {uLeft, vTop};
    tr.uv = {uRight, vTop};
    br.uv = {uRight, vBottom};
    bl.uv = {uLeft, vBottom};
    return true;
}

} // namespace platform
