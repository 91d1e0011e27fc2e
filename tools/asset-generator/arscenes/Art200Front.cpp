// 200 front: the Dolores bell: the church's belfry that rises into view, the bell that swings
// and rings in it, the rings of its sound, and the insurgents gathered below with a banner.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

namespace assetgen {

// Builds the 200 front's pieces as named drawing callbacks that share one set of inks. The belfry
// and the bell are separate pieces: the tower is painted solid first and then has an opening
// erased, so a bell placed behind it can show through. Within a callback the order of drawing
// decides what covers what, as no depth is kept. The crowd is random but seeded, so its sequence
// of draws is fixed.
SceneArt Art200Front() {
    SceneArt art{"200G_Anverso", InksForNote(200), {}};
    const SceneInks k = art.inks;
    const Colour stone = Mix(Rgb(214, 180, 140), k.note.tintB, 0.15);
    art.pieces.push_back(
        {"Campanario", 512, 640, true, [k, stone](cairo_t* cr, Region r) {
             const FigureInks f = Tinted(k, stone, Mix(stone, k.ink, 0.45));
             // The façade with its portal, the belfry and its arch on top.
             const Region facade = r.Sub(0.05, 0.45, 0.95, 1.0);
             DrawArch(cr, facade, f);
             // Ends at 0.46 while the façade starts at 0.45, so the two overlap a little and no
             // gap shows between them.
             const Region belfry = r.Sub(0.2, 0.08, 0.8, 0.46);
             Engraving wall = EngravingFor(f, 0.2, r.h, stone);
             EngraveShape(
                 cr, [&] { RectPath(cr, belfry); },
                 Linear(belfry.At(1, 0), belfry.At(0, 1), 0.1, 0.5), wall);
             // The opening where the bell hangs (see-through).
             const Vec2 oc = belfry.At(0.5, 0.42);
             const double ow = belfry.w * 0.32;
             cairo_save(cr);
             // CLEAR erases colour and alpha inside the path whatever the source is, so the wall
             // must already be painted. The save and restore around it bring back the normal
             // operator; without them the outline and cross would erase as well. At 512 by 640 the
             // arch's crown comes within about 4 of the belfry's top, so there is little room to
             // widen the opening.
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_new_sub_path(cr);
             cairo_arc(cr, oc.x, oc.y, ow, kPi, 2 * kPi);
             LineTo(cr, {oc.x + ow, belfry.y + belfry.h * 0.95});
             LineTo(cr, {oc.x - ow, belfry.y + belfry.h * 0.95});
             cairo_close_path(cr);
             cairo_fill(cr);
             cairo_restore(cr);
             // The fill used up the path, and cairo_restore does not bring a path back, so the
             // same arch is traced again for its outline.
             cairo_new_sub_path(cr);
             cairo_arc(cr, oc.x, oc.y, ow, kPi, 2 * kPi);
             LineTo(cr, {oc.x + ow, belfry.y + belfry.h * 0.95});
             LineTo(cr, {oc.x - ow, belfry.y + belfry.h * 0.95});
             cairo_close_path(cr);
             Stroke(cr, k.ink, r.w * 0.01);
             // The cross on top.
             RectPath(cr, {r.x + r.w * 0.48, r.y, r.w * 0.04, r.h * 0.1});
             RectPath(cr, {r.x + r.w * 0.44, r.y + r.h * 0.025, r.w * 0.12, r.h * 0.025});
             Fill(cr, k.ink);
             PolygonPath(cr, {belfry.At(-0.05, 0), belfry.At(0.5, -0.15), belfry.At(1.05, 0)});
             FillStroke(cr, Mix(stone, k.ink, 0.3), k.ink, r.w * 0.006);
         }});
    art.pieces.push_back({"Campana", 256, 320, true, [k](cairo_t* cr, Region r) {
                              DrawBell(cr, r.At(0.5, 0.0), r.h * 0.95, k);
                          }});
    art.pieces.push_back({"Onda", 128, 128, false,
                          [](cairo_t* cr, Region r) { DrawRing(cr, r, Rgb(250, 220, 130)); }});
    art.pieces.push_back({"Insurgentes", 1024, 224, true, [k](cairo_t* cr, Region r) {
                              Rng rng(2001);
                              DrawFlag(cr, r.At(0.47, 0.0), r.h * 0.28, 1, 0.3,
                                       Tinted(k, kWhite, Rgb(200, 200, 200)));
                              const Colour coats[] = {Rgb(230, 222, 200), Rgb(140, 100, 70),
                                                      Rgb(60, 90, 60), Rgb(120, 40, 40)};
                              // The back row goes first and the larger front row is painted over
                              // it. The half-place shift puts front figures in the gaps behind:
                              // centres run from 0.5/16.5 = 0.03 in the back row to 16/16.5 = 0.97
                              // in the front.
                              for (int row = 0; row < 2; ++row) {
                                  for (int j = 0; j < 16; ++j) {
                                      PersonLook look;
                                      // The bounds must match the four coats. Coat, hat, rifle and
                                      // stride are drawn from one generator in this order, so
                                      // adding or moving a draw changes every figure after it.
                                      look.coat = coats[rng.Int(0, 3)];
                                      look.trousers = Rgb(230, 222, 200);
                                      look.hat = rng.Chance(0.7) ? 2 : 0;
                                      look.rifle = rng.Chance(0.3);
                                      DrawPerson(
                                          cr, r.At((j + 0.5 + row * 0.5) / 16.5, 0.8 + row * 0.2),
                                          r.h * (0.55 + row * 0.12), rng.Range(-0.2, 0.2), look, k);
                                  }
                              }
                          }});
    return art;
}

} // namespace assetgen
