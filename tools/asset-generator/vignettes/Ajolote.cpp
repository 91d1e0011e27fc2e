// 50 back: the axolotl in the canals of Xochimilco, with maize growing on a chinampa.
#include "vignettes/VignetteKit.h"

namespace assetgen {

// Paints the water first, then plants, the plot with its maize, and the animal in front. The
// axolotl is placed relative to its body centre c, so moving c moves body, legs, gills and face
// together.
void DrawAjolote(cairo_t* cr, Region r, const VignetteInks& k) {
    Water(cr, r, 0.0, k);
    // Water plants rising from the bottom.
    for (int i = 0; i < 9; ++i) {
        // The nine plants run from 0.03 to 0.59 of the width, which ends them before the plot that
        // begins at 0.66.
        double u = 0.03 + i * 0.07;
        MoveTo(cr, r.At(u, 1.0));
        CurveTo(cr, r.At(u + 0.03, 0.8), r.At(u - 0.02, 0.7),
                r.At(u + 0.01, 0.55 + 0.04 * (i % 3)));
    }
    Stroke(cr, Mix(k.leaf, k.figure.ink, 0.5), r.h * 0.008);
    // The chinampa with maize.
    Engraving soil = EngravingFor(k.figure, -0.3, r.h, Mix(k.figure.tint, k.figure.deep, 0.5));
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.66, 0.84, 1.0, 1.0)); }, Flat(0.7), soil);
    // A copy of the inks with the leaf colour, so that the cob and the axolotl keep the original
    // tint.
    FigureInks leaf = k.figure;
    leaf.tint = k.leaf;
    for (double u : {0.72, 0.82, 0.92}) {
        // The foot of the stalk, at 0.86, lies just below the plot's upper edge at 0.84, so the
        // maize appears rooted in the soil.
        Vec2 base = r.At(u, 0.86), tip = r.At(u, 0.06);
        MoveTo(cr, base);
        LineTo(cr, tip);
        Stroke(cr, k.figure.ink, r.w * 0.007);
        for (int i = 0; i < 5; ++i) {
            // Leaves sit at 15, 31, 47, 63 and 79 percent of the stalk's height, which leaves the
            // tip bare.
            double y = base.y - (base.y - tip.y) * (0.15 + i * 0.16);
            double side = i % 2 ? 1 : -1;
            // The side's sign mirrors both the outline and the value passed for the engraving, so
            // left and right leaves are hatched as mirror images.
            Engraving e = EngravingFor(leaf, 0.9 * side, r.h, leaf.tint);
            EngraveShape(
                cr,
                [&] {
                    MoveTo(cr, {base.x, y});
                    CurveTo(cr, {base.x + side * r.w * 0.04, y - r.h * 0.1},
                            {base.x + side * r.w * 0.07, y - r.h * 0.04},
                            {base.x + side * r.w * 0.08, y + r.h * 0.05});
                    CurveTo(cr, {base.x + side * r.w * 0.05, y - r.h * 0.01},
                            {base.x + side * r.w * 0.02, y - r.h * 0.02}, {base.x, y + r.h * 0.02});
                    cairo_close_path(cr);
                },
                Flat(0.4), e);
        }
        // The cob is drawn after the leaves so that it lies over them, halfway up the stalk and
        // slightly to its right.
        Engraving cob = EngravingFor(k.figure, 0, r.h, Rgb(240, 200, 80));
        EngraveShape(
            cr,
            [&] {
                EllipsePath(cr, {base.x + r.w * 0.016, (base.y + tip.y) / 2}, r.w * 0.014,
                            r.h * 0.07);
            },
            Flat(0.3), cob);
    }
    // The axolotl: body, tail fin, legs, feathery gills.
    const Colour pink = Rgb(238, 170, 178);
    // Body and head share this engraving, so that they match in colour and line where they meet.
    Engraving skin = EngravingFor(k.figure, 0.7, r.h, pink);
    const Vec2 c = r.At(0.38, 0.56);
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, {c.x - r.w * 0.12, c.y - r.h * 0.08});
            CurveTo(cr, {c.x + r.w * 0.1, c.y - r.h * 0.16}, {c.x + r.w * 0.3, c.y - r.h * 0.05},
                    {c.x + r.w * 0.4, c.y + r.h * 0.02});
            CurveTo(cr, {c.x + r.w * 0.3, c.y + r.h * 0.08}, {c.x + r.w * 0.1, c.y + r.h * 0.12},
                    {c.x - r.w * 0.12, c.y + r.h * 0.08});
            cairo_close_path(cr);
        },
        Linear({c.x, c.y - r.h * 0.1}, {c.x, c.y + r.h * 0.1}, 0.1, 0.8), skin);
    for (double u : {-0.06, 0.14}) {
        for (double side : {1.0}) {
            MoveTo(cr, {c.x + u * r.w, c.y + r.h * 0.07 * side});
            LineTo(cr, {c.x + u * r.w - r.w * 0.035, c.y + r.h * 0.2 * side});
        }
    }
    Stroke(cr, k.figure.ink, r.h * 0.034);
    // The head's ellipse reaches from 0.25 to 0.07 of the width left of c, which covers the body's
    // straight front edge at 0.12.
    const Vec2 head{c.x - r.w * 0.16, c.y - r.h * 0.01};
    const Colour gill = Rgb(212, 80, 112);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            // The gills start inside the head's outline and are drawn before it, so the head hides
            // their roots. They must stay ahead of it in the order.
            Vec2 from{head.x + r.w * 0.03, head.y + side * r.h * 0.05};
            // Successive gills lean further back and grow longer: the first ends 0.13 of the
            // height from its root, the third 0.21.
            Vec2 to{from.x + r.w * (0.02 + 0.03 * i), from.y + side * r.h * (0.13 + 0.04 * i)};
            MoveTo(cr, from);
            LineTo(cr, to);
            for (int f = 1; f < 6; ++f) {
                // Five pairs of filaments sit at sixths of the stem, leaving out its root and its
                // tip.
                Vec2 q = Lerp(from, to, f / 6.0);
                MoveTo(cr, q);
                LineTo(cr, {q.x + r.w * 0.014, q.y + side * r.h * 0.02});
                MoveTo(cr, q);
                LineTo(cr, {q.x - r.w * 0.01, q.y + side * r.h * 0.025});
            }
            Stroke(cr, gill, r.h * 0.009);
        }
    }
    EngraveShape(
        cr, [&] { EllipsePath(cr, head, r.w * 0.09, r.h * 0.1); },
        Rounded({head.x - r.w * 0.02, head.y - r.h * 0.03}, r.w * 0.1, r.h * 0.12, 0.05, 0.8),
        skin);
    CirclePath(cr, {head.x - r.w * 0.04, head.y - r.h * 0.03}, r.h * 0.014);
    Fill(cr, k.figure.ink);
    MoveTo(cr, {head.x - r.w * 0.075, head.y + r.h * 0.03});
    CurveTo(cr, {head.x - r.w * 0.05, head.y + r.h * 0.06},
            {head.x - r.w * 0.02, head.y + r.h * 0.06}, {head.x, head.y + r.h * 0.05});
    Stroke(cr, k.figure.ink, r.h * 0.006);
    // Bubbles.
    for (int i = 0; i < 5; ++i) {
        // The bubbles drift left and grow as they rise: the first is at height 0.4 with radius
        // 0.012, the last at 0.12 with 0.028.
        CirclePath(cr, r.At(0.2 - i * 0.01, 0.4 - i * 0.07), r.h * (0.012 + 0.004 * i));
    }
    Stroke(cr, k.figure.ink, r.h * 0.004);
}

} // namespace assetgen
