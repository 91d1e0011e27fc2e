// 1000 front: the Revolution's train: the locomotive and its wagons with revolutionaries on the
// roof, the rails, the smoke, the hills and the cacti it passes.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

namespace {

// Draws the disc, then eight spokes an eighth of a turn apart, starting at the angle turn, and
// last the hub, which covers the point where the spokes meet. The spokes are gathered into one
// path and stroked together.
void Wheel(cairo_t* cr, Vec2 c, double rad, double turn, const SceneInks& k) {
    CirclePath(cr, c, rad);
    FillStroke(cr, Rgb(60, 56, 60), k.ink, rad * 0.18);
    for (int i = 0; i < 8; ++i) {
        MoveTo(cr, c);
        LineTo(cr, Polar(c, rad * 0.85, turn + i * kPi / 4));
    }
    Stroke(cr, Rgb(150, 140, 140), rad * 0.1);
    CirclePath(cr, c, rad * 0.2);
    Fill(cr, Rgb(190, 50, 40));
}

void Locomotive(cairo_t* cr, Region r, int frame, const SceneInks& k) {
    // Four frames step the wheel by a sixteenth of kPi each. A fifth would reach kPi / 4, exactly
    // the gap between two spokes, so the driving wheels look the same again when the cycle
    // restarts. Changing the frame count means changing this divisor too.
    const double turn = frame * kPi / 16;
    const FigureInks iron = Tinted(k, Rgb(50, 50, 58), Rgb(20, 20, 26));
    Engraving e = EngravingFor(iron, 0.0, r.h, iron.tint);
    e.cross = 1.2;
    // Boiler, cab, chimney, cowcatcher, dome and lamp.
    EngraveShape(
        cr, [&] { RoundRectPath(cr, r.Sub(0.25, 0.35, 0.85, 0.68), r.h * 0.06); },
        Linear(r.At(0.5, 0.35), r.At(0.5, 0.68), 0.3, 0.95), e);
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.04, 0.15, 0.3, 0.7)); },
        Linear(r.At(0.1, 0.15), r.At(0.2, 0.7), 0.3, 0.9), e);
    RectPath(cr, r.Sub(0.08, 0.25, 0.26, 0.42));
    FillStroke(cr, Rgb(240, 210, 130), k.ink, 2);
    // The chimney narrows from 0.1 of the width at the top to 0.04 at the foot, which ends at
    // 0.36, just inside the boiler's top edge at 0.35, so no gap shows.
    PolygonPath(cr, {r.At(0.72, 0.12), r.At(0.82, 0.12), r.At(0.79, 0.36), r.At(0.75, 0.36)});
    FillStroke(cr, Rgb(40, 40, 46), k.ink, 2);
    CirclePath(cr, r.At(0.55, 0.33), r.h * 0.06);
    FillStroke(cr, Rgb(200, 160, 70), k.ink, 2);
    CirclePath(cr, r.At(0.88, 0.42), r.h * 0.05);
    FillStroke(cr, Rgb(250, 240, 170), k.ink, 2);
    PolygonPath(cr, {r.At(0.85, 0.68), r.At(0.99, 0.95), r.At(0.85, 0.95)});
    FillStroke(cr, Rgb(170, 40, 40), k.ink, 2);
    RectPath(cr, r.Sub(0.02, 0.68, 0.88, 0.76));
    FillStroke(cr, Rgb(170, 40, 40), k.ink, 2);
    // The smaller wheels turn faster in proportion to their size, as they cover the same ground:
    // 0.17 / 0.12 is about 1.4 and 0.17 / 0.1 is 1.7. All four reach down to 0.96 or 0.97 of the
    // height, so they stand on one line.
    Wheel(cr, r.At(0.38, 0.8), r.h * 0.17, turn, k);
    Wheel(cr, r.At(0.6, 0.8), r.h * 0.17, turn, k);
    Wheel(cr, r.At(0.15, 0.85), r.h * 0.12, turn * 1.4, k);
    Wheel(cr, r.At(0.8, 0.86), r.h * 0.1, turn * 1.7, k);
    // The rod that joins the driving wheels, moving with them.
    const Vec2 a = Polar(r.At(0.38, 0.8), r.h * 0.1, turn * 4);
    const Vec2 b = Polar(r.At(0.6, 0.8), r.h * 0.1, turn * 4);
    MoveTo(cr, a);
    LineTo(cr, b);
    Stroke(cr, Rgb(190, 190, 190), r.h * 0.025);
    PersonLook driver;
    driver.coat = Rgb(80, 60, 50);
    driver.hat = 2;
    DrawPerson(cr, r.At(0.17, 0.45), r.h * 0.35, 0.0, driver, k);
}

void Wagon(cairo_t* cr, Region r, int frame, const SceneInks& k) {
    // The same step per frame as in Locomotive, so these wheels also close their cycle after four
    // frames.
    const double turn = frame * kPi / 16;
    const Colour wood = Mix(Rgb(150, 80, 50), k.note.tintA, 0.2);
    const FigureInks f = Tinted(k, wood, Mix(wood, k.ink, 0.5));
    Engraving e = EngravingFor(f, kPi / 2, r.h, wood);
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.03, 0.45, 0.97, 0.8)); },
        Linear(r.At(0.5, 0.45), r.At(0.5, 0.8), 0.2, 0.8), e);
    RectPath(cr, r.Sub(0.4, 0.5, 0.6, 0.78));
    FillStroke(cr, Mix(wood, k.ink, 0.5), k.ink, 2);
    for (double u : {0.15, 0.3, 0.7, 0.85}) {
        Wheel(cr, r.At(u, 0.86), r.h * 0.1, turn, k);
    }
    // Revolutionaries on the roof: soldaderas and soldiers with sombreros and rifles.
    Rng rng(1020);
    // The generator restarts from the same number in every frame, so each figure keeps its height
    // while the wheels turn. Figures 1 and 4 get the skirt and the other hat; 0, 2 and 4 carry
    // rifles. They stand at 0.46, just below the roof edge at 0.45.
    for (int i = 0; i < 6; ++i) {
        PersonLook look;
        look.coat = i % 2 ? Rgb(230, 222, 200) : Rgb(120, 50, 60);
        look.trousers = Rgb(230, 222, 200);
        look.hat = i % 3 == 1 ? 3 : 2;
        look.skirt = i % 3 == 1;
        look.rifle = i % 2 == 0;
        DrawPerson(cr, r.At(0.1 + i * 0.16, 0.46), r.h * rng.Range(0.38, 0.44), 0.0, look, k);
    }
}

} // namespace

SceneArt Art1000Front() {
    SceneArt art{"1000G_Anverso", InksForNote(1000), {}};
    const SceneInks k = art.inks;
    AddFrames(art.pieces, "Locomotora", 4, 640, 320, true,
              [k](cairo_t* cr, Region r, int i) { Locomotive(cr, r, i, k); });
    AddFrames(art.pieces, "Vagon", 4, 512, 320, true,
              [k](cairo_t* cr, Region r, int i) { Wagon(cr, r, i, k); });
    art.pieces.push_back({"Vias", 512, 64, false, [k](cairo_t* cr, Region r) {
                              RectPath(cr, r);
                              Fill(cr, Rgb(150, 130, 110));
                              // Sleepers are 0.035 wide and repeat every 1/16, which leaves gaps
                              // of 0.0275. The margins at the two ends, 0.01 and 0.0175, add up to
                              // the same gap, so copies laid end to end keep an even spacing.
                              for (int i = 0; i < 16; ++i) {
                                  RectPath(cr,
                                           r.Sub(i / 16.0 + 0.01, 0.05, i / 16.0 + 0.045, 0.95));
                              }
                              Fill(cr, Rgb(100, 70, 50));
                              for (double v : {0.25, 0.75}) {
                                  RectPath(cr, r.Sub(0, v - 0.05, 1, v + 0.05));
                              }
                              Fill(cr, Rgb(90, 90, 100));
                          }});
    art.pieces.push_back({"Humo", 128, 128, false, [](cairo_t* cr, Region r) {
                              DrawGlow(cr, r, WithAlpha(Rgb(230, 228, 226), 0.9), 0.45);
                          }});
    art.pieces.push_back({"Cerros", 640, 180, true, [k](cairo_t* cr, Region r) {
                              const Colour hill = Mix(Rgb(190, 150, 110), k.note.tintA, 0.25);
                              // The hills overlap, so order matters: the paler, tallest one covers
                              // the edge of the first between 0.35 and 0.45, and the last covers
                              // the middle one from 0.65 to 0.8.
                              DrawVolcano(cr, r.Sub(0.0, 0.2, 0.45, 1.0), 0.0, hill, k);
                              DrawVolcano(cr, r.Sub(0.35, 0.0, 0.8, 1.0), 0.0,
                                          Mix(hill, kWhite, 0.15), k);
                              DrawVolcano(cr, r.Sub(0.65, 0.3, 1.0, 1.0), 0.0, hill, k);
                          }});
    AddFrames(art.pieces, "Nopal", 2, 256, 256, true, [k](cairo_t* cr, Region r, int i) {
        DrawNopal(cr, r.At(0.5, 1.0), r.h * 0.95, 1030 + i, k);
    });
    return art;
}

} // namespace assetgen
