// 20 back: the mangrove of Sian Ka'an: mangrove trees on their roots, the heron that flies in,
// perches and flies off, the crocodile that snaps, the splash, and the water.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

namespace {

// Paints the 20 back's pieces, with the tree as a local helper and the rest as callbacks listed in
// the scene function. The tree is layered from back to front: roots, trunk, branch, then foliage,
// each hiding the joints of the one before. Outlined limbs are stroked twice along the same path,
// wide in ink and then narrower in bark. One water colour is worked out once and shared by the
// splash, the water tile and the drop, so that they match.
void Mangrove(cairo_t* cr, Region r, std::uint64_t seed, const SceneInks& k) {
    Rng rng(seed);
    const Colour bark = Rgb(110, 84, 64);
    // Prop roots arching into the water.
    for (int i = 0; i < 9; ++i) {
        const Vec2 top = r.At(0.5 + rng.Range(-0.06, 0.06), 0.55);
        const Vec2 foot = r.At(0.5 + rng.Range(-0.45, 0.45), 1.0);
        // The first control point is halfway across and level with the root's top or a little
        // above it; the second is straight above the foot. A root from x 0.5 to 0.9 thus bends
        // over at 0.7 and meets the water vertically.
        const Vec2 knee{Lerp(top, foot, 0.5).x, top.y - r.h * rng.Range(0.0, 0.08)};
        MoveTo(cr, top);
        CurveTo(cr, knee, {foot.x, knee.y}, foot);
        Stroke(cr, k.ink, r.w * 0.028);
        MoveTo(cr, top);
        CurveTo(cr, knee, {foot.x, knee.y}, foot);
        Stroke(cr, bark, r.w * 0.016);
    }
    // Trunk, the branch the heron perches on, and the crown.
    RectPath(cr, {r.x + r.w * 0.47, r.y + r.h * 0.3, r.w * 0.06, r.h * 0.27});
    FillStroke(cr, bark, k.ink, 1.5);
    MoveTo(cr, r.At(0.5, 0.42));
    CurveTo(cr, r.At(0.62, 0.4), r.At(0.75, 0.38), r.At(0.92, 0.36));
    Stroke(cr, k.ink, r.w * 0.03);
    MoveTo(cr, r.At(0.5, 0.42));
    CurveTo(cr, r.At(0.62, 0.4), r.At(0.75, 0.38), r.At(0.92, 0.36));
    Stroke(cr, bark, r.w * 0.018);
    const Colour leaf = Mix(Rgb(50, 120, 60), k.note.tintB, 0.25);
    const FigureInks leaves = Tinted(k, leaf, Mix(leaf, Rgb(50, 120, 70), 0.5));
    for (int i = 0; i < 5; ++i) {
        DrawFoliage(cr, r.At(rng.Range(0.25, 0.7), rng.Range(0.12, 0.32)),
                    r.w * rng.Range(0.14, 0.2), seed + i, leaves);
    }
}

} // namespace

SceneArt Art20Back() {
    SceneArt art{"20G_Reverso", InksForNote(20), {}};
    const SceneInks k = art.inks;
    const Colour water = Mix(Rgb(40, 140, 140), k.note.tintA, 0.3);
    // The index picks a different tree, not a movement. Each tree also uses its seed plus 0 to 4
    // for foliage, so a step of 7 keeps 2010 to 2014 apart from 2017 to 2021.
    AddFrames(art.pieces, "Mangle", 2, 384, 384, true,
              [k](cairo_t* cr, Region r, int i) { Mangrove(cr, r, 2010 + i * 7, k); });
    AddFrames(art.pieces, "Garza", 4, 448, 256, true, [k](cairo_t* cr, Region r, int i) {
        DrawFlyingBird(cr, r.At(0.55, 0.5), r.w * 0.8, i / 3.0, BirdKind::Heron, k);
    });
    AddFrames(art.pieces, "GarzaPosada", 2, 224, 384, true, [k](cairo_t* cr, Region r, int i) {
        DrawStandingHeron(cr, r.At(0.45, 1.0), r.h * 0.98, i == 1, k);
    });
    AddFrames(art.pieces, "Cocodrilo", 3, 768, 192, true, [k](cairo_t* cr, Region r, int i) {
        DrawCrocodile(cr, r.At(0.48, 0.95), r.w * 0.92, i / 2.0, k);
    });
    AddFrames(art.pieces, "Salpicadura", 6, 256, 192, false, [water](cairo_t* cr, Region r, int i) {
        // Seeded alike in every frame, so each drop keeps its angle and speed and only t moves it.
        // Adding the index here would make the drops jump about.
        Rng rng(2020);
        const double t = (i + 1) / 6.0;
        const Colour foam = Mix(water, kWhite, 0.75);
        for (int j = 0; j < 16; ++j) {
            const double a = -kPi / 2 + rng.Range(-1.1, 1.1);
            const double speed = rng.Range(0.5, 1.0);
            const double d = r.h * 0.9 * speed * t;
            // Straight flight plus a fall that grows with t squared; y points down, so -kPi / 2 is
            // up. A drop going straight up at speed 1 is 0.3 - 0.13 = 0.17 heights above its start
            // at t = 1/3, and 0.3 below it at t = 1.
            const Vec2 p{r.x + r.w / 2 + std::cos(a) * d,
                         r.y + r.h * 0.95 + std::sin(a) * d + r.h * 1.2 * t * t};
            CirclePath(cr, p, r.h * 0.035 * (1.1 - t));
            Fill(cr, WithAlpha(foam, 1.0 - t * 0.7));
        }
        EllipsePath(cr, r.At(0.5, 0.95), r.w * 0.2 * (0.5 + t), r.h * 0.04 * (0.5 + t));
        Stroke(cr, WithAlpha(foam, 1.0 - t * 0.6), r.h * 0.02);
    });
    art.pieces.push_back({"Agua", 512, 256, false, [k, water](cairo_t* cr, Region r) {
                              DrawWaterTile(cr, r, water, k, 2021);
                          }});
    art.pieces.push_back({"Gota", 48, 48, false, [water](cairo_t* cr, Region r) {
                              DrawGlow(cr, r, Mix(water, kWhite, 0.8), 0.35);
                          }});
    return art;
}

} // namespace assetgen
