#include "arscenes/SceneArt.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

std::vector<SceneArt> AllSceneArt() {
    return {Art500Front(), Art500Back(), Art200Front(),  Art200Back(),
            Art20Front(),  Art20Back(),  Art50Front(),   Art50Back(),
            Art100Front(), Art100Back(), Art1000Front(), Art1000Back()};
}

void DrawCloudSprite(cairo_t* cr, Region r, std::uint64_t seed, Colour light, Colour shade) {
    Rng rng(seed);
    // Puffs as radial gradients: white on top, a shade of the sky below.
    for (int i = 0; i < 14; ++i) {
        const double u = rng.Range(0.22, 0.78);
        const double v = rng.Range(0.4, 0.65) - 0.15 * std::sin(kPi * u);
        const double rad = r.Min() * rng.Range(0.14, 0.24) * (1.2 - std::fabs(u - 0.5));
        const Vec2 c = r.At(u, v);
        cairo_pattern_t* g =
            cairo_pattern_create_radial(c.x - rad * 0.3, c.y - rad * 0.4, rad * 0.1, c.x, c.y, rad);
        cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.7, Mix(light, shade, 0.5).r,
                                          Mix(light, shade, 0.5).g, Mix(light, shade, 0.5).b, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, shade.r, shade.g, shade.b, 0);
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
    FigureInks leaves = Tinted(k, leaf, Mix(leaf, k.ink, 0.45));
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        const Vec2 c = r.At(rng.Range(0.25, 0.75), rng.Range(0.18, 0.45));
        DrawFoliage(cr, c, r.w * rng.Range(0.18, 0.26), seed + i, leaves);
    }
}

} // namespace assetgen
