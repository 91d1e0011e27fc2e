// 50 front: Mexico-Tenochtitlan from the sky: the island before the city, the lake, the Templo
// Mayor, the canals, the eagle on the prickly pear over the stone of the Sacred War (the final
// element), the volcanoes small and large, a beam of sunlight, the sun, clouds.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

namespace {

// Lays nine joints leftwards from the head, lets LimbPath wrap a tapering body round them and dots
// the odd joints yellow. The body spans half of len across and sinks 0.04 len per joint, with a
// sine ripple of 0.12 len on top: at i = 8 the tail is 0.5 len to the left and about 0.3 len
// lower.
void Serpent(cairo_t* cr, Vec2 head, double len, const SceneInks& k) {
    std::vector<Vec2> body;
    for (int i = 0; i <= 8; ++i) {
        body.push_back({head.x - len * i / 8.0 * 0.5,
                        head.y + len * 0.12 * std::sin(i * 1.2) + len * i * 0.04});
    }
    // One width per joint. LimbPath repeats the last width for surplus joints, so a change to the
    // loop above needs a matching change here to keep the taper.
    LimbPath(cr, body,
             {len * 0.06, len * 0.07, len * 0.07, len * 0.06, len * 0.05, len * 0.04, len * 0.03,
              len * 0.02, len * 0.01});
    FillStroke(cr, Rgb(100, 150, 60), k.ink, len * 0.01);
    for (size_t i = 1; i < body.size(); i += 2) {
        CirclePath(cr, body[i], len * 0.015);
    }
    Fill(cr, Rgb(230, 200, 60));
}

} // namespace

SceneArt Art50Front() {
    SceneArt art{"50G_Anverso", InksForNote(50), {}};
    // The lambdas below run after this function has returned, so they capture copies of k and the
    // colours; a reference to a local would dangle by then.
    const SceneInks k = art.inks;
    const Colour lake = Mix(Rgb(60, 130, 160), k.note.tintB, 0.25);
    const Colour stone = Mix(Rgb(220, 196, 170), k.note.tintA, 0.12);
    art.pieces.push_back({"Lago", 512, 256, false, [k, lake](cairo_t* cr, Region r) {
                              DrawWaterTile(cr, r, lake, k, 5010);
                          }});
    art.pieces.push_back({"Islote", 512, 224, true, [k](cairo_t* cr, Region r) {
                              const Colour earth = Mix(Rgb(150, 120, 80), k.note.tintA, 0.15);
                              // Centre 0.85 plus half-height 0.14 puts the lower rim at 0.99 of
                              // the region, just inside it. The reeds and the nopal are placed on
                              // the same 0.85 line, after the earth so that they show in front of
                              // it.
                              EllipsePath(cr, r.At(0.5, 0.85), r.w * 0.48, r.h * 0.14);
                              FillStroke(cr, earth, k.ink, 2);
                              DrawReeds(cr, r.At(0.15, 0.85), r.h * 0.5, 5011, k);
                              DrawReeds(cr, r.At(0.85, 0.85), r.h * 0.45, 5012, k);
                              DrawNopal(cr, r.At(0.5, 0.85), r.h * 0.78, 5013, k);
                          }});
    art.pieces.push_back(
        {"Templo", 512, 384, true, [k, stone](cairo_t* cr, Region r) {
             const FigureInks f = Tinted(k, stone, Mix(stone, k.ink, 0.45));
             DrawPyramid(cr, r.Sub(0.05, 0.2, 0.95, 1.0), 5, f);
             // The twin shrines: Tláloc's blue and white, Huitzilopochtli's red.
             for (int side = 0; side < 2; ++side) {
                 // side 0 spans 0.30 to 0.48 of the width and side 1 spans 0.52 to 0.70, an even
                 // pair about the middle. The bottom at 0.24 reaches past the pyramid region's top
                 // at 0.2, so the shrines must be drawn after the pyramid.
                 const Region shrine = r.Sub(0.3 + side * 0.22, 0.02, 0.48 + side * 0.22, 0.24);
                 RectPath(cr, shrine);
                 FillStroke(cr, side ? Rgb(190, 50, 50) : Rgb(70, 120, 190), k.ink, 2);
                 for (int i = 0; i < 4; ++i) {
                     // The four bars start at 0.10, 0.32, 0.54 and 0.76 of the shrine's width and
                     // gather in one path for the single fill below.
                     RectPath(cr, {shrine.x + shrine.w * (0.1 + i * 0.22),
                                   shrine.y + shrine.h * 0.1, shrine.w * 0.12, shrine.h * 0.25});
                 }
                 Fill(cr, side ? Rgb(240, 230, 210) : Rgb(250, 250, 250));
             }
         }});
    art.pieces.push_back({"Canal", 512, 64, false, [k, lake](cairo_t* cr, Region r) {
                              DrawWaterTile(cr, r.Sub(0, 0.2, 1, 0.8), Mix(lake, kWhite, 0.1), k,
                                            5014);
                              for (double v : {0.2, 0.8}) {
                                  // Each bank starts with its own MoveTo, so one stroke draws both
                                  // without a line joining them. At 0.12 of the height the strokes
                                  // hide the water's edges at 0.2 and 0.8.
                                  MoveTo(cr, r.At(0, v));
                                  LineTo(cr, r.At(1, v));
                              }
                              Stroke(cr, Rgb(160, 130, 90), r.h * 0.12);
                          }});
    art.pieces.push_back({"Tenoch", 384, 576, true, [k, stone](cairo_t* cr, Region r) {
                              // The stone with its carvings, the prickly pear, the eagle with the
                              // serpent.
                              const FigureInks f = Tinted(k, stone, Mix(stone, k.ink, 0.45));
                              Engraving block = EngravingFor(f, 0.3, r.h, stone);
                              block.cross = 1.2;
                              EngraveShape(
                                  cr, [&] { RectPath(cr, r.Sub(0.1, 0.72, 0.9, 1.0)); },
                                  Linear(r.At(0.8, 0.72), r.At(0.2, 1.0), 0.15, 0.7), block);
                              for (int i = 0; i < 5; ++i) {
                                  // Centres run from 0.2 to 0.8 across, and 0.86 is halfway down
                                  // the block, which spans 0.72 to 1.0.
                                  CirclePath(cr, r.At(0.2 + i * 0.15, 0.86), r.w * 0.04);
                              }
                              Stroke(cr, k.ink, 2);
                              // The plant is placed on the block's top edge, 0.72; move the two
                              // together. The eagle and then the serpent follow, each over what
                              // came before.
                              DrawNopal(cr, r.At(0.5, 0.72), r.h * 0.42, 5015, k);
                              DrawSpreadEagle(cr, r.At(0.5, 0.3), r.w * 0.95, 0.15, k);
                              Serpent(cr, r.At(0.64, 0.27), r.w * 0.5, k);
                          }});
    art.pieces.push_back({"VolcanPeque", 384, 192, true, [k](cairo_t* cr, Region r) {
                              DrawVolcano(cr, r, 0.2, Mix(Rgb(130, 110, 130), k.note.tintB, 0.3),
                                          k);
                          }});
    art.pieces.push_back(
        {"VolcanGrande", 640, 240, true, [k](cairo_t* cr, Region r) {
             const Colour rock = Mix(Rgb(120, 100, 130), k.note.tintB, 0.3);
             // The smaller cone goes first, since the larger one must cover it where the two
             // regions overlap, between 0.5 and 0.6 of the width.
             DrawVolcano(cr, r.Sub(0.5, 0.15, 1.0, 1.0), 0.3, Mix(rock, kWhite, 0.15), k);
             DrawVolcano(cr, r.Sub(0.0, 0.0, 0.6, 1.0), 0.25, rock, k);
             // A plume of smoke from the larger one.
             for (int i = 0; i < 5; ++i) {
                 // Filling the five overlapping puffs as one path lays the 0.9 alpha down once;
                 // separate fills would show denser patches where they overlap.
                 CirclePath(cr, r.At(0.3 + i * 0.03, 0.02 - i * 0.0), r.h * (0.04 + i * 0.01));
             }
             Fill(cr, WithAlpha(Rgb(230, 226, 230), 0.9));
         }});
    art.pieces.push_back({"Rayo", 128, 512, false, [](cairo_t* cr, Region r) {
                              cairo_pattern_t* g =
                                  cairo_pattern_create_linear(r.x, 0, r.x + r.w, 0);
                              cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0);
                              cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.96, 0.75, 0.55);
                              cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
                              RectPath(cr, r);
                              // The context takes its own reference to the pattern, so the destroy
                              // below gives up just the one held here.
                              cairo_set_source(cr, g);
                              cairo_fill(cr);
                              cairo_pattern_destroy(g);
                          }});
    art.pieces.push_back({"Sol", 256, 256, false, [](cairo_t* cr, Region r) {
                              DrawGlow(cr, r, Rgb(255, 220, 120), 0.35);
                              CirclePath(cr, r.At(0.5, 0.5), r.Min() * 0.16);
                              Fill(cr, Rgb(255, 246, 200));
                          }});
    art.pieces.push_back({"Nube", 384, 224, false, [k](cairo_t* cr, Region r) {
                              DrawCloudSprite(cr, r, 5016, kWhite, Rgb(190, 196, 214));
                          }});
    art.pieces.push_back({"Canoa", 256, 96, true, [k](cairo_t* cr, Region r) {
                              MoveTo(cr, r.At(0, 0.6));
                              CurveTo(cr, r.At(0.2, 1.0), r.At(0.8, 1.0), r.At(1, 0.6));
                              cairo_close_path(cr);
                              FillStroke(cr, Rgb(130, 90, 60), k.ink, 2);
                              PersonLook rower;
                              rower.coat = kWhite;
                              rower.trousers = kWhite;
                              // A stride of 0.0 hangs both legs straight down, the near one over
                              // the far one.
                              DrawPerson(cr, r.At(0.5, 0.75), r.h * 0.75, 0.0, rower, k);
                          }});
    return art;
}

} // namespace assetgen
