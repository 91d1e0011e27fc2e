/*
 * Paints the shared backdrops of the vignettes: sky, water, ground, hills and clouds. Positions
 * are fractions of the region, with v growing downwards, and each shape gets a tone gradient that
 * is turned into engraved lines. Water, ground and hills extend to the region's bottom edge, so
 * callers paint from back to front and let later layers cover earlier ones.
 */
#include "vignettes/VignetteKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void Sky(cairo_t* cr, Region r, double toV, const VignetteInks& k) {
    const Region sky{r.x, r.y, r.w, r.h * toV};
    Saved(cr, [&] {
        RectPath(cr, sky);
        HatchStyle h;
        h.angle = 0;
        // Line spacing follows the region's height within limits: 132 gives 1.2, while anything
        // below 99 stays at 0.9 and anything above 176 at 1.6.
        h.spacing = std::clamp(r.h / 110, 0.9, 1.6);
        h.thin = 0.05;
        h.thick = h.spacing * 0.5;
        h.ink = k.sky;
        Engrave(cr, Linear(sky.At(0.5, 0), sky.At(0.5, 1), 0.05, 0.45), h);
    });
}

void Water(cairo_t* cr, Region r, double fromV, const VignetteInks& k) {
    const Region water = r.Sub(0, fromV, 1, 1);
    RectPath(cr, water);
    Fill(cr, WithAlpha(k.water, 0.35));
    // The wash has used up the path, so the hatching needs the rectangle again.
    RectPath(cr, water);
    HatchStyle h;
    h.angle = 0;
    h.spacing = std::clamp(r.h / 100, 0.9, 1.7);
    h.thin = 0.08;
    h.thick = h.spacing * 0.75;
    h.wave = h.spacing * 0.45;
    h.wavelength = r.w * 0.06;
    h.ink = k.figure.ink;
    Engrave(cr, Linear(water.At(0.5, 0), water.At(0.5, 1), 0.15, 0.8), h);
}

void Ground(cairo_t* cr, Region r, double fromV, Colour tint, const VignetteInks& k) {
    const Region g = r.Sub(0, fromV, 1, 1);
    Engraving e = EngravingFor(k.figure, -0.25, r.h, tint);
    e.outline = 0;
    EngraveShape(
        cr, [&] { RectPath(cr, g); }, Linear(g.At(0.5, 0), g.At(0.5, 1), 0.3, 0.85), e);
}

// outline must hold at least one point, as front() and back() are read unchecked, and should run
// from left to right, since the shape is closed along the bottom.
void Hills(cairo_t* cr, Region r, const std::vector<Vec2>& outline, Colour tint,
           const VignetteInks& k, double darkness) {
    Engraving e = EngravingFor(k.figure, 0.5, r.h, tint);
    e.outline *= 0.8;
    auto path = [&] {
        std::vector<Vec2> pts;
        for (Vec2 p : outline) {
            pts.push_back(r.At(p.x, p.y));
        }
        MoveTo(cr, r.At(outline.front().x, 1));
        for (Vec2 p : pts) {
            LineTo(cr, p);
        }
        LineTo(cr, r.At(outline.back().x, 1));
        cairo_close_path(cr);
    };
    EngraveShape(cr, path, Linear(r.At(0.7, 0), r.At(0.2, 1), darkness * 0.3, darkness), e);
}

void Cloud(cairo_t* cr, Vec2 c, double size, const VignetteInks& k) {
    Engraving e = EngravingFor(k.figure, 0, size * 3, k.paper);
    e.hatch.thick *= 0.5;
    e.outline *= 0.6;
    auto path = [&] {
        for (int i = 0; i < 5; ++i) {
            double dx = (i - 2) * size * 0.35;
            CirclePath(cr, {c.x + dx, c.y - size * (0.15 + 0.12 * (i % 2)) + std::abs(dx) * 0.2},
                       size * (0.32 - std::abs(i - 2) * 0.04));
        }
    };
    // The winding rule merges the five overlapping circles into one area; even-odd would leave
    // holes. The setting stays on cr afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    EngraveShape(cr, path, Linear({c.x, c.y - size * 0.5}, {c.x, c.y + size * 0.1}, 0.0, 0.55), e);
}

} // namespace assetgen
