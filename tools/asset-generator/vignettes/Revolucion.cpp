// 1000 front: Madero, Hermila Galindo and Carmen Serdán, with a steam train behind them.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawRevolucion(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.7, k);
    // Smoke from the funnel.
    for (int i = 0; i < 6; ++i) {
        // Puffs drift left and up from the funnel's top, growing from 0.08 to 0.205 of the height.
        // They come before the locomotive, which covers any overlap.
        Cloud(cr, r.At(0.6 - i * 0.06, 0.22 - i * 0.025), r.h * (0.08 + i * 0.025), k);
    }
    Ground(cr, r, 0.86, Mix(k.figure.tint, kWhite, 0.3), k);
    // Rails and sleepers.
    for (int i = 0; i < 12; ++i) {
        RectPath(cr, r.Sub(0.45 + i * 0.046, 0.88, 0.46 + i * 0.046, 0.93));
    }
    Fill(cr, k.figure.ink);
    MoveTo(cr, r.At(0.44, 0.89));
    LineTo(cr, r.At(1.0, 0.89));
    Stroke(cr, k.figure.ink, r.h * 0.01);
    // The locomotive: boiler, cab, funnel, cow-catcher.
    Engraving iron = EngravingFor(k.figure, kPi / 2, r.h, k.figure.deep);
    iron.cross = 1.2;
    iron.crossFrom = 0.4;
    EngraveShape(
        cr, [&] { RoundRectPath(cr, r.Sub(0.5, 0.48, 0.8, 0.7), r.h * 0.06); },
        Linear(r.At(0.65, 0.48), r.At(0.65, 0.7), 0.2, 0.95), iron);
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.78, 0.28, 0.95, 0.72)); },
        Linear(r.At(0.95, 0.3), r.At(0.78, 0.7), 0.3, 0.9), iron);
    RectPath(cr, r.Sub(0.81, 0.34, 0.91, 0.45));
    FillStroke(cr, Rgb(232, 204, 130), k.figure.ink, 0.4);
    // The funnel's foot at v 0.49 reaches 0.01 into the boiler, whose top is at 0.48, so no gap
    // opens between them.
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.56, 0.3, 0.6, 0.49)); }, Flat(0.8), iron);
    EngraveShape(
        cr,
        [&] {
            PolygonPath(cr, {r.At(0.5, 0.6), r.At(0.44, 0.86), r.At(0.52, 0.86)});
        },
        Flat(0.7), iron);
    // The wheels reach down to v 0.8 + 0.085 = 0.885, which is the upper edge of the rail: its
    // line is centred on 0.89 and 0.01 thick. Move rail and wheels together.
    for (double u : {0.58, 0.7, 0.86}) {
        DrawWheel(cr, r.At(u, 0.8), r.h * 0.085, 8, k.figure);
    }
    // The coupling rod runs from the first hub to the last and passes the middle one, as the three
    // share v 0.8.
    MoveTo(cr, r.At(0.58, 0.8));
    LineTo(cr, r.At(0.86, 0.8));
    Stroke(cr, k.figure.ink, r.h * 0.012);
    BustStyle madero;
    madero.beard = true;
    madero.moustache = true;
    madero.turn = 0.3;
    // The busts come last so that they stand in front of the train.
    DrawBust(cr, r.At(0.12, 1.0), r.h * 0.8, madero, k.figure);
    BustStyle galindo;
    galindo.hair = Hair::Bun;
    galindo.turn = 0.1;
    DrawBust(cr, r.At(0.28, 0.98), r.h * 0.7, galindo, k.figure);
    BustStyle serdan;
    serdan.hair = Hair::Long;
    serdan.turn = -0.2;
    DrawBust(cr, r.At(0.43, 1.0), r.h * 0.74, serdan, k.figure);
}

} // namespace assetgen
