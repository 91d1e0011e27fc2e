// Line engraving: shapes shaded by parallel lines that swell where the shape is dark and thin
// out where light falls, as in the intaglio vignettes of banknotes. A shade function tells, for
// each point, how dark the shape is there (0 light .. 1 dark).
#pragma once

#include "draw/Colour.h"
#include "draw/Geometry.h"

#include <functional>

namespace assetgen {

using Shade = std::function<double(Vec2)>;

Shade Flat(double v);
// Light at `light`, dark at `dark`, linear along the axis between them.
Shade Linear(Vec2 light, Vec2 dark, double lo = 0.1, double hi = 0.9);
// Light at the centre, darker towards the rim of the ellipse (round bodies).
Shade Rounded(Vec2 centre, double rx, double ry, double lo = 0.1, double hi = 0.9);
// The larger of two shades, the product, and a shade pushed darker by `k`.
Shade Darkest(Shade a, Shade b);
Shade Darker(Shade a, double k);

struct HatchStyle {
    double angle = kPi / 4; // direction of the lines
    double spacing = 1.2;   // between line centres
    double thin = 0.08;     // line width where shade is 0
    double thick = 1.0;     // line width where shade is 1
    double wave = 0;        // sideways swing of each line (water, sky), 0 for straight
    double wavelength = 24;
    Colour ink{};
};

// Hatches the current path: it becomes the clip for the lines and is cleared.
void Engrave(cairo_t* cr, const Shade& shade, const HatchStyle& style);
// Two layers: the lines of `style`, and a second set crossing them at `crossAngle` only where
// the shade is above `from` (the deepest shadows).
void CrossEngrave(cairo_t* cr, const Shade& shade, const HatchStyle& style, double crossAngle,
                  double from = 0.55);

// One engraved shape: a tint under it, hatching, and an outline.
struct Engraving {
    Colour tint{0, 0, 0, 0};
    HatchStyle hatch{};
    double outline = 0.5; // outline width, 0 for none
    Colour outlineInk{};
    double cross = 0; // cross-hatching angle offset, 0 for none
    double crossFrom = 0.55;
};
// `path` adds the shape's path; it is called once per layer.
void EngraveShape(cairo_t* cr, const std::function<void()>& path, const Shade& shade,
                  const Engraving& style);

} // namespace assetgen
