// 100 back: the monarch's temperate forest: the cloud of butterflies, the cube of resting
// butterflies that hides the milkweed flower, the monarch that lands on it and opens and closes
// its wings, the fir forest, and the arch-shaped window at the top of the note.
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

void DrawArchWindow(cairo_t* cr, Region r, const SceneInks& k);

namespace {

void Milkweed(cairo_t* cr, Region r, const SceneInks& k) {
    const Colour stem = Mix(Rgb(90, 140, 70), k.note.tintB, 0.2);
    const Vec2 base = r.At(0.5, 1.0);
    MoveTo(cr, base);
    CurveTo(cr, r.At(0.48, 0.7), r.At(0.53, 0.45), r.At(0.5, 0.25));
    Stroke(cr, k.ink, r.w * 0.045);
    MoveTo(cr, base);
    CurveTo(cr, r.At(0.48, 0.7), r.At(0.53, 0.45), r.At(0.5, 0.25));
    Stroke(cr, stem, r.w * 0.028);
    // Narrow leaves in pairs.
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = r.At(0.5, 0.85 - i * 0.15);
        for (double side : {-1.0, 1.0}) {
            MoveTo(cr, at);
            CurveTo(cr, {at.x + side * r.w * 0.15, at.y - r.h * 0.08},
                    {at.x + side * r.w * 0.3, at.y - r.h * 0.06},
                    {at.x + side * r.w * 0.38, at.y - r.h * 0.02});
            CurveTo(cr, {at.x + side * r.w * 0.3, at.y + r.h * 0.01},
                    {at.x + side * r.w * 0.15, at.y + r.h * 0.01}, at);
            FillStroke(cr, stem, k.ink, 1.5);
        }
    }
    // Umbels of small red-orange flowers with yellow crowns.
    Rng rng(1010);
    for (const Vec2 c : {r.At(0.5, 0.2), r.At(0.32, 0.32), r.At(0.68, 0.3)}) {
        for (int j = 0; j < 9; ++j) {
            const Vec2 p = Polar(c, r.w * rng.Range(0.02, 0.11), rng.Range(0, 2 * kPi));
            MoveTo(cr, c);
            LineTo(cr, p);
            Stroke(cr, stem, 1.5);
            StarPath(cr, p, r.w * 0.045, r.w * 0.02, 5, rng.Range(0, 1));
            FillStroke(cr, Rgb(226, 60, 40), k.ink, 1);
            CirclePath(cr, p, r.w * 0.018);
            Fill(cr, Rgb(250, 200, 40));
        }
    }
}

} // namespace

SceneArt Art100Back() {
    SceneArt art{"100G_Reverso", InksForNote(100), {}};
    const SceneInks k = art.inks;
    AddFrames(art.pieces, "Mariposa", 4, 128, 128, false, [k](cairo_t* cr, Region r, int i) {
        const double open[] = {1.0, 0.7, 0.35, 0.08};
        DrawButterfly(cr, r.At(0.5, 0.5), r.w * 0.9, 0.0, open[i], Rgb(236, 120, 30), k.figure);
    });
    // The monarch seen from the side as it poses: wings open to closed.
    AddFrames(art.pieces, "Monarca", 5, 320, 320, true, [k](cairo_t* cr, Region r, int i) {
        DrawButterfly(cr, r.At(0.5, 0.5), r.w * 0.92, 0.0, 1.0 - i * 0.23, Rgb(240, 124, 26),
                      k.figure);
    });
    art.pieces.push_back(
        {"Flor", 256, 448, true, [k](cairo_t* cr, Region r) { Milkweed(cr, r, k); }});
    art.pieces.push_back({"Manto", 192, 192, false, [k](cairo_t* cr, Region r) {
                              // Butterflies resting wing to wing, as they cover the firs.
                              RectPath(cr, r);
                              Fill(cr, Rgb(120, 70, 40));
                              Rng rng(1011);
                              for (int i = 0; i < 40; ++i) {
                                  DrawButterfly(cr, r.At(rng.Uniform(), rng.Uniform()),
                                                r.w * rng.Range(0.12, 0.2), rng.Range(-0.8, 0.8),
                                                rng.Range(0.2, 0.9), Rgb(236, 120, 30), k.figure);
                              }
                          }});
    art.pieces.push_back({"Bosque", 1024, 224, true, [k](cairo_t* cr, Region r) {
                              const Colour fir = Mix(Rgb(80, 140, 100), k.note.tintB, 0.15);
                              // Hatched in a dark green rather than the note's red ink, and
                              // lighter, so that the firs read as a forest at their size.
                              FigureInks f = Tinted(k, fir, Mix(fir, Rgb(40, 90, 60), 0.4));
                              f.ink = Rgb(36, 70, 48);
                              f.weight = 0.6;
                              Rng rng(1012);
                              for (int row = 0; row < 2; ++row) {
                                  for (int i = 0; i < 11; ++i) {
                                      DrawFir(cr, r.At((i + 0.5 * row + 0.25) / 11.0, 1.0),
                                              r.h * rng.Range(0.75, 1.0) * (row ? 1.0 : 0.85), f);
                                  }
                              }
                          }});
    art.pieces.push_back(
        {"Ventana", 256, 320, true, [k](cairo_t* cr, Region r) { DrawArchWindow(cr, r, k); }});
    return art;
}

} // namespace assetgen
