// 500 front: the carriage of the president's entry into Mexico City in 1867, drawn by two
// horses, before the palace and the waiting crowd; tricolour confetti.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

namespace {

void Carriage(cairo_t* cr, Region r, int frame, const SceneInks& k) {
    const FigureInks body = Tinted(k, Rgb(44, 46, 60), Rgb(20, 20, 30));
    const double wheelTurn = frame * kPi / 8;
    const auto wheel = [&](Vec2 c, double rad) {
        CirclePath(cr, c, rad);
        Stroke(cr, k.ink, rad * 0.2);
        CirclePath(cr, c, rad);
        Stroke(cr, Rgb(150, 40, 40), rad * 0.1);
        for (int i = 0; i < 10; ++i) {
            MoveTo(cr, c);
            LineTo(cr, Polar(c, rad * 0.9, wheelTurn + i * kPi / 5));
        }
        Stroke(cr, Rgb(150, 40, 40), rad * 0.06);
        CirclePath(cr, c, rad * 0.15);
        FillStroke(cr, Rgb(200, 170, 80), k.ink, rad * 0.04);
    };
    // The two horses in front, trotting (the far one half a stride on).
    DrawFeline(cr, r.At(0.79, 0.97), r.w * 0.24, TrotPose((frame + 2) % 4), k, true);
    DrawFeline(cr, r.At(0.74, 1.0), r.w * 0.25, TrotPose(frame), k, true);
    // Shafts.
    MoveTo(cr, r.At(0.42, 0.62));
    LineTo(cr, r.At(0.7, 0.55));
    Stroke(cr, Rgb(90, 60, 40), r.h * 0.02);
    wheel(r.At(0.12, 0.78), r.h * 0.2);
    // The president, in black, and the coachman, seated behind the carriage's side.
    PersonLook president;
    president.coat = Rgb(30, 30, 36);
    president.trousers = Rgb(30, 30, 36);
    president.skin = Rgb(170, 120, 90);
    DrawPerson(cr, r.At(0.2, 0.68), r.h * 0.6, 0.0, president, k);
    PersonLook coachman;
    coachman.coat = Rgb(120, 30, 40);
    coachman.hat = 2;
    DrawPerson(cr, r.At(0.4, 0.64), r.h * 0.5, 0.2, coachman, k);
    // The body of the carriage with its folded hood.
    Engraving e = EngravingFor(body, 0.2, r.h, body.tint);
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, r.At(0.05, 0.42));
            CurveTo(cr, r.At(0.06, 0.7), r.At(0.2, 0.74), r.At(0.44, 0.7));
            CurveTo(cr, r.At(0.48, 0.6), r.At(0.47, 0.5), r.At(0.44, 0.45));
            LineTo(cr, r.At(0.3, 0.48));
            LineTo(cr, r.At(0.26, 0.4));
            cairo_close_path(cr);
        },
        Linear(r.At(0.2, 0.4), r.At(0.3, 0.75), 0.3, 0.95), e);
    MoveTo(cr, r.At(0.08, 0.47));
    LineTo(cr, r.At(0.42, 0.6));
    Stroke(cr, Rgb(200, 170, 80), r.h * 0.012);
    // The hood folded behind.
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, r.At(0.02, 0.45));
            CurveTo(cr, r.At(0.0, 0.25), r.At(0.1, 0.22), r.At(0.14, 0.3));
            LineTo(cr, r.At(0.1, 0.47));
            cairo_close_path(cr);
        },
        Flat(0.8), e);
    wheel(r.At(0.38, 0.82), r.h * 0.16);
}

} // namespace

SceneArt Art500Front() {
    SceneArt art{"500G_Anverso", InksForNote(500), {}};
    const SceneInks k = art.inks;
    AddFrames(art.pieces, "Carruaje", 4, 768, 320, true,
              [k](cairo_t* cr, Region r, int i) { Carriage(cr, r, i, k); });
    art.pieces.push_back({"Palacio", 768, 240, true, [k](cairo_t* cr, Region r) {
                              const Colour stone = Mix(Rgb(200, 150, 120), k.note.tintA, 0.2);
                              DrawArcade(cr, r.Sub(0, 0.25, 1, 1), 3, 12, stone, k);
                              // The central tower with its bell and the flag.
                              const Region tower = r.Sub(0.44, 0.02, 0.56, 0.3);
                              RectPath(cr, tower);
                              FillStroke(cr, Mix(stone, kWhite, 0.2), k.ink, 1.5);
                              DrawBell(cr, tower.At(0.5, 0.2), tower.h * 0.6, k);
                              DrawFlag(cr, r.At(0.5, -0.02), r.h * 0.16, 0, 0.2, k.figure);
                          }});
    AddFrames(art.pieces, "Publico", 2, 768, 192, true, [k](cairo_t* cr, Region r, int i) {
        Rng rng(5000 + i);
        const Colour coats[] = {Rgb(40, 60, 140), Rgb(150, 40, 50), Rgb(230, 220, 200),
                                Rgb(60, 110, 70), Rgb(90, 70, 60)};
        DrawCrowd(cr, r, rng, coats, 0.2, k);
    });
    // Confetti is tinted by the particles: a white scrap and a white streamer.
    art.pieces.push_back({"Confeti", 32, 24, false, [](cairo_t* cr, Region r) {
                              RoundRectPath(cr, r.Inset(2), 2);
                              Fill(cr, kWhite);
                          }});
    art.pieces.push_back({"Serpentina", 64, 16, false, [](cairo_t* cr, Region r) {
                              MoveTo(cr, r.At(0, 0.5));
                              for (int i = 1; i <= 8; ++i) {
                                  LineTo(cr, r.At(i / 8.0, 0.5 + 0.3 * std::sin(i * kPi / 2)));
                              }
                              Stroke(cr, kWhite, r.h * 0.35);
                          }});
    return art;
}

} // namespace assetgen
