/*
 * Fixes the order of the scenes and draws three pieces of scenery: a cloud, a leaf and a broad
 * tree. Each drawing places its parts as shares of the region it is given, so it scales with that
 * region. The cloud and the tree take their scatter from a generator started with the caller's
 * seed, while the leaf has no chance in it.
 */
#include "arscenes/SceneArt.h"
#include "draw/Rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

std::vector<SceneArt> AllSceneArt() {
    // Slots in the picture store and rows on the sheet follow this order.
    return {Art500Front(), Art500Back(), Art200Front(),  Art200Back(),
            Art20Front(),  Art20Back(),  Art50Front(),   Art50Back(),
            Art100Front(), Art100Back(), Art1000Front(), Art1000Back()};
}

void DrawCloudSprite(cairo_t* cr, Region r, std::uint64_t seed, Colour light, Colour shade) {
    Rng rng(seed);
    // Many soft puffs, larger in the middle: each a radial fade, lit from above, so that they
    // melt into one billow with a shaded underside.
    for (int i = 0; i < 40; ++i) {
        const double u = rng.Range(0.15, 0.85);
        // 0 at u = 0.15 and u = 0.85 and 1 at u = 0.5, so puffs in the middle sit 0.22 higher and
        // have 1.1 instead of 0.6 as their size factor.
        const double hump = std::sin(kPi * (u - 0.15) / 0.7);
        const double v = rng.Range(0.45, 0.7) - 0.22 * hump;
        const double rad = r.Min() * rng.Range(0.12, 0.2) * (0.6 + 0.5 * hump);
        const Vec2 c = r.At(u, v);
        // Lower puffs take more of the shade: v = 0.5 mixes in 0.24 of it, v = 0.3 or less none.
        const Colour top = Mix(light, shade, std::clamp((v - 0.3) * 1.2, 0.0, 0.8));
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y - rad * 0.3, 0, c.x, c.y, rad);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.6, top.r, top.g, top.b, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, top.r, top.g, top.b, 0);
        cairo_set_source(cr, g);
        CirclePath(cr, c, rad);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void DrawLeaf(cairo_t* cr, Region r, Colour colour, const SceneInks& k) {
    const Vec2 tip = r.At(0.5, 0.05), stem = r.At(0.5, 0.95);
    const auto leaf = [&] {
        MoveTo(cr, stem);
        CurveTo(cr, r.At(0.05, 0.7), r.At(0.1, 0.25), tip);
        CurveTo(cr, r.At(0.9, 0.25), r.At(0.95, 0.7), stem);
        cairo_close_path(cr);
    };
    leaf();
    FillStroke(cr, colour, k.ink, r.Min() * 0.03);
    MoveTo(cr, stem);
    LineTo(cr, tip);
    for (int i = 1; i < 5; ++i) {
        // Side veins leave the midrib at 0.2, 0.4, 0.6 and 0.8 of the way from stem to tip.
        const Vec2 p = Lerp(stem, tip, i / 5.0);
        MoveTo(cr, p);
        LineTo(cr, {p.x - r.w * 0.25, p.y - r.h * 0.1});
        MoveTo(cr, p);
        LineTo(cr, {p.x + r.w * 0.25, p.y - r.h * 0.1});
    }
    Stroke(cr, WithAlpha(Mix(colour, k.ink, 0.5), 0.9), r.Min() * 0.02);
}

void DrawBroadTree(cairo_t* cr, Region r, std::uint64_t seed, Colour leaf, const SceneInks& k) {
    const Vec2 base = r.At(0.5, 1.0);
    FigureInks bark = Tinted(k, Rgb(120, 90, 70), Rgb(70, 50, 40));
    Engraving trunk = EngravingFor(bark, kPi / 2, r.h, bark.tint);
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, {base.x - r.w * 0.09, base.y});
            CurveTo(cr, {base.x - r.w * 0.04, base.y - r.h * 0.25},
                    {base.x - r.w * 0.05, base.y - r.h * 0.45},
                    {base.x - r.w * 0.03, base.y - r.h * 0.6});
            LineTo(cr, {base.x + r.w * 0.04, base.y - r.h * 0.6});
            CurveTo(cr, {base.x + r.w * 0.05, base.y - r.h * 0.45},
                    {base.x + r.w * 0.04, base.y - r.h * 0.25}, {base.x + r.w * 0.1, base.y});
            cairo_close_path(cr);
        },
        Linear({base.x - r.w * 0.1, base.y}, {base.x + r.w * 0.1, base.y}, 0.2, 0.9), trunk);
    // The trunk ends 0.4 down from the top, inside the 0.18 to 0.45 band of clump centres, so the
    // foliage is drawn after it to cover the cut end.
    FigureInks leaves = Tinted(k, leaf, Mix(leaf, Rgb(60, 120, 60), 0.45));
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        const Vec2 c = r.At(rng.Range(0.25, 0.75), rng.Range(0.18, 0.45));
        DrawFoliage(cr, c, r.w * rng.Range(0.18, 0.26), seed + i, leaves);
    }
}

} // namespace assetgen
