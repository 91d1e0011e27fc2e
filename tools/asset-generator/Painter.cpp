/*
 * Rasterises shapes given in layout units onto an image with soft edges. Curved shapes are first
 * turned into point lists by the free functions, and then pass through FillPolygon or Polyline,
 * which convert them to pixels, work out how much of each pixel is covered and blend the colour by
 * that share. Rectangles and gradients take a direct path. The drawing methods respect one clip
 * rectangle, kept in pixels with its right and bottom ends excluded.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

// The start point is not repeated at the end, so an outline needs closed = true; FillPolygon joins
// the ends by itself.
std::vector<Vec2> EllipsePoints(Vec2 c, float rx, float ry, float rotation, int segments) {
    std::vector<Vec2> pts;
    pts.reserve(segments);
    float cr = std::cos(rotation);
    float sr = std::sin(rotation);
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * std::numbers::pi_v<float> * i / segments;
        float x = rx * std::cos(t);
        float y = ry * std::sin(t);
        pts.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
    return pts;
}

// Includes both ends, so it returns segments + 1 points; segments must be at least 1.
std::vector<Vec2> ArcPoints(Vec2 c, float r, float from, float to, int segments) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= segments; ++i) {
        float t = from + (to - from) * i / segments;
        pts.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    return pts;
}

std::vector<Vec2> BezierPoints(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float u = 1 - t;
        // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8, so the curve
        // starts at p0, ends at p3 and is merely pulled towards p1 and p2.
        pts.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                      p3 * (t * t * t));
    }
    return pts;
}

std::vector<Vec2> RoundRectPoints(float x, float y, float w, float h, float r) {
    constexpr float pi = std::numbers::pi_v<float>;
    // A radius above half the shorter side would make the corners overlap: a 10 by 4 box asked for
    // 3 gets 2.
    r = std::min({r, w / 2, h / 2});
    std::vector<Vec2> pts;
    auto corner = [&](Vec2 c, float from) {
        auto arc = ArcPoints(c, r, from, from + pi / 2, 10);
        pts.insert(pts.end(), arc.begin(), arc.end());
    };
    // Corners run clockwise from the top right, as y points down. Each arc ends where the next
    // straight side begins, so joining the points draws the sides; another order would cross them.
    corner({x + w - r, y + r}, -pi / 2);
    corner({x + w - r, y + h - r}, 0);
    corner({x + r, y + h - r}, pi / 2);
    corner({x + r, y + r}, pi);
    return pts;
}

Painter::Painter(Image& target, float s, float ox, float oy)
    : image(target), scale(s), offsetX(ox), offsetY(oy) {
    // A new painter starts with the whole image open to drawing.
    ClearClip();
}

// Takes layout units and rounds outwards, so partly covered border pixels stay drawable. It
// replaces the former clip rather than narrowing it, though it never reaches beyond the image.
void Painter::Clip(float x, float y, float w, float h) {
    Vec2 a = ToPixel({x, y});
    Vec2 b = ToPixel({x + w, y + h});
    clipX0 = std::max(0, static_cast<int>(std::floor(a.x)));
    clipY0 = std::max(0, static_cast<int>(std::floor(a.y)));
    clipX1 = std::min(image.Width(), static_cast<int>(std::ceil(b.x)));
    clipY1 = std::min(image.Height(), static_cast<int>(std::ceil(b.y)));
}

void Painter::ClearClip() {
    clipX0 = 0;
    clipY0 = 0;
    clipX1 = image.Width();
    clipY1 = image.Height();
}

void Painter::FillRect(float x, float y, float w, float h, Rgba c) {
    Vec2 a = ToPixel({x, y});
    Vec2 b = ToPixel({x + w, y + h});
    int x0 = static_cast<int>(std::floor(a.x));
    int y0 = static_cast<int>(std::floor(a.y));
    int x1 = static_cast<int>(std::ceil(b.x));
    int y1 = static_cast<int>(std::ceil(b.y));
    for (int py = std::max(y0, clipY0); py < std::min(y1, clipY1); ++py) {
        // Height of the pixel row inside the rectangle. A top edge at 10.25 leaves row 10 a share
        // of 0.75; the product with the horizontal share gives the pixel's coverage.
        float cy = std::min(b.y, py + 1.0f) - std::max(a.y, static_cast<float>(py));
        for (int px = std::max(x0, clipX0); px < std::min(x1, clipX1); ++px) {
            float cx = std::min(b.x, px + 1.0f) - std::max(a.x, static_cast<float>(px));
            image.Blend(px, py, c, Clamp01(cx) * Clamp01(cy));
        }
    }
}

Painter::PixelPath Painter::ToPixels(const std::vector<Vec2>& points) const {
    PixelPath path;
    // The spare place is for the closing point that Polyline may append.
    path.points.reserve(points.size() + 1);
    for (Vec2 p : points) {
        const Vec2 q = ToPixel(p);
        path.points.push_back(q);
        path.minX = std::min(path.minX, q.x);
        path.maxX = std::max(path.maxX, q.x);
        path.minY = std::min(path.minY, q.y);
        path.maxY = std::max(path.maxY, q.y);
    }
    return path;
}

// Even-odd scanline fill with four sub-rows per pixel and exact horizontal coverage.
void Painter::FillPolygon(const std::vector<Vec2>& points, Rgba c) {
    if (points.size() < 3) {
        return;
    }
    const PixelPath path = ToPixels(points);
    const std::vector<Vec2>& px = path.points;
    const float minX = path.minX, minY = path.minY, maxX = path.maxX, maxY = path.maxY;
    // Limits the work to the part of the shape's box inside the clip, so a shape outside the
    // window costs little.
    int x0 = std::max(clipX0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(clipX1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(clipY0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(clipY1, static_cast<int>(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    constexpr int subRows = 4;
    // Holds one pixel row, indexed from x0, and is cleared for the next.
    std::vector<float> coverage(static_cast<size_t>(x1 - x0));
    std::vector<float> crossings;
    for (int py = y0; py < y1; ++py) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        for (int s = 0; s < subRows; ++s) {
            // Samples at 0.125, 0.375, 0.625 and 0.875 of the pixel's height.
            float ys = py + (s + 0.5f) / subRows;
            crossings.clear();
            for (size_t i = 0; i < px.size(); ++i) {
                Vec2 a = px[i];
                Vec2 b = px[(i + 1) % px.size()];
                // One end of the edge counts and the other does not, so a corner shared by two
                // edges is not counted twice where the outline passes through it. Horizontal edges
                // never match, which also keeps the division below from a zero divisor.
                if ((a.y <= ys && b.y > ys) || (b.y <= ys && a.y > ys)) {
                    crossings.push_back(a.x + (ys - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit: 0 to 1 is inside, 1 to 2 outside. Where
            // an outline overlaps itself twice, a hole appears.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                float xa = std::max(crossings[i], static_cast<float>(x0));
                float xb = std::min(crossings[i + 1], static_cast<float>(x1));
                if (xb <= xa) {
                    continue;
                }
                int ia = static_cast<int>(std::floor(xa));
                // A span ending exactly at x1 would otherwise index one past the row's buffer.
                int ib = std::min(static_cast<int>(std::floor(xb)), x1 - 1);
                for (int ix = ia; ix <= ib; ++ix) {
                    float overlap = std::min(xb, ix + 1.0f) - std::max(xa, static_cast<float>(ix));
                    if (overlap > 0) {
                        // A span from 2.25 to 4.5 covers 0.75, 1 and 0.5 of pixels 2, 3 and 4; a
                        // quarter of that is added per sub-row.
                        coverage[ix - x0] += overlap / subRows;
                    }
                }
            }
        }
        for (int ix = x0; ix < x1; ++ix) {
            float cov = coverage[ix - x0];
            if (cov > 0) {
                // Blending waits until the sub-rows are summed, so a translucent colour is applied
                // once per pixel. The cap absorbs rounding and overlapping spans.
                image.Blend(ix, py, c, std::min(cov, 1.0f));
            }
        }
    }
}

void Painter::FillEllipse(Vec2 centre, float rx, float ry, Rgba c, float rotation) {
    // Larger ellipses on screen get more sides: radii 100 and 50 at scale 2 give 180, and the
    // limits are 24 and 256.
    int segments = std::clamp(static_cast<int>((rx + ry) * scale * 0.6f), 24, 256);
    FillPolygon(EllipsePoints(centre, rx, ry, rotation, segments), c);
}

void Painter::FillRoundRect(float x, float y, float w, float h, float r, Rgba c) {
    FillPolygon(RoundRectPoints(x, y, w, h, r), c);
}

void Painter::VerticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom) {
    Vec2 a = ToPixel({x, y});
    Vec2 b = ToPixel({x + w, y + h});
    int x0 = std::max(clipX0, static_cast<int>(std::floor(a.x)));
    int x1 = std::min(clipX1, static_cast<int>(std::ceil(b.x)));
    int y0 = std::max(clipY0, static_cast<int>(std::floor(a.y)));
    int y1 = std::min(clipY1, static_cast<int>(std::ceil(b.y)));
    for (int py = y0; py < y1; ++py) {
        // Measured from the gradient's own top, not the clipped one, so a close-up shows the same
        // tone as the whole side. The minimum of 1 prevents division by zero for a flat area.
        float t = Clamp01((py + 0.5f - a.y) / std::max(1.0f, b.y - a.y));
        Rgba c = Mix(top, bottom, t);
        for (int px = x0; px < x1; ++px) {
            image.Blend(px, py, c, 1.0f);
        }
    }
}

void Painter::Line(Vec2 a, Vec2 b, float width, Rgba c) {
    Polyline({a, b}, width, c);
}

// Each pixel takes the largest coverage of any segment, so joints are not drawn twice.
void Painter::Polyline(const std::vector<Vec2>& points, float width, Rgba c, bool closed) {
    if (points.size() < 2) {
        return;
    }
    // Half the width in pixels, with a floor of 0.35 so that hairlines still touch pixel centres.
    float hw = std::max(0.35f, width * scale * 0.5f);
    PixelPath path = ToPixels(points);
    std::vector<Vec2>& px = path.points;
    const float minX = path.minX, minY = path.minY, maxX = path.maxX, maxY = path.maxY;
    if (closed) {
        // The repeated first point lets the segment loop draw the closing side without a special
        // case.
        px.push_back(px.front());
    }
    // The extra pixel beyond the half width leaves room for the soft edge.
    int bx0 = std::max(clipX0, static_cast<int>(std::floor(minX - hw - 1)));
    int by0 = std::max(clipY0, static_cast<int>(std::floor(minY - hw - 1)));
    int bx1 = std::min(clipX1, static_cast<int>(std::ceil(maxX + hw + 1)));
    int by1 = std::min(clipY1, static_cast<int>(std::ceil(maxY + hw + 1)));
    if (bx0 >= bx1 || by0 >= by1) {
        return;
    }
    int bw = bx1 - bx0;
    // Covers the clipped box of the whole line, not the image, which keeps short lines cheap.
    std::vector<float> coverage(static_cast<size_t>(bw) * (by1 - by0), 0.0f);
    for (size_t i = 0; i + 1 < px.size(); ++i) {
        Vec2 a = px[i];
        Vec2 b = px[i + 1];
        int x0 = std::max(bx0, static_cast<int>(std::floor(std::min(a.x, b.x) - hw - 1)));
        int x1 = std::min(bx1, static_cast<int>(std::ceil(std::max(a.x, b.x) + hw + 1)));
        int y0 = std::max(by0, static_cast<int>(std::floor(std::min(a.y, b.y) - hw - 1)));
        int y1 = std::min(by1, static_cast<int>(std::ceil(std::max(a.y, b.y) + hw + 1)));
        Vec2 d = b - a;
        float len2 = d.x * d.x + d.y * d.y;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                // Position of the nearest point along the segment, 0 at a and 1 at b. Holding it
                // in that range gives round ends, and a segment of zero length becomes a dot.
                float t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2,
                                                0.0f, 1.0f)
                                   : 0.0f;
                Vec2 q = a + d * t;
                float dist = std::hypot(p.x - q.x, p.y - q.y);
                // Coverage falls over one pixel across the edge: with hw = 2 it is 1 at distance
                // 1.5, 0.5 at 2 and 0 at 2.5.
                float cov = Clamp01(hw + 0.5f - dist);
                // Lines thinner than a pixel fade instead of breaking up.
                if (hw < 0.5f) {
                    // At the floor of 0.35 the coverage is multiplied by 0.7; at 0.5 the factor
                    // would be 1, so there is no jump in tone.
                    cov *= hw * 2.0f;
                }
                float& slot = coverage[static_cast<size_t>(y - by0) * bw + (x - bx0)];
                slot = std::max(slot, cov);
            }
        }
    }
    // Blending after all segments are measured keeps a translucent line from darkening where it
    // bends or crosses itself.
    for (int y = by0; y < by1; ++y) {
        for (int x = bx0; x < bx1; ++x) {
            float cov = coverage[static_cast<size_t>(y - by0) * bw + (x - bx0)];
            if (cov > 0) {
                image.Blend(x, y, c, cov);
            }
        }
    }
}

// The line is centred on the rectangle's edge: with width 2 at x = 10 it covers 9 to 11.
void Painter::StrokeRect(float x, float y, float w, float h, float width, Rgba c) {
    Polyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, width, c, true);
}

void Painter::StrokeEllipse(Vec2 centre, float rx, float ry, float width, Rgba c, float rotation) {
    // Same count as in FillEllipse, so an outline follows the fill's sides exactly.
    int segments = std::clamp(static_cast<int>((rx + ry) * scale * 0.6f), 24, 256);
    Polyline(EllipsePoints(centre, rx, ry, rotation, segments), width, c, true);
}

void Painter::StrokeRoundRect(float x, float y, float w, float h, float r, float width, Rgba c) {
    Polyline(RoundRectPoints(x, y, w, h, r), width, c, true);
}

} // namespace assetgen
