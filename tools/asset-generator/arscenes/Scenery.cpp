/*
 * Draws scenery and small sprites straight onto a cairo context, with sizes and line widths taken
 * from the region or height passed in. The solid things, such as walls, cones and cactus pads, are
 * engraved first and then get flat details and outlines on top, so the order of the steps decides
 * what hides what. Water, reeds and sprites use only fills, strokes and gradients. Where there is
 * scatter, it comes from a generator started with the caller's seed, so changing the number or
 * order of its draws changes the picture.
 */
#include "arscenes/Scenery.h"

#include "draw/Rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void DrawWaterTile(cairo_t* cr, Region r, Colour water, const SceneInks& k, std::uint64_t seed) {
    RectPath(cr, r);
    Fill(cr, WithAlpha(water, 0.82));
    Rng rng(seed);
    // Ripples: short wavy strokes, repeated one tile over so that the edges meet.
    for (int i = 0; i < 60; ++i) {
        const double u = rng.Uniform(), v = rng.Uniform();
        const double len = r.w * rng.Range(0.05, 0.14);
        // Every third ripple is dark: 20 of the 60, against 40 light ones.
        const Colour c = i % 3 ? Mix(water, kWhite, 0.45) : Mix(water, k.ink, 0.35);
        // Nine copies, one tile apart. A ripple is at most 0.14 of the width long, so the nearest
        // neighbours are enough: one that runs out on the right comes in again on the left. No
        // clip is set here, so copies also land outside r unless the caller's clip or the canvas
        // edge stops them.
        for (double dx : {-r.w, 0.0, r.w}) {
            for (double dy : {-r.h, 0.0, r.h}) {
                const Vec2 p{r.x + u * r.w + dx, r.y + v * r.h + dy};
                MoveTo(cr, p);
                CurveTo(cr, {p.x + len * 0.3, p.y - len * 0.08},
                        {p.x + len * 0.6, p.y + len * 0.08}, {p.x + len, p.y});
            }
        }
        // One stroke for all nine copies, so that the 0.6 alpha does not build up where they
        // overlap.
        Stroke(cr, WithAlpha(c, 0.6), r.h * 0.008);
    }
}

void DrawWaveStrip(cairo_t* cr, Region r, int crests, Colour sea, double phase,
                   const SceneInks& k) {
    // A whole number of periods fits the width, so the curve has the same height at both edges and
    // the strip can repeat.
    const double period = r.w / crests;
    const auto crestY = [&](double x) {
        // `phase` counts in periods: 0.5 moves the crests half a wave to the left, and 1 gives the
        // same strip as 0.
        const double t = (x - r.x) / period + phase;
        // f = 0 is a crest at 0.25 of the height and f = 0.5 a trough at 0.6.
        const double f = t - std::floor(t);
        // Steep in front, long behind: a breaking swell.
        return r.y + r.h * (0.25 + 0.35 * std::pow(std::fabs(std::sin(kPi * f)), 1.5));
    };
    const auto band = [&] {
        MoveTo(cr, {r.x, crestY(r.x)});
        for (int i = 1; i <= 200; ++i) {
            const double x = r.x + r.w * i / 200.0;
            LineTo(cr, {x, crestY(x)});
        }
        LineTo(cr, {r.x + r.w, r.y + r.h});
        LineTo(cr, {r.x, r.y + r.h});
        cairo_close_path(cr);
    };
    cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
    const Colour top = Mix(sea, kWhite, 0.25), bottom = Mix(sea, k.ink, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    // Alpha falls to 0 at the lower edge, so whatever lies behind the strip shows through there.
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 0.0);
    band();
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Foam along each crest and lines in the water below.
    MoveTo(cr, {r.x, crestY(r.x)});
    for (int i = 1; i <= 200; ++i) {
        const double x = r.x + r.w * i / 200.0;
        LineTo(cr, {x, crestY(x)});
    }
    Stroke(cr, WithAlpha(kWhite, 0.95), r.h * 0.07);
    for (int row = 1; row < 4; ++row) {
        MoveTo(cr, {r.x, crestY(r.x) + r.h * 0.14 * row});
        for (int i = 1; i <= 200; ++i) {
            const double x = r.x + r.w * i / 200.0;
            LineTo(cr, {x, crestY(x + period * 0.2 * row) + r.h * 0.14 * row});
        }
        // Deeper lines are fainter: alpha 0.4, 0.3 and 0.2.
        Stroke(cr, WithAlpha(Mix(sea, k.ink, 0.4), 0.5 - row * 0.1), r.h * 0.02);
    }
}

void DrawArcade(cairo_t* cr, Region r, int floors, int bays, Colour stone, const SceneInks& k) {
    const FigureInks f = Tinted(k, stone, Mix(stone, k.ink, 0.45));
    Engraving wall = EngravingFor(f, 0.15, r.h, stone);
    EngraveShape(
        cr, [&] { RectPath(cr, r); }, Linear(r.At(0.9, 0), r.At(0.1, 1), 0.1, 0.45), wall);
    const double fh = r.h / floors;
    for (int fl = 0; fl < floors; ++fl) {
        const double y0 = r.y + fl * fh;
        const double bw = r.w / bays;
        for (int b = 0; b < bays; ++b) {
            const double x0 = r.x + b * bw;
            // Half the width of the opening, which thus takes 0.64 of the bay.
            const double ow = bw * 0.32;
            const Vec2 oc{x0 + bw / 2, y0 + fh * 0.45};
            Engraving shade = EngravingFor(f, -0.8, r.h, Mix(stone, k.ink, 0.55));
            // A cross angle other than 0 makes EngraveShape add the second set of lines, which
            // deepens the dark of the opening.
            shade.cross = 1.2;
            EngraveShape(
                cr,
                [&] {
                    cairo_new_sub_path(cr);
                    // With y pointing down, pi to 2 pi runs from the left over the top to the
                    // right; the two lines then take the sides down to where the floor's band
                    // begins, at 0.92.
                    cairo_arc(cr, oc.x, oc.y, ow, kPi, 2 * kPi);
                    LineTo(cr, {oc.x + ow, y0 + fh * 0.92});
                    LineTo(cr, {oc.x - ow, y0 + fh * 0.92});
                    cairo_close_path(cr);
                },
                Linear({oc.x + ow, oc.y}, {oc.x - ow, y0 + fh}, 0.55, 1.0), shade);
            // Voussoirs and the column between bays.
            for (int i = 0; i <= 6; ++i) {
                // Seven joints, 30 degrees apart.
                const double a = kPi + kPi * i / 6;
                MoveTo(cr, Polar(oc, ow, a));
                LineTo(cr, Polar(oc, ow * 1.22, a));
            }
            Stroke(cr, k.ink, std::max(0.5, r.h * 0.003));
            // Centred on the left edge of the bay, so half of it stands in the bay before.
            RectPath(cr, {x0 - bw * 0.05, y0 + fh * 0.3, bw * 0.1, fh * 0.62});
            FillStroke(cr, Mix(stone, kWhite, 0.3), k.ink, std::max(0.5, r.h * 0.002));
        }
        // The balustrade or cornice of each floor.
        RectPath(cr, {r.x, y0 + fh * 0.92, r.w, fh * 0.08});
        FillStroke(cr, Mix(stone, kWhite, 0.2), k.ink, std::max(0.5, r.h * 0.003));
        for (int i = 0; i < bays * 6; ++i) {
            const double x = r.x + (i + 0.5) * r.w / (bays * 6);
            MoveTo(cr, {x, y0 + fh * 0.93});
            LineTo(cr, {x, y0 + fh * 0.99});
        }
        Stroke(cr, WithAlpha(k.ink, 0.6), std::max(0.5, r.h * 0.003));
    }
    RectPath(cr, r);
    Stroke(cr, k.ink, std::max(0.8, r.h * 0.005));
}

void DrawVolcano(cairo_t* cr, Region r, double snow, Colour rock, const SceneInks& k) {
    const FigureInks f = Tinted(k, rock, Mix(rock, k.ink, 0.5));
    // Built anew for the engraving, the clip and the outline, so that all three share one shape.
    const auto cone = [&] {
        MoveTo(cr, r.At(0, 1));
        CurveTo(cr, r.At(0.25, 0.8), r.At(0.38, 0.2), r.At(0.44, 0.04));
        LineTo(cr, r.At(0.56, 0.04));
        CurveTo(cr, r.At(0.62, 0.2), r.At(0.75, 0.8), r.At(1, 1));
        cairo_close_path(cr);
    };
    Engraving e = EngravingFor(f, 1.0, r.h, rock);
    EngraveShape(cr, cone, Linear(r.At(0.3, 0.3), r.At(0.85, 0.9), 0.15, 0.9), e);
    // The clip to the cone ends with this block, so the outline below is drawn at full width.
    Saved(cr, [&] {
        cone();
        cairo_clip(cr);
        MoveTo(cr, r.At(0.3, snow));
        for (int i = 0; i <= 10; ++i) {
            // The snow line zigzags about its share of the height: `snow` = 0.3 gives points at
            // 0.28 and 0.36 in turn. The patch spans 0.3 to 0.7 of the width, and the cone grows
            // wider than that at about half its height, so a snow line further down would leave
            // the flanks bare.
            LineTo(cr, r.At(0.3 + 0.04 * i, snow + (i % 2 ? 0.06 : -0.02)));
        }
        LineTo(cr, r.At(0.7, 0));
        LineTo(cr, r.At(0.3, 0));
        cairo_close_path(cr);
        Fill(cr, Rgb(246, 248, 252));
    });
    cone();
    Stroke(cr, k.ink, std::max(0.8, r.h * 0.008));
}

void DrawNopal(cairo_t* cr, Vec2 base, double h, std::uint64_t seed, const SceneInks& k) {
    const Colour green = Mix(Rgb(96, 150, 70), k.note.tintB, 0.2);
    const FigureInks f = Tinted(k, green, Mix(green, k.ink, 0.5));
    Rng rng(seed);
    struct Pad {
        Vec2 c;
        double r, a;
    };
    // Angle 0 points straight up. This first pad reaches from 0.02 to 0.42 of the height above the
    // base.
    std::vector<Pad> pads = {{{base.x, base.y - h * 0.22}, h * 0.2, 0.0}};
    for (int i = 0; i < 6; ++i) {
        // A reference into the vector: it is read in full before push_back can move the pads, and
        // must not be used after it.
        const Pad& parent =
            pads[static_cast<size_t>(rng.Int(0, static_cast<int>(pads.size()) - 1))];
        const double a = parent.a + rng.Range(-0.9, 0.9);
        const double r = parent.r * rng.Range(0.7, 0.85);
        // 0.8 of the two radii added together makes the pads overlap: radii 20 and 16 put the
        // centres 28.8 apart.
        pads.push_back({{parent.c.x + std::sin(a) * (parent.r + r) * 0.8,
                         parent.c.y - std::cos(a) * (parent.r + r) * 0.8},
                        r,
                        a});
    }
    // A pad comes later in the list than the one it grows from, so it is drawn over it.
    for (const Pad& p : pads) {
        Engraving e = EngravingFor(f, p.a + 0.8, h, green);
        EngraveShape(
            cr, [&] { EllipsePath(cr, p.c, p.r * 0.72, p.r, p.a); }, TopLit(p.c, p.r, p.r), e);
        for (int s = 0; s < 6; ++s) {
            CirclePath(cr, Polar(p.c, p.r * 0.5, s * 1.1 + p.a), h * 0.006);
        }
        Fill(cr, Rgb(240, 230, 180));
    }
    // A few red prickly pears.
    for (int i = 1; i < 4; ++i) {
        // The last three of the seven pads carry fruit, at the end of their long axis.
        const Pad& p = pads[pads.size() - static_cast<size_t>(i)];
        const Vec2 fruit{p.c.x + std::sin(p.a) * p.r, p.c.y - std::cos(p.a) * p.r};
        EllipsePath(cr, fruit, h * 0.03, h * 0.04, p.a);
        FillStroke(cr, Rgb(200, 40, 70), k.ink, h * 0.004);
    }
}

void DrawReeds(cairo_t* cr, Vec2 base, double h, std::uint64_t seed, const SceneInks& k) {
    Rng rng(seed);
    const Colour reed = Mix(Rgb(130, 160, 70), k.note.tintB, 0.2);
    for (int i = 0; i < 14; ++i) {
        const double dx = rng.Range(-0.25, 0.25) * h;
        const double lean = rng.Range(-0.2, 0.2) * h;
        const double top = h * rng.Range(0.6, 1.0);
        MoveTo(cr, {base.x + dx, base.y});
        CurveTo(cr, {base.x + dx, base.y - top * 0.5},
                {base.x + dx + lean * 0.5, base.y - top * 0.8}, {base.x + dx + lean, base.y - top});
        // The ink goes down first at 0.03 of the height and the reed colour over it at 0.018,
        // which leaves a dark edge of 0.006 on each side.
        Stroke(cr, k.ink, h * 0.03);
        MoveTo(cr, {base.x + dx, base.y});
        CurveTo(cr, {base.x + dx, base.y - top * 0.5},
                {base.x + dx + lean * 0.5, base.y - top * 0.8}, {base.x + dx + lean, base.y - top});
        Stroke(cr, reed, h * 0.018);
        if (i % 3 == 0) {
            EllipsePath(cr, {base.x + dx + lean * 0.9, base.y - top * 0.88}, h * 0.02, h * 0.07);
            FillStroke(cr, Rgb(120, 80, 50), k.ink, h * 0.006);
        }
    }
}

void DrawGlow(cairo_t* cr, Region r, Colour colour, double core) {
    const Vec2 c = r.At(0.5, 0.5);
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r.Min() / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, colour.a);
    // `core` is the share of the radius, from 0 to 1, at which 0.8 of the alpha is still left;
    // beyond it the colour fades to nothing.
    cairo_pattern_add_color_stop_rgba(g, core, colour.r, colour.g, colour.b, colour.a * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    CirclePath(cr, c, r.Min() / 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void DrawRing(cairo_t* cr, Region r, Colour colour) {
    CirclePath(cr, r.At(0.5, 0.5), r.Min() * 0.42);
    // A wide faint band under the thin line. Its alpha replaces that of `colour`, which therefore
    // counts only for the line. The band ends at 0.455 of the shorter side, inside the region.
    Stroke(cr, WithAlpha(colour, 0.35), r.Min() * 0.07);
    CirclePath(cr, r.At(0.5, 0.5), r.Min() * 0.42);
    Stroke(cr, colour, r.Min() * 0.025);
}

void DrawGlint(cairo_t* cr, Region r, Colour colour, double size) {
    const Vec2 c = r.At(0.5, 0.5);
    const double s = r.Min() * 0.5 * size;
    // In a region of 100 with `size` 1, the points reach 50 from the middle and the glow 25.
    DrawGlow(cr, {c.x - s * 0.5, c.y - s * 0.5, s, s}, colour, 0.2);
    StarPath(cr, c, s, s * 0.12, 4, 0);
    Fill(cr, colour);
}

} // namespace assetgen
