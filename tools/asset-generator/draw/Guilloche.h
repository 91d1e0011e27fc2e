// Guilloché: the fine interlaced line patterns of security printing, drawn as thin strokes. A
// rosette is a family of wavy circles turned step by step; a band is a family of waves that
// runs along a closed outline (borders, frames); a field fills a region with crossing wave
// families (the offset background); a fill paints any path (a numeral, a letter) with waves.
#pragma once

#include "draw/Colour.h"
#include "draw/Geometry.h"

#include <functional>
#include <vector>

namespace assetgen {

struct RosetteStyle {
    double outer = 50;  // outer radius
    double inner = 20;  // radius the curves swing in to
    int lobes = 12;     // waves per turn
    int copies = 18;    // curves, each turned a little further
    double twist = 0;   // extra turn of each curve's waves as the radius grows
    double width = 0.3; // line width
    Colour ink{};
};
void Rosette(cairo_t* cr, Vec2 centre, const RosetteStyle& style);

// A point on a closed outline with its outward normal, for s in [0, 1).
struct OutlinePoint {
    Vec2 at;
    Vec2 normal;
};
using Outline = std::function<OutlinePoint(double s)>;
// The outline of a rounded rectangle, run clockwise from its top-left corner.
Outline RoundRectOutline(Region r, double radius);
// The outline of an ellipse.
Outline EllipseOutline(Vec2 centre, double rx, double ry);

struct BandStyle {
    double halfWidth = 4; // the waves swing this far to each side of the outline
    double waves = 200;   // waves along the whole outline
    int strands = 6;      // interlaced curves, each shifted along
    double width = 0.25;
    Colour ink{};
    int samples = 4000; // points per strand
};
void GuillocheBand(cairo_t* cr, const Outline& outline, const BandStyle& style);

struct FieldStyle {
    double spacing = 3; // between neighbouring lines of one family
    double amplitude = 4;
    double wavelength = 60;
    double angle = 0;        // direction of the lines
    double phaseStep = 0.25; // phase shift from one line to the next (radians)
    double width = 0.22;
    Colour ink{};
};
// Parallel wavy lines over the region (clip it first to fill another shape).
void WaveField(cairo_t* cr, Region r, const FieldStyle& style);
// Fills the current path with wave lines (the path is used as a clip and cleared).
void FillWithWaves(cairo_t* cr, Region bounds, const FieldStyle& style);

// Concentric wavy rings, the centre of a seal or watermark.
void WavyRings(cairo_t* cr, Vec2 centre, double from, double to, int rings, int lobes,
               double amplitude, double width, Colour ink);

} // namespace assetgen
