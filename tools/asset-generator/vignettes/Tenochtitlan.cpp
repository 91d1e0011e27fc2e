// 50 front: the eagle on the prickly pear over the lake city of Tenochtitlan, its twin temple,
// houses and canals, with the volcanoes behind.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawTenochtitlan(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.5, k);
    Hills(cr, r,
          {{0.0, 0.48},
           {0.12, 0.22},
           {0.18, 0.2},
           {0.32, 0.46},
           {0.38, 0.3},
           {0.45, 0.28},
           {0.6, 0.5}},
          Mix(k.figure.tint, kWhite, 0.5), k, 0.6);
    // Snow caps.
    PolygonPath(cr, {r.At(0.12, 0.22), r.At(0.18, 0.2), r.At(0.2, 0.26), r.At(0.1, 0.26)});
    Fill(cr, kWhite);
    Water(cr, r, 0.5, k);
    // The island: platform, temple of two shrines, houses.
    Engraving stone = EngravingFor(k.figure, 0.2, r.h, Mix(k.figure.tint, kWhite, 0.5));
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.04, 0.56, 0.62, 0.68)); }, Flat(0.3), stone);
    // Each step is 0.05 narrower and 0.07 higher than the one below. The lowest spans u 0.19 to
    // 0.45 on the platform's top at v 0.56; the last spans 0.265 to 0.375 with its top at 0.28,
    // where both shrines stand.
    for (int i = 0; i < 4; ++i) {
        double w = 0.26 - i * 0.05;
        EngraveShape(
            cr,
            [&] {
                RectPath(cr, r.Sub(0.32 - w / 2, 0.49 - i * 0.07, 0.32 + w / 2, 0.56 - i * 0.07));
            },
            Flat(0.35 + 0.15 * (i % 2)), stone);
    }
    Engraving shrine = EngravingFor(k.figure, 0.8, r.h, k.figure.deep);
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.27, 0.2, 0.31, 0.28)); }, Flat(0.6), shrine);
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.33, 0.2, 0.37, 0.28)); }, Flat(0.8), shrine);
    for (int i = 0; i < 9; ++i) {
        double u = 0.06 + i * 0.06;
        // Leaves the stretch below the temple free of houses: u 0.24 to 0.42 is skipped, while
        // 0.48 is drawn again.
        if (u > 0.18 && u < 0.46) {
            continue;
        }
        EngraveShape(
            cr, [&] { RectPath(cr, r.Sub(u, 0.6, u + 0.035, 0.66)); }, Flat(0.2),
            EngravingFor(k.figure, 0.2, r.h, kWhite));
    }
    for (double u : {0.14, 0.5}) {
        MoveTo(cr, r.At(u, 0.68));
        LineTo(cr, r.At(u + 0.03, 0.95));
    }
    Stroke(cr, WithAlpha(k.figure.ink, 0.7), r.h * 0.01);
    // The eagle on the prickly pear, on its rock.
    Engraving rock = EngravingFor(k.figure, -0.4, r.h, Mix(k.figure.tint, k.figure.deep, 0.4));
    EngraveShape(
        cr, [&] { EllipsePath(cr, r.At(0.8, 0.88), r.w * 0.1, r.h * 0.06); },
        Rounded(r.At(0.82, 0.85), r.w * 0.1, r.h * 0.06, 0.3, 0.9), rock);
    FigureInks nopal = k.figure;
    nopal.tint = Mix(k.leaf, kWhite, 0.2);
    // Each row holds u, v and tilt. Rows are painted in order, so later pads overlap earlier ones.
    // The side pads come in pairs mirrored about u 0.8, with opposite tilts.
    const double pads[][3] = {{0.8, 0.76, 0},    {0.74, 0.64, -0.4}, {0.86, 0.64, 0.4},
                              {0.7, 0.52, -0.6}, {0.9, 0.52, 0.6},   {0.8, 0.56, 0}};
    for (auto& pad : pads) {
        Engraving e = EngravingFor(nopal, 0.6, r.h, nopal.tint);
        EngraveShape(
            cr, [&] { EllipsePath(cr, r.At(pad[0], pad[1]), r.w * 0.035, r.h * 0.075, pad[2]); },
            Rounded(r.At(pad[0] + 0.01, pad[1] - 0.02), r.w * 0.04, r.h * 0.08, 0.1, 0.8), e);
    }
    DrawBirdInFlight(cr, r.At(0.8, 0.3), r.w * 0.34, true, k.figure);
    // The snake in its beak.
    MoveTo(cr, r.At(0.73, 0.28));
    CurveTo(cr, r.At(0.7, 0.35), r.At(0.76, 0.38), r.At(0.72, 0.44));
    Stroke(cr, k.figure.ink, r.h * 0.014);
}

} // namespace assetgen
