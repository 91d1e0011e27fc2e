/*
 * Draws small emblematic figures on a cairo context by painting closed shapes from back to front,
 * so later shapes cover parts of earlier ones. Positions are fixed fractions of the caller's size
 * or region, with y growing downwards, so figures scale as a whole. Most shapes take a style from
 * EngravingFor, adjust it, and go to EngraveShape with a path callback and a shade; small details
 * are filled or stroked directly. No state is kept between calls beyond the cairo context, and the
 * randomly varied figures take a seed, so a picture can be repeated.
 */
#include "draw/Figures.h"

#include "draw/Rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Spacing grows with the figure but is clamped so that small figures keep distinct lines and large
// ones stay dense. With the default spacing 1.1, size 100 gives 1.1, while sizes under 50 stay at
// 0.55 and sizes over 200 at 2.2. Cross-hatching keeps its default of 0, so a caller that wants it
// sets `cross` on the result.
Engraving EngravingFor(const FigureInks& k, double angle, double size, Colour tint) {
    Engraving e;
    e.tint = tint;
    e.hatch.angle = angle;
    e.hatch.spacing = std::clamp(k.spacing * size / 100, 0.55, 2.2);
    e.hatch.thin = 0.06 * k.weight;
    // Derived from the clamped spacing, so the darkest lines fill 72% of the pitch at weight 1 and
    // leave gaps. A weight above about 1.39 (1 / 0.72) makes them wider than the pitch and the
    // dark areas close up.
    e.hatch.thick = e.hatch.spacing * 0.72 * k.weight;
    e.hatch.ink = k.ink;
    // The weight is applied after the clamp, so it can take the outline outside 0.3 to 1.0. Size
    // 100 at weight 1 gives 0.6.
    e.outline = std::clamp(size * 0.006, 0.3, 1.0) * k.weight;
    e.outlineInk = k.ink;
    return e;
}

// `b` is the middle of the flat bottom edge. The order of shapes carries the depth: hair or veil
// behind, shoulders, shirt, neck, face, features, then front hair and beard. Moving a step changes
// what hides what.
void DrawBust(cairo_t* cr, Vec2 b, double size, const BustStyle& s, const FigureInks& k) {
    const double hr = size * 0.19;
    // `turn` works through sideways offsets: the head moves by 0.15 hr and the features by a
    // further 0.18 hr at turn 1. With size 100, hr is 19, so the head moves 2.85 and the features
    // 3.42 more.
    const Vec2 head{b.x + hr * 0.15 * s.turn, b.y - size * 0.63};
    Engraving skin = EngravingFor(k, 0.9, size, Mix(k.tint, kWhite, 0.3));
    Engraving cloth = EngravingFor(k, -0.6, size, k.deep);
    cloth.cross = 1.1;
    Engraving hair = EngravingFor(k, 1.3, size, Mix(k.deep, k.ink, 0.3));
    hair.hatch.wave = hr * 0.04;
    hair.hatch.wavelength = hr * 0.5;
    // A named callback because EngraveShape calls the path once per layer; it has to add the same
    // outline each time. Closing the path draws the straight bottom edge at b.y.
    auto shoulders = [&] {
        MoveTo(cr, {b.x - size * 0.48, b.y});
        CurveTo(cr, {b.x - size * 0.47, b.y - size * 0.25}, {b.x - size * 0.3, b.y - size * 0.36},
                {b.x - size * 0.1, b.y - size * 0.4});
        LineTo(cr, {b.x + size * 0.1, b.y - size * 0.4});
        CurveTo(cr, {b.x + size * 0.3, b.y - size * 0.36}, {b.x + size * 0.47, b.y - size * 0.25},
                {b.x + size * 0.48, b.y});
        cairo_close_path(cr);
    };
    // The outer veil falls from the head to the base line and comes before the shoulders, so the
    // cloth covers its middle and the veil shows around it.
    if (s.hair == Hair::Veil) {
        EngraveShape(
            cr,
            [&] {
                MoveTo(cr, {head.x - hr * 1.3, head.y - hr * 0.4});
                CurveTo(cr, {head.x - hr * 1.5, head.y - hr * 1.8},
                        {head.x + hr * 1.5, head.y - hr * 1.8},
                        {head.x + hr * 1.3, head.y - hr * 0.4});
                LineTo(cr, {b.x + size * 0.5, b.y});
                LineTo(cr, {b.x - size * 0.5, b.y});
                cairo_close_path(cr);
            },
            Linear({head.x + hr, head.y}, {head.x - hr * 2, b.y}, 0.3, 0.95), hair);
    }
    // Hair behind the head, reaching from 1.2 hr above the head centre to 1.8 hr below it. The
    // shoulders and the face are painted over it later, which leaves hair visible at the sides;
    // the front cap follows in the switch below.
    if (s.hair == Hair::Long || s.hair == Hair::Bun) {
        EngraveShape(
            cr,
            [&] {
                EllipsePath(cr, {head.x, head.y + hr * 0.3}, hr * 1.15, hr * 1.5);
            },
            Linear({head.x + hr, head.y - hr}, {head.x - hr, head.y + hr}, 0.35, 0.9), hair);
    }
    EngraveShape(cr, shoulders,
                 Linear({b.x + size * 0.3, b.y - size * 0.4}, {b.x - size * 0.4, b.y}, 0.3, 0.9),
                 cloth);
    // Shirt and collar.
    EngraveShape(
        cr,
        [&] {
            PolygonPath(cr, {{b.x - size * 0.11, b.y - size * 0.39},
                             {b.x + size * 0.11, b.y - size * 0.39},
                             {b.x, b.y - size * 0.12}});
        },
        Flat(0.08), EngravingFor(k, 0, size, kWhite));
    // Neck.
    EngraveShape(
        cr,
        [&] {
            // The neck starts 0.6 hr below the head centre, inside the face ellipse, and runs down
            // past the top of the shoulders. Both joins are therefore overlaps, and the face hides
            // the upper edge.
            RectPath(cr, {head.x - hr * 0.42, head.y + hr * 0.6, hr * 0.84, size * 0.16});
        },
        Linear({head.x + hr, head.y}, {head.x - hr, head.y + hr * 1.5}, 0.3, 0.8), skin);
    // Inner white band of the veil. It is slightly larger than the face (1.1 by 1.25 hr against
    // 0.84 by 1 hr), so after the face is painted a rim of it remains.
    if (s.hair == Hair::Veil) {
        EngraveShape(
            cr,
            [&] {
                EllipsePath(cr, {head.x, head.y + hr * 0.1}, hr * 1.1, hr * 1.25);
            },
            Flat(0.05), EngravingFor(k, 0, size, kWhite));
    }
    // Face, lit from the upper right.
    EngraveShape(
        cr, [&] { EllipsePath(cr, head, hr * 0.84, hr); },
        Rounded({head.x + hr * 0.35, head.y - hr * 0.3}, hr * 1.5, hr * 1.6, 0.05, 0.75), skin);
    // Features.
    Saved(cr, [&] {
        const double eyeY = head.y - hr * 0.1;
        // Added to the head's own offset, so the features slide across the face as it turns. The
        // eyes, nose and mouth all use it and must keep doing so to stay aligned.
        const double shift = hr * 0.18 * s.turn;
        for (double side : {-1.0, 1.0}) {
            EllipsePath(cr, {head.x + shift + side * hr * 0.33, eyeY}, hr * 0.1, hr * 0.05);
            Fill(cr, k.ink);
            // The brow's inner end sits slightly higher than its outer end, 0.2 hr against 0.17 hr
            // above the eye; `side` mirrors it for the other eye.
            MoveTo(cr, {head.x + shift + side * hr * 0.48, eyeY - hr * 0.17});
            LineTo(cr, {head.x + shift + side * hr * 0.18, eyeY - hr * 0.2});
            Stroke(cr, k.ink, hr * 0.05);
        }
        MoveTo(cr, {head.x + shift + hr * 0.02, eyeY});
        CurveTo(cr, {head.x + shift + hr * 0.12, eyeY + hr * 0.3},
                {head.x + shift + hr * 0.1, eyeY + hr * 0.35},
                {head.x + shift - hr * 0.05, eyeY + hr * 0.38});
        Stroke(cr, k.ink, hr * 0.04);
        MoveTo(cr, {head.x + shift - hr * 0.2, head.y + hr * 0.55});
        CurveTo(cr, {head.x + shift - hr * 0.05, head.y + hr * 0.6},
                {head.x + shift + hr * 0.1, head.y + hr * 0.6},
                {head.x + shift + hr * 0.22, head.y + hr * 0.54});
        Stroke(cr, k.ink, hr * 0.04);
    });
    Engraving dark = hair;
    switch (s.hair) {
    case Hair::Short:
        EngraveShape(
            cr,
            [&] {
                // The cap is the area between two curves: the first goes over the crown, peaking
                // about 0.99 hr above the head centre, and the second returns along the hairline
                // at about 0.59 hr. The forehead stays clear below that.
                MoveTo(cr, {head.x - hr * 0.86, head.y - hr * 0.05});
                CurveTo(cr, {head.x - hr * 0.95, head.y - hr * 1.25},
                        {head.x + hr * 0.95, head.y - hr * 1.3},
                        {head.x + hr * 0.86, head.y - hr * 0.2});
                CurveTo(cr, {head.x + hr * 0.5, head.y - hr * 0.75},
                        {head.x - hr * 0.4, head.y - hr * 0.75},
                        {head.x - hr * 0.86, head.y - hr * 0.05});
                cairo_close_path(cr);
            },
            Flat(0.75), dark);
        break;
    case Hair::Bald:
        // Only a patch over each side of the head is drawn, after the face, so the crown stays
        // bare.
        for (double side : {-1.0, 1.0}) {
            EngraveShape(
                cr,
                [&] {
                    EllipsePath(cr, {head.x + side * hr * 0.8, head.y - hr * 0.05}, hr * 0.22,
                                hr * 0.45);
                },
                Flat(0.8), dark);
        }
        break;
    case Hair::Bun:
        EngraveShape(
            cr,
            [&] {
                // The knot is painted before the cap that follows by fall-through, so the cap
                // covers its lower part and the knot seems to sit behind the crown.
                CirclePath(cr, {head.x - hr * 0.1, head.y - hr * 1.1}, hr * 0.45);
            },
            Flat(0.8), dark);
        [[fallthrough]];
    case Hair::Long:
        EngraveShape(
            cr,
            [&] {
                MoveTo(cr, {head.x - hr * 0.9, head.y});
                CurveTo(cr, {head.x - hr * 0.9, head.y - hr * 1.3},
                        {head.x + hr * 0.9, head.y - hr * 1.3}, {head.x + hr * 0.9, head.y});
                CurveTo(cr, {head.x + hr * 0.5, head.y - hr * 0.7},
                        {head.x - hr * 0.5, head.y - hr * 0.7}, {head.x - hr * 0.9, head.y});
                cairo_close_path(cr);
            },
            Flat(0.8), dark);
        break;
    // Both veil layers are already painted behind the face, so nothing is added in front.
    case Hair::Veil:
        break;
    }
    // One shape serves both flags, and the beard wins: with both set, the moustache ellipse is not
    // drawn.
    if (s.moustache || s.beard) {
        EngraveShape(
            cr,
            [&] {
                if (s.beard) {
                    // A crescent from cheek to cheek. At the middle it spans about 0.56 to 1.16 hr
                    // below the head centre, so it covers the mouth drawn earlier and the chin,
                    // whose edge is at 1 hr.
                    MoveTo(cr, {head.x - hr * 0.75, head.y + hr * 0.15});
                    CurveTo(cr, {head.x - hr * 0.6, head.y + hr * 1.5},
                            {head.x + hr * 0.6, head.y + hr * 1.5},
                            {head.x + hr * 0.75, head.y + hr * 0.15});
                    CurveTo(cr, {head.x + hr * 0.4, head.y + hr * 0.7},
                            {head.x - hr * 0.4, head.y + hr * 0.7},
                            {head.x - hr * 0.75, head.y + hr * 0.15});
                    cairo_close_path(cr);
                } else {
                    EllipsePath(cr, {head.x + hr * 0.05, head.y + hr * 0.45}, hr * 0.38, hr * 0.1);
                }
            },
            Flat(0.8), dark);
    }
}

// Works in coordinates centred on the body, with the head upwards before `rotation` (radians) is
// applied. One right-hand wing pair is described and then mirrored.
void DrawButterfly(cairo_t* cr, Vec2 c, double span, double rotation, double open, Colour wing,
                   const FigureInks& k) {
    Saved(cr, [&] {
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, rotation);
        const double half = span / 2;
        // The floor keeps the horizontal scale away from zero, which cairo rejects as a matrix
        // that cannot be inverted. It also catches negative values; values above 1 are not limited
        // and widen the wings past `span`.
        const double sx = std::max(0.08, open);
        Engraving e = EngravingFor(k, 0.4, span, wing);
        e.hatch.thick *= 0.7;
        for (double side : {-1.0, 1.0}) {
            Saved(cr, [&] {
                // Scaling by -1 or 1 mirrors the wing, and `sx` folds it towards the body. The
                // scale stays in force for the veins, rim and spots, so they narrow together with
                // the wing.
                cairo_scale(cr, side * sx, 1);
                auto fore = [&] {
                    MoveTo(cr, {0, -half * 0.05});
                    CurveTo(cr, {half * 0.3, -half * 0.75}, {half * 0.95, -half * 0.85},
                            {half, -half * 0.55});
                    CurveTo(cr, {half * 0.95, -half * 0.2}, {half * 0.5, 0}, {0, 0});
                    cairo_close_path(cr);
                };
                auto hind = [&] {
                    MoveTo(cr, {0, 0});
                    CurveTo(cr, {half * 0.6, 0}, {half * 0.8, half * 0.4},
                            {half * 0.55, half * 0.7});
                    CurveTo(cr, {half * 0.3, half * 0.85}, {half * 0.05, half * 0.4}, {0, 0});
                    cairo_close_path(cr);
                };
                EngraveShape(cr, fore, Linear({0, 0}, {half, -half * 0.6}, 0.15, 0.6), e);
                EngraveShape(cr, hind, Linear({0, 0}, {half * 0.6, half * 0.7}, 0.15, 0.6), e);
                // Black veins and the dark rim with its white spots.
                MoveTo(cr, {0, 0});
                LineTo(cr, {half * 0.9, -half * 0.6});
                MoveTo(cr, {0, 0});
                LineTo(cr, {half * 0.6, -half * 0.78});
                MoveTo(cr, {0, 0});
                LineTo(cr, {half * 0.8, -half * 0.3});
                MoveTo(cr, {0, 0});
                LineTo(cr, {half * 0.65, half * 0.35});
                MoveTo(cr, {0, 0});
                LineTo(cr, {half * 0.35, half * 0.7});
                Stroke(cr, k.ink, span * 0.012);
                // Hatching consumes the path, so each wing outline is added again for its rim. The
                // rim comes after the veins and covers their outer ends where they meet.
                fore();
                Stroke(cr, k.ink, span * 0.035);
                hind();
                Stroke(cr, k.ink, span * 0.03);
                for (int i = 0; i < 5; ++i) {
                    // The spots follow the upper edge outwards and downwards, from (0.55, -0.8) to
                    // (0.95, -0.56) in units of `half`. They come after the rim so that the white
                    // is not painted over.
                    CirclePath(cr, {half * (0.55 + i * 0.1), -half * (0.8 - i * 0.06)},
                               span * 0.008);
                }
                Fill(cr, kWhite);
            });
        }
        // Outside the wing scale, so the body and antennae keep their width however far the wings
        // fold. Painting them last hides the wing roots, and the antennae start just inside the
        // top of the body.
        EllipsePath(cr, {0, 0}, span * 0.025, half * 0.42);
        Fill(cr, k.ink);
        MoveTo(cr, {0, -half * 0.4});
        CurveTo(cr, {-half * 0.05, -half * 0.6}, {-half * 0.15, -half * 0.7},
                {-half * 0.2, -half * 0.75});
        MoveTo(cr, {0, -half * 0.4});
        CurveTo(cr, {half * 0.05, -half * 0.6}, {half * 0.15, -half * 0.7},
                {half * 0.2, -half * 0.75});
        Stroke(cr, k.ink, span * 0.008);
    });
}

// The bird is described facing right around its own centre; mirroring flips the x axis for
// everything drawn in this block. Both wings sweep back to x = -h, half the span behind the
// centre.
void DrawBirdInFlight(cairo_t* cr, Vec2 c, double span, bool mirrored, const FigureInks& k) {
    Saved(cr, [&] {
        cairo_translate(cr, c.x, c.y);
        if (mirrored) {
            cairo_scale(cr, -1, 1);
        }
        const double h = span / 2;
        Engraving feathers = EngravingFor(k, 1.2, span, k.deep);
        // Crossing lines appear only where the shade passes the default threshold of 0.55. The
        // wing shade runs from 0.35 to 0.95, so they start a third of the way from root to tip.
        feathers.cross = 0.9;
        // `side` swings the wing below (-1) or above (1) the body. The extra constant terms raise
        // both tips, so they end at 0.3h below and 0.7h above the centre. The lower wing is
        // painted first, and the upper one overlaps it near the root.
        for (double side : {-1.0, 1.0}) {
            auto wing = [&] {
                MoveTo(cr, {-h * 0.08, -h * 0.02});
                CurveTo(cr, {-h * 0.3, -h * 0.45 * side - h * 0.1},
                        {-h * 0.7, -h * 0.55 * side - h * 0.15},
                        {-h * 1.0, -h * 0.5 * side - h * 0.2});
                // Primary feathers as a zigzag edge.
                for (int f = 0; f < 5; ++f) {
                    // `u` walks the trailing edge from the tip back to the body: the x values
                    // start at -0.9h and -0.86h for the first feather and end at -0.34h and -0.3h
                    // for the fifth. The closing curve continues from there, so the count and the
                    // step of 0.14 belong together.
                    double u = 1.0 - f * 0.14;
                    LineTo(cr, {-h * (u - 0.1), -h * (0.5 * side * u) + h * 0.05});
                    LineTo(cr, {-h * (u - 0.14), -h * (0.42 * side * u) - h * 0.04});
                }
                CurveTo(cr, {-h * 0.35, -h * 0.1 * side}, {-h * 0.2, h * 0.05},
                        {h * 0.08, h * 0.04});
                cairo_close_path(cr);
            };
            EngraveShape(cr, wing, Linear({-h * 0.2, 0}, {-h, -h * 0.5 * side}, 0.35, 0.95),
                         feathers);
        }
        // Body, head and tail.
        Engraving body = EngravingFor(k, 0.3, span, k.deep);
        // The body follows the wings so that it hides their roots; tail, head, bill and eye are
        // then laid over it.
        EngraveShape(
            cr,
            [&] {
                EllipsePath(cr, {h * 0.05, 0}, h * 0.32, h * 0.1, 0.05);
            },
            Rounded({h * 0.1, -h * 0.05}, h * 0.35, h * 0.12, 0.3, 0.9), body);
        EngraveShape(
            cr,
            [&] {
                PolygonPath(cr, {{-h * 0.22, -h * 0.04},
                                 {-h * 0.55, -h * 0.12},
                                 {-h * 0.58, h * 0.1},
                                 {-h * 0.22, h * 0.05}});
            },
            Flat(0.7), body);
        EngraveShape(
            cr,
            [&] {
                CirclePath(cr, {h * 0.38, -h * 0.04}, h * 0.08);
            },
            Rounded({h * 0.4, -h * 0.08}, h * 0.1, h * 0.1, 0.05, 0.5),
            EngravingFor(k, 0.3, span, Mix(k.tint, kWhite, 0.5)));
        PolygonPath(cr, {{h * 0.44, -h * 0.07}, {h * 0.56, -h * 0.02}, {h * 0.45, 0}});
        Fill(cr, Mix(k.ink, Rgb(200, 150, 40), 0.5));
        CirclePath(cr, {h * 0.41, -h * 0.06}, h * 0.015);
        Fill(cr, k.ink);
    });
}

void DrawHeron(cairo_t* cr, Vec2 b, double height, const FigureInks& k) {
    const double s = height;
    Engraving white = EngravingFor(k, 0.8, s, Mix(k.tint, kWhite, 0.75));
    white.hatch.thick *= 0.6;
    // Legs.
    for (double dx : {-0.03, 0.03}) {
        // The feet stand 0.06 s apart and the legs narrow to half that at the top. They reach 0.42
        // s, slightly above the belly at 0.4 s, so the body painted next covers their ends.
        MoveTo(cr, {b.x + dx * s, b.y});
        LineTo(cr, {b.x + dx * s * 0.5, b.y - s * 0.42});
    }
    Stroke(cr, k.ink, s * 0.012);
    // Body.
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, {b.x - s * 0.02, b.y - s * 0.4});
            CurveTo(cr, {b.x - s * 0.2, b.y - s * 0.42}, {b.x - s * 0.32, b.y - s * 0.5},
                    {b.x - s * 0.34, b.y - s * 0.55});
            CurveTo(cr, {b.x - s * 0.15, b.y - s * 0.62}, {b.x + s * 0.1, b.y - s * 0.6},
                    {b.x + s * 0.12, b.y - s * 0.5});
            CurveTo(cr, {b.x + s * 0.1, b.y - s * 0.42}, {b.x + s * 0.05, b.y - s * 0.4},
                    {b.x - s * 0.02, b.y - s * 0.4});
            cairo_close_path(cr);
        },
        Linear({b.x, b.y - s * 0.6}, {b.x - s * 0.2, b.y - s * 0.4}, 0.1, 0.7), white);
    // S-shaped neck, head and bill.
    MoveTo(cr, {b.x + s * 0.08, b.y - s * 0.55});
    CurveTo(cr, {b.x + s * 0.2, b.y - s * 0.7}, {b.x + s * 0.0, b.y - s * 0.78},
            {b.x + s * 0.07, b.y - s * 0.92});
    Stroke(cr, k.ink, s * 0.05);
    MoveTo(cr, {b.x + s * 0.08, b.y - s * 0.55});
    CurveTo(cr, {b.x + s * 0.2, b.y - s * 0.7}, {b.x + s * 0.0, b.y - s * 0.78},
            {b.x + s * 0.07, b.y - s * 0.92});
    Stroke(cr, Mix(k.tint, kWhite, 0.8), s * 0.035);
    // Painted after the neck so that it covers the neck's open upper end; the bill and eye then go
    // on top.
    EngraveShape(
        cr,
        [&] {
            EllipsePath(cr, {b.x + s * 0.08, b.y - s * 0.94}, s * 0.045, s * 0.03, 0.2);
        },
        Flat(0.1), white);
    PolygonPath(cr, {{b.x + s * 0.12, b.y - s * 0.95},
                     {b.x + s * 0.28, b.y - s * 0.9},
                     {b.x + s * 0.12, b.y - s * 0.92}});
    FillStroke(cr, Rgb(220, 170, 50), k.ink, s * 0.004);
    CirclePath(cr, {b.x + s * 0.095, b.y - s * 0.945}, s * 0.008);
    Fill(cr, k.ink);
}

void DrawFir(cairo_t* cr, Vec2 b, double height, const FigureInks& k) {
    Engraving e = EngravingFor(k, -0.5, height, k.deep);
    e.cross = 1.2;
    // The trunk is 0.15 of the height, exactly up to the underside of the lowest tier. Changing
    // the number of tiers or their step moves that underside and calls for a new trunk height.
    RectPath(cr, {b.x - height * 0.025, b.y - height * 0.15, height * 0.05, height * 0.15});
    Fill(cr, k.ink);
    // Tiers run from the top down, each wider and painted over the one above. Tier 0 spans 1.0 to
    // 0.45 of the height with half-width 0.14, and tier 3 spans 0.4 to 0.15 with half-width 0.35.
    // Every tier starts above the underside of the previous one, so no gap shows between them.
    for (int tier = 0; tier < 4; ++tier) {
        double top = b.y - height * (1.0 - tier * 0.2);
        double bottom = b.y - height * (0.45 - tier * 0.1);
        double w = height * (0.14 + tier * 0.07);
        EngraveShape(
            cr,
            [&] {
                MoveTo(cr, {b.x, top});
                CurveTo(cr, {b.x + w * 0.3, top + (bottom - top) * 0.5},
                        {b.x + w * 0.8, bottom - height * 0.02}, {b.x + w, bottom});
                LineTo(cr, {b.x - w, bottom});
                CurveTo(cr, {b.x - w * 0.8, bottom - height * 0.02},
                        {b.x - w * 0.3, top + (bottom - top) * 0.5}, {b.x, top});
                cairo_close_path(cr);
            },
            Linear({b.x + w, top}, {b.x - w, bottom}, 0.35, 0.95), e);
    }
}

void DrawCactus(cairo_t* cr, Vec2 b, double h, const FigureInks& k) {
    // Upright hatching lines run along the stem, in the same direction as the ribs.
    Engraving e = EngravingFor(k, kPi / 2, h, k.tint);
    const double w = h * 0.09;
    auto column = [&](double x0, double y0, double x1, double y1, double width) {
        RoundRectPath(cr,
                      {std::min(x0, x1) - width / 2, std::min(y0, y1), std::abs(x1 - x0) + width,
                       std::abs(y1 - y0)},
                      width / 2);
    };
    auto shade = Linear({b.x - w, b.y}, {b.x + w, b.y}, 0.15, 0.9);
    EngraveShape(
        cr, [&] { column(b.x, b.y - h, b.x, b.y, w * 2); }, shade, e);
    EngraveShape(
        cr, [&] { column(b.x - w * 2.6, b.y - h * 0.72, b.x - w * 2.6, b.y - h * 0.38, w * 1.3); },
        shade, e);
    EngraveShape(
        cr, [&] { column(b.x - w * 2.6, b.y - h * 0.42, b.x - w, b.y - h * 0.42, w * 1.2); }, shade,
        e);
    EngraveShape(
        cr, [&] { column(b.x + w * 2.4, b.y - h * 0.85, b.x + w * 2.4, b.y - h * 0.5, w * 1.3); },
        shade, e);
    EngraveShape(
        cr, [&] { column(b.x + w, b.y - h * 0.54, b.x + w * 2.4, b.y - h * 0.54, w * 1.2); }, shade,
        e);
    // Ribs.
    for (double dx : {-0.5, 0.0, 0.5}) {
        // The ribs start at 0.97 of the height because the stem's top is rounded; starting at the
        // full height would let the outer two stick out past the curve.
        MoveTo(cr, {b.x + dx * w, b.y - h * 0.97});
        LineTo(cr, {b.x + dx * w, b.y});
    }
    Stroke(cr, WithAlpha(k.ink, 0.7), std::max(0.25, h * 0.004));
}

// Builds the mass from 14 overlapping lobes. A centre lies up to 0.75 r from `c` and a lobe's
// radius is up to 0.45 r, so the foliage can reach about 1.2 r, beyond the radius passed in.
void DrawFoliage(cairo_t* cr, Vec2 c, double r, std::uint64_t seed, const FigureInks& k) {
    Rng rng(seed);
    Engraving e = EngravingFor(k, -0.7, r * 2, k.deep);
    e.outline *= 0.7;
    for (int i = 0; i < 14; ++i) {
        // All random values for a lobe are drawn here, outside the path callback. The callback
        // runs once per layer, so drawing inside it would give each layer a different outline.
        // Reordering the draws changes the picture for every seed.
        double a = rng.Range(0, 2 * kPi);
        // The square root spreads centres evenly over the disc's area; without it they would crowd
        // in the middle. A draw of 0.25 gives half the maximum distance, and half the radius
        // encloses a quarter of the area.
        double d = std::sqrt(rng.Uniform()) * r * 0.75;
        Vec2 p = Polar(c, d, a);
        double rr = r * rng.Range(0.28, 0.45);
        EngraveShape(
            cr,
            [&] {
                std::vector<Vec2> pts;
                for (int j = 0; j < 9; ++j) {
                    // Points alternate between the full radius and 0.78 of it to make a lobed
                    // edge, and `a` turns the outline so that the lobes do not all look alike.
                    pts.push_back(Polar(p, rr * (j % 2 ? 0.78 : 1.0), 2 * kPi * j / 9 + a));
                }
                SmoothPath(cr, pts, true);
            },
            Linear({p.x + rr, p.y - rr}, {p.x - rr, p.y + rr}, 0.25, 0.95), e);
    }
}

// The rim stroke is centred on `r` and 0.16 r wide, so the wheel reaches 1.08 r. With zero spokes
// the loop is skipped, nothing is divided by zero, and the rim and hub remain.
void DrawWheel(cairo_t* cr, Vec2 c, double r, int spokes, const FigureInks& k) {
    CirclePath(cr, c, r);
    Stroke(cr, k.ink, r * 0.16);
    CirclePath(cr, c, r * 0.86);
    Stroke(cr, k.ink, r * 0.03);
    for (int i = 0; i < spokes; ++i) {
        MoveTo(cr, c);
        LineTo(cr, Polar(c, r * 0.9, 2 * kPi * i / spokes));
    }
    Stroke(cr, k.ink, r * 0.07);
    // The hub comes last to hide the point where the spokes meet.
    CirclePath(cr, c, r * 0.16);
    Fill(cr, k.ink);
}

void DrawFlag(cairo_t* cr, Vec2 top, double size, int kind, double wave, const FigureInks& k) {
    MoveTo(cr, top);
    LineTo(cr, {top.x, top.y + size * 1.7});
    Stroke(cr, k.ink, size * 0.04);
    const double w = size, h = size * 0.62;
    // Maps flag coordinates (u along the cloth, v down it) to the waving surface. The ripple is
    // multiplied by u, so the edge at the pole stays fixed and the free edge moves by up to 0.1 h.
    // `wave` is a full turn of phase: 0 and 1 give the same picture, which lets an animation loop.
    auto at = [&](double u, double v) {
        return Vec2{top.x + u * w,
                    top.y + v * h + std::sin(u * 5.5 + wave * 2 * kPi) * h * 0.1 * u};
    };
    // Goes along the upper edge in eight segments and back along the lower one, so the band bends
    // with the cloth. Bands that share a u value get the same edge points from `at` and meet
    // without a gap.
    auto quad = [&](double u0, double u1, double v0, double v1) {
        std::vector<Vec2> pts;
        for (int i = 0; i <= 8; ++i) {
            pts.push_back(at(u0 + (u1 - u0) * i / 8, v0));
        }
        for (int i = 8; i >= 0; --i) {
            pts.push_back(at(u0 + (u1 - u0) * i / 8, v1));
        }
        PolygonPath(cr, pts);
    };
    const Colour green = Rgb(0, 120, 70), red = Rgb(196, 30, 40);
    Engraving e = EngravingFor(k, kPi / 2, size, kWhite);
    e.hatch.thick *= 0.5;
    // Uses the same frequency and phase as the ripple in `at`, so the shading moves with the
    // folds. Its value stays between 0 and 0.5. It refers to locals of this call and must not be
    // kept after it.
    Shade folds = [&](Vec2 p) {
        return 0.25 + 0.25 * std::sin((p.x - top.x) / w * 5.5 + wave * 2 * kPi);
    };
    if (kind == 0) {
        e.tint = green;
        EngraveShape(
            cr, [&] { quad(0, 1.0 / 3, 0, 1); }, folds, e);
        e.tint = kWhite;
        EngraveShape(
            cr, [&] { quad(1.0 / 3, 2.0 / 3, 0, 1); }, folds, e);
        e.tint = red;
        EngraveShape(
            cr, [&] { quad(2.0 / 3, 1, 0, 1); }, folds, e);
        CirclePath(cr, at(0.5, 0.5), h * 0.13);
        FillStroke(cr, Rgb(150, 110, 50), k.ink, size * 0.01);
    } else {
        // Three diagonal bands, a star in the middle.
        e.tint = kWhite;
        EngraveShape(
            cr, [&] { quad(0, 1, 0, 1); }, folds, e);
        Saved(cr, [&] {
            // The coloured polygons have straight sides between their corners while the cloth's
            // edges curve, so they are clipped to the cloth. The clip ends with this block,
            // leaving the star and the outline unclipped.
            quad(0, 1, 0, 1);
            cairo_clip(cr);
            // Green takes the diagonal band and red the lower right corner, sharing the edge from
            // (1, 0.15) to (0.3, 1); the upper left corner keeps the white sheet. An alpha of 0.9
            // lets the hatching underneath show through.
            PolygonPath(cr,
                        {at(0.45, 0), at(1, 0), at(1, 0.15), at(0.3, 1), at(0, 1), at(0, 0.75)});
            Fill(cr, WithAlpha(green, 0.9));
            PolygonPath(cr, {at(1, 0.15), at(1, 1), at(0.3, 1)});
            Fill(cr, WithAlpha(red, 0.9));
        });
        StarPath(cr, at(0.5, 0.5), h * 0.15, h * 0.06);
        FillStroke(cr, Rgb(236, 200, 60), k.ink, size * 0.008);
        quad(0, 1, 0, 1);
        Stroke(cr, k.ink, size * 0.012);
    }
}

void DrawCrowd(cairo_t* cr, Region r, int count, std::uint64_t seed, const FigureInks& k) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Depth comes from the index, so people are painted from the back row to the front and
        // nearer ones cover farther ones. With count 10, v runs from 0 to 0.9 and s from 0.16 to
        // 0.34 of the region's height. A count of zero or less draws nobody.
        double v = static_cast<double>(i) / count;
        Vec2 p = r.At(rng.Uniform(), v);
        double s = r.h * (0.16 + 0.2 * v);
        Engraving body =
            EngravingFor(k, -0.8, s * 3, rng.Chance(0.5) ? k.deep : Mix(k.tint, kWhite, 0.4));
        body.outline *= 0.8;
        EngraveShape(
            cr,
            [&] {
                // The body hangs 1.2 s below its point, so the front rows pass the region's lower
                // edge: the last of 10 people ends at 0.9 + 1.2 * 0.34, about 1.31 region heights.
                // A caller that needs a hard edge has to clip.
                RoundRectPath(cr, {p.x - s * 0.45, p.y, s * 0.9, s * 1.2}, s * 0.35);
            },
            Linear({p.x + s, p.y}, {p.x - s, p.y + s}, 0.3, 0.9), body);
        EngraveShape(
            cr,
            [&] {
                CirclePath(cr, {p.x, p.y - s * 0.2}, s * 0.28);
            },
            Rounded({p.x + s * 0.1, p.y - s * 0.3}, s * 0.3, s * 0.3, 0.1, 0.7),
            EngravingFor(k, 0.8, s * 3, Mix(k.tint, kWhite, 0.5)));
        if (rng.Chance(0.3)) {
            // A hat.
            EllipsePath(cr, {p.x, p.y - s * 0.4}, s * 0.4, s * 0.08);
            Fill(cr, k.ink);
        }
    }
}

// The wall is painted whole, joints included, and the opening is laid over it. The edge stones
// reach 0.275 of the width above the arch centre, which lies 0.45 of the height down, so they stay
// within the region only while its width is under about 1.64 times its height.
void DrawArch(cairo_t* cr, Region r, const FigureInks& k) {
    Engraving stone = EngravingFor(k, 0.2, r.h, Mix(k.tint, kWhite, 0.5));
    stone.cross = 1.3;
    EngraveShape(
        cr, [&] { RectPath(cr, r); }, Linear(r.At(0.8, 0), r.At(0.1, 1), 0.15, 0.55), stone);
    // Cornice and blocks.
    for (int i = 1; i < 6; ++i) {
        MoveTo(cr, r.At(0, i / 6.0));
        LineTo(cr, r.At(1, i / 6.0));
    }
    Stroke(cr, WithAlpha(k.ink, 0.6), std::max(0.3, r.h * 0.006));
    const double ow = r.w * 0.22;
    const Vec2 oc = r.At(0.5, 0.45);
    Engraving shadow = EngravingFor(k, -0.8, r.h, Mix(k.deep, k.ink, 0.3));
    shadow.cross = 1.2;
    // The threshold lies below the lightest shade of the opening, 0.55, so the whole opening is
    // cross-hatched.
    shadow.crossFrom = 0.3;
    EngraveShape(
        cr,
        [&] {
            // Without a new subpath, cairo would join any earlier current point to the start of
            // the arc with a line. With y downwards, the angles from pi to 2 pi trace the upper
            // half circle from left to right, and the two lines then carry the sides to the
            // ground.
            cairo_new_sub_path(cr);
            cairo_arc(cr, oc.x, oc.y, ow, kPi, 2 * kPi);
            LineTo(cr, {oc.x + ow, r.y + r.h});
            LineTo(cr, {oc.x - ow, r.y + r.h});
            cairo_close_path(cr);
        },
        Linear({oc.x + ow, oc.y}, {oc.x - ow, r.y + r.h}, 0.55, 1.0), shadow);
    // Voussoirs around the opening.
    for (int i = 0; i <= 8; ++i) {
        double a = kPi + kPi * i / 8;
        MoveTo(cr, Polar(oc, ow, a));
        LineTo(cr, Polar(oc, ow * 1.25, a));
    }
    Stroke(cr, k.ink, std::max(0.3, r.h * 0.008));
    // The slab overhangs the region by 3% of the width on each side and 6% of the height at the
    // top, so leave room around it.
    RectPath(cr, {r.x - r.w * 0.03, r.y - r.h * 0.06, r.w * 1.06, r.h * 0.08});
    FillStroke(cr, Mix(k.tint, kWhite, 0.3), k.ink, std::max(0.3, r.h * 0.006));
}

// The height is split into steps + 1 equal slots, with the temple in the top one. With 4 steps and
// height 100, each slot is 20: the steps fill the lower 80 and the temple the upper 20. With 0
// steps only the temple shows, at full height; -1 would divide by zero.
void DrawPyramid(cairo_t* cr, Region r, int steps, const FigureInks& k) {
    Engraving lit = EngravingFor(k, 0.1, r.h, Mix(k.tint, kWhite, 0.4));
    Engraving dark = EngravingFor(k, 0.1, r.h, k.deep);
    dark.cross = 1.2;
    for (int i = 0; i < steps; ++i) {
        // Each step is narrower than the one below: with 4 steps the widths are 1, 0.8375, 0.675
        // and 0.5125 of the region.
        double w = r.w * (1.0 - i * 0.65 / steps);
        // The cast matters: dividing the integers would give 0 for every i here and put all the
        // steps at the bottom.
        double y1 = r.y + r.h * (1.0 - static_cast<double>(i) / (steps + 1));
        double y0 = r.y + r.h * (1.0 - static_cast<double>(i + 1) / (steps + 1));
        double cx = r.x + r.w / 2;
        EngraveShape(
            cr,
            [&] {
                RectPath(cr, {cx - w / 2, y0, w / 2, y1 - y0});
            },
            Flat(0.35), lit);
        // The right half is the shaded face. Its shade of 0.75 is above the default crossing
        // threshold, so it is cross-hatched all over.
        EngraveShape(
            cr,
            [&] {
                RectPath(cr, {cx, y0, w / 2, y1 - y0});
            },
            Flat(0.75), dark);
    }
    // Stairway and temple.
    const double cx = r.x + r.w / 2;
    EngraveShape(
        cr,
        [&] {
            RectPath(cr, {cx - r.w * 0.06, r.y + r.h / (steps + 1), r.w * 0.12,
                          r.h * steps / (steps + 1.0)});
        },
        Flat(0.2), lit);
    for (int i = 0; i < steps * 3; ++i) {
        // Three stair lines for each step, spaced evenly from the foot of the temple downwards.
        // With 4 steps and height 100, that is 12 lines about 6.67 apart, starting at 20.
        double y = r.y + r.h / (steps + 1) + r.h * steps / (steps + 1.0) * i / (steps * 3);
        MoveTo(cr, {cx - r.w * 0.06, y});
        LineTo(cr, {cx + r.w * 0.06, y});
    }
    Stroke(cr, k.ink, std::max(0.25, r.h * 0.005));
    EngraveShape(
        cr,
        [&] {
            RectPath(cr, {cx - r.w * 0.1, r.y, r.w * 0.2, r.h / (steps + 1)});
        },
        Linear({cx + r.w * 0.1, r.y}, {cx - r.w * 0.1, r.y + r.h * 0.1}, 0.3, 0.8), dark);
}

} // namespace assetgen
