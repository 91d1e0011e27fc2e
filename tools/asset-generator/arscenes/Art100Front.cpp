// 100 front: the inner courtyard of the Colegio de San Ildefonso, three floors of arches round a
// paved court, the outer façade behind, the arch-shaped window through which the butterflies
// come in, and the butterflies.
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

namespace assetgen {

namespace {

// Builds the 100 front's scene art as a list of named pieces, each with a size and a drawing
// callback that paints into whatever Region it is given. The callbacks capture the inks and the
// shared stone colour by value, because they are stored in the returned SceneArt and must not
// refer to locals of the function that built it. Coordinates are fractions of the region, so a
// piece keeps its layout if its size changes. The window is drawn by a local helper behind a
// public function, which lets code outside this list draw the same frame.
void Window(cairo_t* cr, Region r, const SceneInks& k) {
    // An arch-shaped frame in gold, clear inside.
    const Vec2 c = r.At(0.5, 0.42);
    const double w = r.w * 0.42;
    // Traces one closed arch: a half circle over the top, then straight sides down to the foot. A
    // larger inset shrinks it on every side about the same centre. At 256 by 320 the outer radius
    // is 107.5 and the inner, with an inset of 20.5, is 87.
    const auto arch = [&](double inset) {
        // Starts a fresh subpath, otherwise cairo_arc would join the second arch to the first with
        // a stray line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, w - inset, kPi, 2 * kPi);
        LineTo(cr, {c.x + w - inset, r.y + r.h - inset});
        LineTo(cr, {c.x - w + inset, r.y + r.h - inset});
        cairo_close_path(cr);
    };
    arch(0);
    arch(r.w * 0.08);
    // Both arches run the same way round, so the winding rule would fill the middle too; even-odd
    // leaves it open and paints only the band between them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* g = cairo_pattern_create_linear(r.x, r.y, r.x + r.w, r.y + r.h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.82, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.75, 0.55, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.88, 0.55);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so this only drops ours.
    cairo_pattern_destroy(g);
    SetColour(cr, k.ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The fill rule is context state and would otherwise carry over into later fills. The stroke
    // has also used up the path, so the pane's arch has to be traced again.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The clear pane, faintly tinted.
    arch(r.w * 0.08);
    Fill(cr, WithAlpha(Rgb(220, 240, 255), 0.25));
}

} // namespace

void DrawArchWindow(cairo_t* cr, Region r, const SceneInks& k) {
    Window(cr, r, k);
}

SceneArt Art100Front() {
    SceneArt art{"100G_Anverso", InksForNote(100), {}};
    const SceneInks k = art.inks;
    const Colour stone = Mix(Rgb(206, 170, 140), k.note.tintB, 0.15);
    art.pieces.push_back({"PatioFondo", 768, 432, true, [k, stone](cairo_t* cr, Region r) {
                              DrawArcade(cr, r, 3, 7, stone, k);
                          }});
    art.pieces.push_back({"PatioLado", 480, 432, true, [k, stone](cairo_t* cr, Region r) {
                              DrawArcade(cr, r, 3, 4, Mix(stone, k.ink, 0.08), k);
                          }});
    art.pieces.push_back({"Fachada", 768, 336, true, [k, stone](cairo_t* cr, Region r) {
                              // The outer façade: a baroque portal between plain walls, with
                              // windows and a parapet.
                              const FigureInks f = Tinted(k, stone, Mix(stone, k.ink, 0.45));
                              Engraving wall = EngravingFor(f, 0.2, r.h, Mix(stone, kWhite, 0.15));
                              EngraveShape(
                                  cr, [&] { RectPath(cr, r.Sub(0, 0.15, 1, 1)); },
                                  Linear(r.At(1, 0), r.At(0, 1), 0.05, 0.4), wall);
                              // Windows stand 0.12 apart and are 0.06 wide. Numbers 3 and 4 would
                              // cover 0.40 to 0.46 and 0.52 to 0.58, inside the portal's 0.36 to
                              // 0.64, so they are left out; number 5 starts right at 0.64.
                              for (int i = 0; i < 8; ++i) {
                                  if (i == 3 || i == 4) {
                                      continue;
                                  }
                                  RoundRectPath(
                                      cr, r.Sub(0.04 + i * 0.12, 0.35, 0.1 + i * 0.12, 0.6), 3);
                                  FillStroke(cr, Mix(stone, k.ink, 0.55), k.ink, 1.5);
                              }
                              DrawArch(cr, r.Sub(0.36, 0.0, 0.64, 1.0), f);
                              // The blocks straddle the wall's top edge at 0.15. On a 768 wide
                              // region each is about 19 wide with a gap of 13, and all share one
                              // path and one fill.
                              for (int i = 0; i < 24; ++i) {
                                  RectPath(cr, r.Sub(i / 24.0, 0.12, i / 24.0 + 0.025, 0.17));
                              }
                              Fill(cr, Mix(stone, k.ink, 0.3));
                          }});
    art.pieces.push_back({"Piso", 512, 512, false, [k, stone](cairo_t* cr, Region r) {
                              RectPath(cr, r);
                              Fill(cr, Mix(stone, kWhite, 0.25));
                              for (int i = 0; i <= 8; ++i) {
                                  MoveTo(cr, r.At(i / 8.0, 0));
                                  LineTo(cr, r.At(i / 8.0, 1));
                                  MoveTo(cr, r.At(0, i / 8.0));
                                  LineTo(cr, r.At(1, i / 8.0));
                              }
                              Stroke(cr, WithAlpha(k.ink, 0.35), 2);
                              // A star of darker stones in the middle of the court.
                              StarPath(cr, r.At(0.5, 0.5), r.w * 0.2, r.w * 0.08, 8);
                              Fill(cr, WithAlpha(Mix(stone, k.ink, 0.4), 0.7));
                          }});
    art.pieces.push_back(
        {"Ventana", 256, 320, true, [k](cairo_t* cr, Region r) { DrawArchWindow(cr, r, k); }});
    AddFrames(art.pieces, "Mariposa", 4, 128, 128, false, [k](cairo_t* cr, Region r, int i) {
        // One entry for each of the four frames, so the table must grow with the frame count.
        const double open[] = {1.0, 0.7, 0.35, 0.08};
        DrawButterfly(cr, r.At(0.5, 0.5), r.w * 0.9, 0.0, open[i], Rgb(236, 120, 30), k.figure);
    });
    return art;
}

} // namespace assetgen
