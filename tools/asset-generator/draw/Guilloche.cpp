/*
 * Computes dense polylines from sine waves and strokes them as thin curves. Rosettes and rings
 * vary the radius about a centre, bands push the points of an Outline along its normals, and
 * fields lay waves along parallel lines turned by an angle. The clip limits the work: Rosette and
 * WaveField return early when out of view, and bands and fields stroke just the runs near the
 * visible part. The context should hold no path on entry, except for FillWithWaves, since the
 * first stroke would paint it too.
 */
#include "draw/Guilloche.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The visible part of the drawing in user units, grown by `margin`: what lies outside is not
// drawn at all (element pictures show a small part of a note, larger).
Region Visible(cairo_t* cr, double margin) {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

bool Inside(const Region& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w && p.y <= r.y + r.h;
}

bool Overlaps(const Region& a, const Region& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Strokes the runs of the polyline that lie in the visible region, one path.
void StrokeVisible(cairo_t* cr, const std::vector<Vec2>& pts, const Region& visible, bool closed) {
    bool drawing = false;
    const size_t n = pts.size();
    // A closed line takes one step more, back to point 0, to draw the piece that joins its ends.
    for (size_t i = 0; i < n + (closed ? 1 : 0); ++i) {
        const Vec2 p = pts[i % n];
        // Points are tested, not the pieces between them, so samples must be close together
        // compared with the visible region.
        if (Inside(visible, p)) {
            if (!drawing) {
                // Start at the point before, so that no piece goes missing at the edge.
                MoveTo(cr, i > 0 ? pts[(i - 1) % n] : p);
                drawing = true;
            }
            LineTo(cr, p);
        } else if (drawing) {
            // This point lies outside, but the line must still reach it to cross the edge.
            LineTo(cr, p);
            drawing = false;
        }
    }
    cairo_stroke(cr);
}

} // namespace

void Rosette(cairo_t* cr, Vec2 c, const RosetteStyle& s) {
    if (!Overlaps(Visible(cr, s.width), {c.x - s.outer, c.y - s.outer, 2 * s.outer, 2 * s.outer})) {
        return;
    }
    // 24 samples a lobe keep the waves smooth: 12 lobes give 288 points.
    const int samples = std::max(180, s.lobes * 24);
    const double mid = (s.outer + s.inner) / 2;
    const double amp = (s.outer - s.inner) / 2;
    SetColour(cr, s.ink);
    cairo_set_line_width(cr, s.width);
    for (int j = 0; j < s.copies; ++j) {
        // The copies divide one lobe evenly, since a turn by a whole lobe would repeat the first
        // curve. With 12 lobes and 18 copies a lobe is 30 degrees and each step about 1.67. The
        // max avoids a division by zero without lobes.
        double phase = 2 * kPi * j / (s.copies * std::max(1, s.lobes));
        std::vector<Vec2> pts;
        for (int i = 0; i < samples; ++i) {
            double t = 2 * kPi * i / samples;
            double wave = std::sin(s.lobes * (t + phase));
            double r = mid + amp * wave;
            // Crests turn forward by twist radians and troughs back by as much, so the lobes lean.
            double turn = s.twist * wave;
            pts.push_back(Polar(c, r, t + turn));
        }
        PolygonPath(cr, pts);
        cairo_stroke(cr);
    }
}

Outline RoundRectOutline(Region r, double radius) {
    radius = std::min(radius, r.Min() / 2);
    const double straightW = r.w - 2 * radius;
    const double straightH = r.h - 2 * radius;
    const double arc = kPi / 2 * radius;
    const double total = 2 * straightW + 2 * straightH + 4 * arc;
    return [=](double s) -> OutlinePoint {
        // The double fmod wraps any s into one lap, negative ones too: -0.25 becomes 0.75.
        double d = std::fmod(std::fmod(s, 1.0) + 1.0, 1.0) * total;
        const double lengths[8] = {straightW, arc, straightH, arc, straightW, arc, straightH, arc};
        int piece = 0;
        // Walks the edges and corners in order until d falls inside one. For a 100 by 60 region
        // with radius 10, s = 0.3 gives d = 90.85; the top edge takes 80, which leaves 10.85 along
        // the first corner. Stopping at piece 7 keeps a rounding excess in the last corner.
        while (piece < 7 && d > lengths[piece]) {
            d -= lengths[piece];
            ++piece;
        }
        auto corner = [&](Vec2 centre, double from) {
            // Arc length over radius is the angle in radians: 10.85 along a radius of 10 turns
            // 1.085.
            double a = from + (radius > 0 ? d / radius : 0);
            Vec2 n{std::cos(a), std::sin(a)};
            return OutlinePoint{centre + n * radius, n};
        };
        switch (piece) {
        case 0:
            return {{r.x + radius + d, r.y}, {0, -1}};
        case 1:
            return corner({r.x + r.w - radius, r.y + radius}, -kPi / 2);
        case 2:
            return {{r.x + r.w, r.y + radius + d}, {1, 0}};
        case 3:
            return corner({r.x + r.w - radius, r.y + r.h - radius}, 0);
        case 4:
            return {{r.x + r.w - radius - d, r.y + r.h}, {0, 1}};
        case 5:
            return corner({r.x + radius, r.y + r.h - radius}, kPi / 2);
        case 6:
            return {{r.x, r.y + r.h - radius - d}, {-1, 0}};
        default:
            return corner({r.x + radius, r.y + radius}, kPi);
        }
    };
}

Outline EllipseOutline(Vec2 c, double rx, double ry) {
    return [=](double s) -> OutlinePoint {
        // s is a share of the angle, not of the length, so even steps of s lie closer together at
        // the narrow ends of a long ellipse.
        double a = 2 * kPi * s;
        // The normal of an ellipse does not point away from its centre unless rx equals ry;
        // dividing by each radius gives its direction, and the last step scales it to length 1.
        Vec2 n{std::cos(a) / rx, std::sin(a) / ry};
        double l = Length(n);
        return {{c.x + rx * std::cos(a), c.y + ry * std::sin(a)}, n * (1 / l)};
    };
}

void GuillocheBand(cairo_t* cr, const Outline& outline, const BandStyle& s) {
    const Region visible = Visible(cr, s.halfWidth + s.width + 2);
    SetColour(cr, s.ink);
    cairo_set_line_width(cr, s.width);
    for (int k = 0; k < s.strands; ++k) {
        // Strands are spread over one full wave: 6 of them are 60 degrees apart.
        double phase = 2 * kPi * k / s.strands;
        std::vector<Vec2> pts;
        pts.reserve(s.samples);
        for (int i = 0; i < s.samples; ++i) {
            double t = static_cast<double>(i) / s.samples;
            OutlinePoint p = outline(t);
            // A whole number of waves brings the strand back to its first offset, so the ends meet
            // without a jump. 200 waves over 4000 samples leave 20 points a wave.
            double off = s.halfWidth * std::sin(2 * kPi * s.waves * t + phase);
            pts.push_back(p.at + p.normal * off);
        }
        StrokeVisible(cr, pts, visible, true);
    }
}

void WaveField(cairo_t* cr, Region r, const FieldStyle& s) {
    // 24 points a wave, but never closer than 0.5: a wavelength of 60 steps by 2.5, one of 6 by
    // 0.5.
    const double step = std::max(0.5, s.wavelength / 24);
    const Region visible = Visible(cr, s.amplitude + s.width + step);
    if (!Overlaps(visible, r)) {
        return;
    }
    const Vec2 centre = r.At(0.5, 0.5);
    // Half the diagonal reaches the corners at any angle; the amplitude covers lines that swing
    // back in. A 30 by 40 region with amplitude 4 gives 29. The lines therefore run past r, and it
    // takes a clip to cut them off.
    const double reach = std::hypot(r.w, r.h) / 2 + s.amplitude;
    const double ca = std::cos(s.angle), sa = std::sin(s.angle);
    SetColour(cr, s.ink);
    cairo_set_line_width(cr, s.width);
    int index = 0;
    // The spacing must be above 0, or d would never pass reach.
    for (double d = -reach; d <= reach; d += s.spacing, ++index) {
        std::vector<Vec2> pts;
        for (double t = -reach; t <= reach; t += step) {
            double off =
                d + s.amplitude * std::sin(2 * kPi * t / s.wavelength + index * s.phaseStep);
            // t runs along the line and off across it; both are turned by the angle about the
            // centre.
            pts.push_back({centre.x + t * ca - off * sa, centre.y + t * sa + off * ca});
        }
        StrokeVisible(cr, pts, visible, false);
    }
}

void FillWithWaves(cairo_t* cr, Region bounds, const FieldStyle& style) {
    cairo_save(cr);
    // Clipping uses up the path and also shrinks the clip extents, so WaveField skips what lies
    // outside the shape's box. The restore lifts the clip again.
    cairo_clip(cr);
    WaveField(cr, bounds, style);
    cairo_restore(cr);
}

void WavyRings(cairo_t* cr, Vec2 c, double from, double to, int rings, int lobes, double amplitude,
               double width, Colour ink) {
    SetColour(cr, ink);
    cairo_set_line_width(cr, width);
    for (int k = 0; k < rings; ++k) {
        // A single ring sits at `from`, which avoids dividing by zero; 5 rings from 10 to 30 lie 5
        // apart.
        double r0 = rings == 1 ? from : from + (to - from) * k / (rings - 1);
        std::vector<Vec2> pts;
        const int n = std::max(120, lobes * 16);
        for (int i = 0; i < n; ++i) {
            double t = 2 * kPi * i / n;
            // Each ring's waves are shifted 0.9 radians from the last, so the crests do not line
            // up.
            pts.push_back(Polar(c, r0 + amplitude * std::sin(lobes * t + k * 0.9), t));
        }
        PolygonPath(cr, pts);
        cairo_stroke(cr);
    }
}

} // namespace assetgen
