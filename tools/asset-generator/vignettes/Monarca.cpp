// 100 back: monarch butterflies over the fir forest of the reserve, one resting on flowers.
#include "draw/Rng.h"
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawMonarca(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.6, k);
    Hills(cr, r, {{0, 0.45}, {0.25, 0.32}, {0.5, 0.42}, {0.75, 0.3}, {1, 0.4}},
          WithAlpha(k.leaf, 0.35), k, 0.3);
    FigureInks fir = k.figure;
    fir.deep = Mix(k.leaf, k.figure.ink, 0.3);
    // The firs, flowers and small butterflies draw from this one sequence in that order, so
    // another fir or an extra draw changes the placing of everything after it.
    Rng rng(100);
    for (int i = 0; i < 13; ++i) {
        DrawFir(cr, r.At(0.02 + i * 0.08, 0.78), r.h * rng.Range(0.4, 0.65), fir);
    }
    Ground(cr, r, 0.8, Mix(k.leaf, kWhite, 0.4), k);
    // Flowers in the meadow.
    for (int i = 0; i < 14; ++i) {
        Vec2 f = r.At(rng.Range(0.02, 0.98), rng.Range(0.84, 0.97));
        MoveTo(cr, f);
        LineTo(cr, {f.x, f.y + r.h * 0.05});
        Stroke(cr, k.figure.ink, r.h * 0.005);
        for (int p = 0; p < 5; ++p) {
            // Petals sit 72 degrees apart. Their centres are about 0.018 of the height from each
            // other, less than their diameter of 0.022, so neighbours overlap.
            CirclePath(cr, Polar(f, r.h * 0.015, 2 * kPi * p / 5), r.h * 0.011);
        }
        FillStroke(cr, i % 2 ? Rgb(200, 120, 200) : Rgb(245, 210, 90), k.figure.ink, 0.25);
    }
    const Colour orange = Rgb(242, 132, 30);
    DrawButterfly(cr, r.At(0.52, 0.46), r.h * 0.62, -0.12, 1.0, orange, k.figure);
    // The small butterflies follow the large one and may therefore lie over it.
    for (int i = 0; i < 9; ++i) {
        DrawButterfly(cr, r.At(rng.Range(0.05, 0.95), rng.Range(0.08, 0.7)),
                      r.h * rng.Range(0.08, 0.16), rng.Range(-0.8, 0.8), rng.Range(0.3, 1.0),
                      orange, k.figure);
    }
}

} // namespace assetgen
