/*
 * Turns points and regions into cairo paths and paints them in one colour. The path functions
 * append to what the context already holds, so several shapes can be gathered and painted by one
 * Fill or Stroke, which then clears the path. StarPath goes through PolygonPath and PolylinePath,
 * and SmoothPath falls back to PolylinePath when it has fewer than three points.
 */
#include "draw/Geometry.h"

#include <algorithm>

namespace assetgen {

void MoveTo(cairo_t* cr, Vec2 p) {
    cairo_move_to(cr, p.x, p.y);
}
void LineTo(cairo_t* cr, Vec2 p) {
    cairo_line_to(cr, p.x, p.y);
}
void CurveTo(cairo_t* cr, Vec2 c1, Vec2 c2, Vec2 p) {
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y);
}

void RectPath(cairo_t* cr, Region r) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
}

void RoundRectPath(cairo_t* cr, Region r, double radius) {
    // At most half the shorter side, so corners cannot overlap: a 40 by 12 region with radius 10
    // gets 6 and round ends.
    radius = std::min(radius, r.Min() / 2);
    // Without a new sub-path, cairo_arc would first draw a line from the current point to the
    // start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, kPi / 2);
    cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, Vec2 c, double rx, double ry, double rotation) {
    // A zero scale cannot be inverted and would put the context into an error state.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    // cairo_restore drops the scale but keeps the path, so a later stroke has the same width all
    // round.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, rotation);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void CirclePath(cairo_t* cr, Vec2 c, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void PolylinePath(cairo_t* cr, const std::vector<Vec2>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            MoveTo(cr, points[i]);
        } else {
            LineTo(cr, points[i]);
        }
    }
}

void PolygonPath(cairo_t* cr, const std::vector<Vec2>& points) {
    PolylinePath(cr, points);
    if (!points.empty()) {
        cairo_close_path(cr);
    }
}

void SmoothPath(cairo_t* cr, const std::vector<Vec2>& p, bool closed) {
    const size_t n = p.size();
    if (n < 3) {
        PolylinePath(cr, p);
        return;
    }
    auto at = [&](long i) {
        if (closed) {
            // Adding n before the second remainder wraps negative indices: with 5 points, -1
            // becomes 4.
            return p[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
        }
        return p[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
    };
    MoveTo(cr, p[0]);
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The slope at a point is half the step between its neighbours, and a Bézier handle is a
        // third of that, hence 1/6. For x values 0, 6, 12, 18 the piece from 6 to 12 gets handles
        // at 8 and 10.
        CurveTo(cr, p1 + (p2 - p0) * (1.0 / 6), p2 - (p3 - p1) * (1.0 / 6), p2);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

void StarPath(cairo_t* cr, Vec2 c, double outer, double inner, int points, double rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners lie on the outer radius, odd ones on the inner; 5 points give 10 corners,
        // 36 degrees apart.
        pts.push_back(Polar(c, i % 2 ? inner : outer, rotation + kPi * i / points));
    }
    PolygonPath(cr, pts);
}

void Fill(cairo_t* cr, Colour c) {
    SetColour(cr, c);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Colour c, double width) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillStroke(cairo_t* cr, Colour fill, Colour line, double width) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, line, width);
}

} // namespace assetgen
