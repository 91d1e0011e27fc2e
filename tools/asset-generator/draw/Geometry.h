// Points and regions in drawing units (x right, y down), and the path shapes every drawing
// builds on. Shapes only add to the current path; the caller fills, strokes or clips.
#pragma once

#include "draw/Colour.h"

#include <cairo.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

constexpr double kPi = std::numbers::pi;

struct Vec2 {
    double x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double k) {
    return {a.x * k, a.y * k};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
inline double Length(Vec2 a) {
    return std::hypot(a.x, a.y);
}
inline Vec2 Polar(Vec2 c, double r, double angle) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// A region, y down; At(u, v) is the point at fractions u, v of its width and height.
struct Region {
    double x = 0, y = 0, w = 0, h = 0;

    Vec2 At(double u, double v) const { return {x + u * w, y + v * h}; }
    double Min() const { return w < h ? w : h; }
    Region Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    // The part between fractions (u0, v0) and (u1, v1).
    Region Sub(double u0, double v0, double u1, double v1) const {
        return {x + u0 * w, y + v0 * h, (u1 - u0) * w, (v1 - v0) * h};
    }
};

void MoveTo(cairo_t* cr, Vec2 p);
void LineTo(cairo_t* cr, Vec2 p);
void CurveTo(cairo_t* cr, Vec2 c1, Vec2 c2, Vec2 p);

void RectPath(cairo_t* cr, Region r);
void RoundRectPath(cairo_t* cr, Region r, double radius);
void EllipsePath(cairo_t* cr, Vec2 c, double rx, double ry, double rotation = 0);
void CirclePath(cairo_t* cr, Vec2 c, double r);
void PolygonPath(cairo_t* cr, const std::vector<Vec2>& points);
void PolylinePath(cairo_t* cr, const std::vector<Vec2>& points);
// A smooth closed or open curve through the points (Catmull-Rom turned into Bézier pieces).
void SmoothPath(cairo_t* cr, const std::vector<Vec2>& points, bool closed);
void StarPath(cairo_t* cr, Vec2 c, double outer, double inner, int points = 5,
              double rotation = -kPi / 2);

// Fill or stroke the current path and clear it.
void Fill(cairo_t* cr, Colour c);
void Stroke(cairo_t* cr, Colour c, double width);
// Fills, then strokes the same path.
void FillStroke(cairo_t* cr, Colour fill, Colour line, double width);

// Runs draw() between cairo_save and cairo_restore.
template <class F> void Saved(cairo_t* cr, F&& draw) {
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

} // namespace assetgen
