// 500 back: the grey whale and her calf in the lagoon of El Vizcaíno, a spout and the coast.
#include "vignettes/VignetteKit.h"

namespace assetgen {

namespace {

// Draws one whale facing left, with every measure scaled by len. The body runs from 0.45 len left
// of c to 0.55 len right of it, so c is not the exact middle. tail spreads the flukes: at 0.2 the
// upper tip lies 0.112 len above c, at 0.8 it lies 0.148 len above.
void Whale(cairo_t* cr, Vec2 c, double len, double tail, const VignetteInks& k) {
    Engraving skin =
        EngravingFor(k.figure, 0.15, len * 0.6, Mix(k.figure.tint, Rgb(150, 160, 170), 0.5));
    skin.cross = 1.0;
    skin.crossFrom = 0.65;
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, {c.x - len * 0.45, c.y});
            CurveTo(cr, {c.x - len * 0.42, c.y - len * 0.14}, {c.x + len * 0.1, c.y - len * 0.16},
                    {c.x + len * 0.38, c.y - len * 0.03});
            LineTo(cr, {c.x + len * 0.52, c.y - len * 0.1 - tail * len * 0.06});
            LineTo(cr, {c.x + len * 0.5, c.y + len * 0.02});
            LineTo(cr, {c.x + len * 0.55, c.y + len * 0.1 + tail * len * 0.04});
            LineTo(cr, {c.x + len * 0.36, c.y + len * 0.03});
            CurveTo(cr, {c.x + len * 0.1, c.y + len * 0.12}, {c.x - len * 0.3, c.y + len * 0.12},
                    {c.x - len * 0.45, c.y});
            cairo_close_path(cr);
        },
        Linear({c.x, c.y - len * 0.15}, {c.x, c.y + len * 0.12}, 0.2, 0.95), skin);
    // Barnacle patches and the eye.
    for (int i = 0; i < 16; ++i) {
        // u runs from -0.35 to 0.325 of the length, and (i * 7) % 3 cycles through 0, 1, 2, so the
        // patches sit 0.06, 0.09 and 0.12 len above the centre line in turn and look scattered
        // without a random generator.
        double u = -0.35 + 0.045 * i;
        CirclePath(cr, {c.x + u * len, c.y - len * (0.06 + 0.03 * ((i * 7) % 3))}, len * 0.008);
    }
    Fill(cr, kWhite);
    CirclePath(cr, {c.x - len * 0.36, c.y + len * 0.01}, len * 0.01);
    Fill(cr, k.figure.ink);
    // Flipper.
    EngraveShape(
        cr,
        [&] {
            EllipsePath(cr, {c.x - len * 0.2, c.y + len * 0.1}, len * 0.08, len * 0.025, 0.5);
        },
        Flat(0.7), skin);
}

} // namespace

void DrawBallena(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.3, k);
    // The hill shape reaches down to the bottom of the region, which closes the strip between the
    // sky's end at 0.3 and the water's start at 0.32. The water has to follow, since its wash
    // covers the lower part.
    Hills(cr, r, {{0, 0.3}, {0.2, 0.2}, {0.4, 0.28}, {0.55, 0.22}, {0.75, 0.3}, {1, 0.26}},
          Rgb(226, 200, 160), k, 0.5);
    Water(cr, r, 0.32, k);
    Whale(cr, r.At(0.45, 0.6), r.w * 0.62, 0.2, k);
    Whale(cr, r.At(0.66, 0.84), r.w * 0.3, 0.8, k);
    // The spout.
    Vec2 s = r.At(0.2, 0.47);
    // Seven strands leave one point and fan out by 0.05 of the width per step. The end point lies
    // below the second control point, so each strand droops at its tip.
    for (int i = -3; i <= 3; ++i) {
        MoveTo(cr, s);
        CurveTo(cr, {s.x + i * r.w * 0.01, s.y - r.h * 0.15},
                {s.x + i * r.w * 0.03, s.y - r.h * 0.2}, {s.x + i * r.w * 0.05, s.y - r.h * 0.12});
    }
    Stroke(cr, k.figure.ink, r.h * 0.005);
    // Sea birds.
    for (int i = 0; i < 5; ++i) {
        Vec2 b = r.At(0.6 + i * 0.07, 0.1 + 0.04 * (i % 2));
        MoveTo(cr, {b.x - r.w * 0.02, b.y});
        CurveTo(cr, {b.x - r.w * 0.01, b.y - r.h * 0.03}, {b.x, b.y - r.h * 0.02}, b);
        CurveTo(cr, {b.x, b.y - r.h * 0.02}, {b.x + r.w * 0.01, b.y - r.h * 0.03},
                {b.x + r.w * 0.02, b.y});
    }
    Stroke(cr, k.figure.ink, r.h * 0.006);
}

} // namespace assetgen
