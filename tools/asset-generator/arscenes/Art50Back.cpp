// 50 back: the canals of Xochimilco: two chinampas with their maize and ahuejote willows, the
// canoe and its paddler, the small axolotls and the large one, the water.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

namespace {

// Draws the 50 back's plants, garden island and canoe with local helpers, and lists them with the
// axolotls and water in the scene function. The plant helpers take a base point and a height and
// grow upward from it, so the island only has to set their feet on its bank. The island and canoe
// helpers work in fractions of their region and paint back to front. For the island the frame
// index chooses a tall or a low variant; for the canoe it moves the paddle.
void Ahuejote(cairo_t* cr, Vec2 base, double h, std::uint64_t seed, const SceneInks& k) {
    RectPath(cr, {base.x - h * 0.02, base.y - h * 0.5, h * 0.04, h * 0.5});
    FillStroke(cr, Rgb(110, 90, 70), k.ink, 1.5);
    const Colour leaf = Mix(Rgb(80, 150, 80), k.note.tintB, 0.2);
    const FigureInks f = Tinted(k, leaf, Mix(leaf, k.ink, 0.45));
    // Tall and narrow, like a poplar.
    Engraving e = EngravingFor(f, 1.3, h, leaf);
    Rng rng(seed);
    EngraveShape(
        cr,
        [&] {
            std::vector<Vec2> pts;
            for (int i = 0; i < 16; ++i) {
                // Starts at the top and goes round an ellipse centred 0.55 of the height above the
                // base. Without the wobble the crown reaches from 0.12 to 0.98 of the height, so
                // only the foot of the trunk shows; the largest wobble, 1.1, lifts the top to
                // about 1.02.
                const double a = 2 * kPi * i / 16;
                const double wob = rng.Range(0.85, 1.1);
                pts.push_back({base.x + std::sin(a) * h * 0.13 * wob,
                               base.y - h * 0.55 - std::cos(a) * h * 0.43 * wob});
            }
            SmoothPath(cr, pts, true);
        },
        TopLit({base.x, base.y - h * 0.55}, h * 0.13, h * 0.43), e);
}

void Maize(cairo_t* cr, Vec2 base, double h, const SceneInks& k) {
    const Colour stalk = Mix(Rgb(120, 170, 70), k.note.tintB, 0.2);
    MoveTo(cr, base);
    LineTo(cr, {base.x, base.y - h});
    Stroke(cr, k.ink, h * 0.05);
    MoveTo(cr, base);
    LineTo(cr, {base.x, base.y - h});
    Stroke(cr, stalk, h * 0.03);
    for (int i = 0; i < 4; ++i) {
        const double y = base.y - h * (0.3 + i * 0.17);
        // Leaves alternate, starting on the left, at 0.30, 0.47, 0.64 and 0.81 of the height. Each
        // rises first and then ends 0.05 below where it began, so it droops.
        const double side = i % 2 ? 1 : -1;
        MoveTo(cr, {base.x, y});
        CurveTo(cr, {base.x + side * h * 0.2, y - h * 0.15},
                {base.x + side * h * 0.3, y - h * 0.05}, {base.x + side * h * 0.35, y + h * 0.05});
        Stroke(cr, stalk, h * 0.03);
    }
    EllipsePath(cr, {base.x + h * 0.05, base.y - h * 0.55}, h * 0.04, h * 0.1, 0.3);
    FillStroke(cr, Rgb(236, 200, 80), k.ink, h * 0.01);
    MoveTo(cr, {base.x, base.y - h});
    LineTo(cr, {base.x - h * 0.08, base.y - h * 1.1});
    MoveTo(cr, {base.x, base.y - h});
    LineTo(cr, {base.x + h * 0.08, base.y - h * 1.1});
    Stroke(cr, Rgb(200, 170, 90), h * 0.02);
}

// When low is set the willows are left out and the maize shrinks to 0.45 of its size, which keeps
// the piece's outline near the bank. The bank is painted first so that the plants' feet show on
// it.
void Chinampa(cairo_t* cr, Region r, std::uint64_t seed, bool low, const SceneInks& k) {
    const Colour earth = Mix(Rgb(120, 90, 60), k.note.tintA, 0.1);
    const FigureInks f = Tinted(k, earth, Mix(earth, k.ink, 0.5));
    Engraving bank = EngravingFor(f, 0.1, r.h, earth);
    EngraveShape(
        cr, [&] { RoundRectPath(cr, r.Sub(0.0, 0.78, 1.0, 1.0), r.h * 0.05); },
        Linear(r.At(0.5, 0.78), r.At(0.5, 1.0), 0.2, 0.8), bank);
    Rng rng(seed);
    if (!low) {
        // Rooted at 0.82 with a height of 0.8, this tree can reach 0.82 - 1.023 * 0.8, almost
        // exactly the region's top, so it cannot grow further. Separate seeds give the two crowns
        // different outlines.
        Ahuejote(cr, r.At(0.06, 0.82), r.h * 0.8, seed + 1, k);
        Ahuejote(cr, r.At(0.94, 0.82), r.h * 0.75, seed + 2, k);
    }
    // Nine plants from 0.16 to 0.84 fill the space between the trees at 0.06 and 0.94.
    for (int i = 0; i < 9; ++i) {
        Maize(cr, r.At(0.16 + i * 0.085, 0.82), r.h * rng.Range(0.35, 0.45) * (low ? 0.45 : 1.0),
              k);
    }
    // Flowers along the bank.
    for (int i = 0; i < 12; ++i) {
        CirclePath(cr, r.At(0.05 + i * 0.08, 0.8 + 0.02 * (i % 2)), r.h * 0.018);
        Fill(cr, i % 2 ? Rgb(240, 120, 40) : Rgb(230, 60, 140));
    }
}

void Canoe(cairo_t* cr, Region r, int frame, const SceneInks& k) {
    const FigureInks wood = Tinted(k, Rgb(150, 100, 60), Rgb(90, 60, 36));
    Engraving e = EngravingFor(wood, 0.1, r.h, wood.tint);
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, r.At(0.0, 0.6));
            // The control points lie at 0.95, but the curve goes only three quarters of the way to
            // them, so the keel is at about 0.86. The straight edge at 0.66 is the line the
            // paddler's feet are set on.
            CurveTo(cr, r.At(0.1, 0.95), r.At(0.9, 0.95), r.At(1.0, 0.6));
            LineTo(cr, r.At(0.85, 0.66));
            LineTo(cr, r.At(0.15, 0.66));
            cairo_close_path(cr);
        },
        Linear(r.At(0.5, 0.6), r.At(0.5, 0.95), 0.2, 0.9), e);
    // Flowers carried in the canoe.
    for (int i = 0; i < 6; ++i) {
        CirclePath(cr, r.At(0.25 + i * 0.05, 0.6 - 0.02 * (i % 2)), r.h * 0.05);
        FillStroke(cr, i % 2 ? Rgb(240, 140, 40) : Rgb(220, 60, 120), k.ink, 1);
    }
    PersonLook paddler;
    paddler.coat = Rgb(236, 232, 222);
    paddler.trousers = Rgb(236, 232, 222);
    paddler.hat = 2;
    DrawPerson(cr, r.At(0.68, 0.66), r.h * 0.6, 0.0, paddler, k);
    // The paddle, swept through four strokes.
    const double a = -0.9 + frame * 0.45;
    const Vec2 grip = r.At(0.7, 0.25);
    const Vec2 blade = Polar(grip, r.h * 0.75, kPi / 2 + a);
    MoveTo(cr, grip);
    LineTo(cr, blade);
    Stroke(cr, Rgb(90, 60, 36), r.h * 0.03);
    // Turned by the same angle as the shaft, so the blade's long axis stays in line with it.
    EllipsePath(cr, blade, r.h * 0.03, r.h * 0.1, a);
    FillStroke(cr, Rgb(150, 100, 60), k.ink, 1);
}

} // namespace

SceneArt Art50Back() {
    SceneArt art{"50G_Reverso", InksForNote(50), {}};
    const SceneInks k = art.inks;
    const Colour water = Mix(Rgb(60, 120, 100), k.note.tintB, 0.3);
    AddFrames(art.pieces, "Chinampa", 2, 1024, 288, true,
              [k](cairo_t* cr, Region r, int i) { Chinampa(cr, r, 5020 + i * 10, i == 1, k); });
    AddFrames(art.pieces, "Cayuco", 4, 512, 256, true,
              [k](cairo_t* cr, Region r, int i) { Canoe(cr, r, i, k); });
    AddFrames(art.pieces, "Ajolote", 4, 192, 96, true, [k](cairo_t* cr, Region r, int i) {
        DrawAxolotl(cr, r.At(0.5, 0.45), r.w * 0.85, i / 4.0, k);
    });
    // Draws the same axolotl afresh at about 691 wide instead of 163, so its lines are made for
    // the larger size. Both use the same phases, so equal frame numbers show the same pose.
    AddFrames(art.pieces, "AjoloteGrande", 4, 768, 384, true, [k](cairo_t* cr, Region r, int i) {
        DrawAxolotl(cr, r.At(0.5, 0.45), r.w * 0.9, i / 4.0, k);
    });
    art.pieces.push_back({"Agua", 512, 256, false, [k, water](cairo_t* cr, Region r) {
                              DrawWaterTile(cr, r, water, k, 5030);
                          }});
    return art;
}

} // namespace assetgen
