// 500 back: the lagoon of El Vizcaíno: the grey whale and her calf, rows of waves, the dunes of
// the coast, gulls, spray and the glitter of the sun on the water.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

// Builds the 500 back's pieces as named callbacks, mixing shared drawing helpers with shapes
// traced on the spot. The sea colour is mixed once and passed to both the wave strips and the
// water tile, so the two agree. Frame indices become a pose for the whale, a half-step phase for
// the waves, a wing position for the gull and a seed for the glitter.
SceneArt Art500Back() {
    SceneArt art{"500G_Reverso", InksForNote(500), {}};
    const SceneInks k = art.inks;
    const Colour sea = Mix(Rgb(40, 110, 170), k.note.tintA, 0.3);
    AddFrames(art.pieces, "Ballena", 4, 512, 180, true, [k](cairo_t* cr, Region r, int i) {
        // Spreads the four frames evenly from -1 to 1: -1, -1/3, 1/3, 1. The 2.0 keeps the
        // division from being done in integers.
        DrawWhale(cr, r.At(0.5, 0.5), r.w * 0.96, -1.0 + i * 2.0 / 3.0, k);
    });
    AddFrames(art.pieces, "Ola", 2, 1024, 128, false,
              [k, sea](cairo_t* cr, Region r, int i) { DrawWaveStrip(cr, r, 8, sea, i * 0.5, k); });
    art.pieces.push_back({"Mar", 512, 256, false,
                          [k, sea](cairo_t* cr, Region r) { DrawWaterTile(cr, r, sea, k, 5001); }});
    art.pieces.push_back({"Costa", 640, 140, true, [k](cairo_t* cr, Region r) {
                              const Colour sand = Mix(Rgb(226, 200, 150), k.note.tintB, 0.15);
                              // The hills are painted before the dunes and end at 0.8. The dune
                              // line swings between 0.50 and 0.74, so it hides their flat bottoms;
                              // raising the hills' lower edge above 0.74 could uncover them.
                              DrawVolcano(cr, r.Sub(0.05, 0.0, 0.45, 0.8), 0.0,
                                          Mix(Rgb(150, 120, 110), k.note.tintA, 0.2), k);
                              DrawVolcano(cr, r.Sub(0.55, 0.15, 0.95, 0.8), 0.0,
                                          Mix(Rgb(160, 130, 120), k.note.tintA, 0.2), k);
                              const FigureInks f = Tinted(k, sand, Mix(sand, k.ink, 0.4));
                              Engraving e = EngravingFor(f, -0.2, r.h, sand);
                              EngraveShape(
                                  cr,
                                  [&] {
                                      MoveTo(cr, r.At(0, 1));
                                      // Twenty straight steps follow a sine of 18 radians in all,
                                      // nearly three waves. The corners at the bottom close the
                                      // shape.
                                      for (int i = 0; i <= 20; ++i) {
                                          LineTo(cr,
                                                 r.At(i / 20.0, 0.62 + 0.12 * std::sin(i * 0.9)));
                                      }
                                      LineTo(cr, r.At(1, 1));
                                      cairo_close_path(cr);
                                  },
                                  Linear(r.At(0.5, 0.6), r.At(0.5, 1), 0.1, 0.6), e);
                          }});
    AddFrames(art.pieces, "Gaviota", 2, 128, 64, false, [k](cairo_t* cr, Region r, int i) {
        const Vec2 c = r.At(0.5, 0.55);
        // Moves the wing tips against a body fixed at 0.55: they stand at 0.15 in frame 0, above
        // it, and at 0.70 in frame 1, below it. The inner curve moves half as far, which bends the
        // wing.
        const double dip = i == 0 ? -0.35 : 0.2;
        MoveTo(cr, r.At(0.05, 0.5 + dip));
        CurveTo(cr, r.At(0.2, 0.3 + dip * 0.5), r.At(0.4, 0.35), c);
        CurveTo(cr, r.At(0.6, 0.35), r.At(0.8, 0.3 + dip * 0.5), r.At(0.95, 0.5 + dip));
        Stroke(cr, k.ink, r.h * 0.12);
        // Must repeat the path above exactly: the white line is half as wide as the ink, leaving
        // an even dark edge of about 1.9 on each side at a height of 64.
        MoveTo(cr, r.At(0.05, 0.5 + dip));
        CurveTo(cr, r.At(0.2, 0.3 + dip * 0.5), r.At(0.4, 0.35), c);
        CurveTo(cr, r.At(0.6, 0.35), r.At(0.8, 0.3 + dip * 0.5), r.At(0.95, 0.5 + dip));
        Stroke(cr, kWhite, r.h * 0.06);
    });
    art.pieces.push_back({"Gota", 48, 48, false, [](cairo_t* cr, Region r) {
                              DrawGlow(cr, r, Rgb(236, 246, 255), 0.35);
                          }});
    AddFrames(art.pieces, "Brillo", 3, 256, 256, false, [](cairo_t* cr, Region r, int i) {
        // The frame's own seed scatters the glints anew, so they flash in different places instead
        // of drifting.
        Rng rng(5002 + i);
        for (int j = 0; j < 18; ++j) {
            // Half the side of the glint's box, which is why the box is 2 * s wide.
            const double s = r.w * rng.Range(0.04, 0.1);
            const Vec2 c = r.At(rng.Uniform(), rng.Uniform());
            DrawGlint(cr, {c.x - s, c.y - s, 2 * s, 2 * s}, WithAlpha(Rgb(255, 250, 220), 0.8),
                      rng.Range(0.5, 1.0));
        }
    });
    return art;
}

} // namespace assetgen
