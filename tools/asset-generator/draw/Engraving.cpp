/*
 * Shades shapes with hatch lines that swell where the drawing is dark. A Shade maps a point to a
 * darkness from 0 to 1, and the small functions at the top build or combine such maps. The
 * engraving functions turn the current path into a clip, lay lines over the box around it and let
 * the clip cut them to the shape. EngraveShape puts tint, lines and outline together in that
 * order.
 */
#include "draw/Engraving.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

Shade Flat(double v) {
    return [v](Vec2) { return v; };
}

Shade Linear(Vec2 light, Vec2 dark, double lo, double hi) {
    Vec2 axis = dark - light;
    // The floor avoids a division by zero when both points are the same; the shade is then `lo`
    // everywhere.
    double len2 = std::max(1e-9, axis.x * axis.x + axis.y * axis.y);
    return [=](Vec2 p) {
        // How far p lies along the axis from light to dark, held at the ends. From 0.2 to 0.9, a
        // point halfway gets 0.55.
        double t = ((p.x - light.x) * axis.x + (p.y - light.y) * axis.y) / len2;
        return lo + (hi - lo) * std::clamp(t, 0.0, 1.0);
    };
}

Shade Rounded(Vec2 c, double rx, double ry, double lo, double hi) {
    return [=](Vec2 p) {
        double dx = (p.x - c.x) / std::max(1e-9, rx);
        double dy = (p.y - c.y) / std::max(1e-9, ry);
        double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
        // Squaring keeps the middle light and gathers the dark at the rim: halfway out, only a
        // quarter of the change has happened. Outside the ellipse the value stays at `hi`.
        return lo + (hi - lo) * d * d;
    };
}

Shade Darkest(Shade a, Shade b) {
    return [a, b](Vec2 p) { return std::max(a(p), b(p)); };
}

Shade Darker(Shade a, double k) {
    return [a, k](Vec2 p) { return std::clamp(a(p) + k, 0.0, 1.0); };
}

namespace {

// Adds the hatch lines that cross the box (x0, y0)-(x1, y1) as filled outlines; the caller
// fills. Lines sit on a grid fixed to the drawing's origin, so that a part of a drawing shown
// larger has the very lines of the whole.
void HatchLines(cairo_t* cr, double x0, double y0, double x1, double y1, const Shade& shade,
                const HatchStyle& s, double minShade) {
    const Vec2 dir{std::cos(s.angle), std::sin(s.angle)};
    const Vec2 across{-dir.y, dir.x};
    const double step = std::clamp(s.spacing * 0.6, 0.2, 2.0);
    // Room for lines whose centre runs outside the box but whose width or swing reaches into it.
    const double margin = s.thick + s.wave;
    double tMin = 1e18, tMax = -1e18, dMin = 1e18, dMax = -1e18;
    for (Vec2 c : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
        double t = c.x * dir.x + c.y * dir.y;
        double d = c.x * across.x + c.y * across.y;
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
        dMin = std::min(dMin, d);
        dMax = std::max(dMax, d);
    }
    // Samples start on a multiple of `step`, as lines lie on multiples of the spacing, so both
    // depend on the origin and not on the box. With spacing 3 and a lower limit of 7, the first
    // line is number 2, at 6.
    tMin = std::floor((tMin - margin) / step) * step;
    const long first = static_cast<long>(std::floor((dMin - margin) / s.spacing));
    const long last = static_cast<long>(std::ceil((dMax + margin) / s.spacing));
    std::vector<Vec2> top, bottom;
    // Closes one unbroken run of a line: out along the top edge and back along the bottom. A run
    // of a single sample has no length and is dropped.
    auto flush = [&] {
        if (top.size() >= 2) {
            MoveTo(cr, top.front());
            for (size_t i = 1; i < top.size(); ++i) {
                LineTo(cr, top[i]);
            }
            for (size_t i = bottom.size(); i-- > 0;) {
                LineTo(cr, bottom[i]);
            }
            cairo_close_path(cr);
        }
        top.clear();
        bottom.clear();
    };
    for (long index = first; index <= last; ++index) {
        const double d = index * s.spacing;
        for (double t = tMin; t <= tMax + margin; t += step) {
            double off = d;
            double slope = 0;
            if (s.wave > 0) {
                double k = 2 * kPi / s.wavelength;
                off += s.wave * std::sin(k * t + index * 0.35);
                // The derivative of the swing, needed below to turn the width square to the line.
                // Each line's phase is 0.35 further on, so neighbours do not swing in step.
                slope = s.wave * k * std::cos(k * t + index * 0.35);
            }
            Vec2 p = dir * t + across * off;
            if (p.x < x0 - margin || p.x > x1 + margin || p.y < y0 - margin || p.y > y1 + margin) {
                flush();
                continue;
            }
            double v = std::clamp(shade(p), 0.0, 1.0);
            if (v < minShade) {
                flush();
                continue;
            }
            // Thin 0.2, thick 1 and shade 0.5 give a width of 0.6, so 0.3 to each side.
            double half = 0.5 * (s.thin + (s.thick - s.thin) * v);
            if (half < 0.02) {
                flush();
                continue;
            }
            // Keep the width across the line even where it swings.
            Vec2 n = across - dir * slope;
            n = n * (1 / Length(n));
            top.push_back(p + n * half);
            bottom.push_back(p - n * half);
        }
        // Ends the run here, or the next line would be joined to this one.
        flush();
    }
}

void HatchClipped(cairo_t* cr, const Shade& shade, const HatchStyle& s, double minShade) {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    // The lines are added to the current path, which has to be empty; cairo_clip in the callers
    // has already used up the shape's path.
    HatchLines(cr, x0, y0, x1, y1, shade, s, minShade);
    SetColour(cr, s.ink);
    cairo_fill(cr);
}

} // namespace

void Engrave(cairo_t* cr, const Shade& shade, const HatchStyle& style) {
    cairo_save(cr);
    cairo_clip(cr);
    HatchClipped(cr, shade, style, 0);
    cairo_restore(cr);
}

void CrossEngrave(cairo_t* cr, const Shade& shade, const HatchStyle& style, double crossAngle,
                  double from) {
    cairo_save(cr);
    cairo_clip(cr);
    HatchClipped(cr, shade, style, 0);
    HatchStyle cross = style;
    cross.angle = style.angle + crossAngle;
    cross.wave = 0;
    Shade deep = [shade, from](Vec2 p) {
        // Stretches the shades above `from` to the full range: with `from` 0.5, a shade of 0.75
        // becomes 0.5 and 0.5 becomes 0.
        return std::clamp((shade(p) - from) / std::max(1e-6, 1 - from), 0.0, 1.0);
    };
    // The threshold leaves the lighter parts without a second set of lines, where a limit of 0
    // would draw thin ones all over.
    HatchClipped(cr, deep, cross, 0.02);
    cairo_restore(cr);
}

void EngraveShape(cairo_t* cr, const std::function<void()>& path, const Shade& shade,
                  const Engraving& e) {
    // Drops any path left by the caller, which would otherwise become part of the shape.
    cairo_new_path(cr);
    if (e.tint.a > 0) {
        path();
        Fill(cr, e.tint);
    }
    // `path` is called again for each step and so has to give the same outline every time.
    path();
    if (e.cross != 0) {
        CrossEngrave(cr, shade, e.hatch, e.cross, e.crossFrom);
    } else {
        Engrave(cr, shade, e.hatch);
    }
    // Drawn last, over the cut ends of the hatch lines.
    if (e.outline > 0) {
        path();
        Stroke(cr, e.outlineInk, e.outline);
    }
    cairo_new_path(cr);
}

} // namespace assetgen
