// 20 back: the mangrove of Sian Ka'an, its arching roots in the water, a heron on a root and a
// crocodile at the water line.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawManglar(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.6, k);
    Hills(cr, r, {{0, 0.5}, {0.3, 0.46}, {0.6, 0.5}, {1, 0.45}}, WithAlpha(k.leaf, 0.4), k, 0.35);
    Water(cr, r, 0.62, k);
    FigureInks leaf = k.figure;
    leaf.tint = Mix(k.leaf, kWhite, 0.3);
    leaf.deep = k.leaf;
    for (double u : {0.18, 0.5, 0.86}) {
        Vec2 trunk = r.At(u, 0.5);
        // Arching roots down into the water.
        for (int i = 0; i < 7; ++i) {
            // Gives offsets from -0.096 to 0.096 of the width, with the middle root at zero and
            // therefore straight. The feet land at 1.3 times that, about 0.125 either side, so the
            // roots of neighbouring trees stay apart.
            double spread = (i - 3) * r.w * 0.032;
            MoveTo(cr, trunk);
            CurveTo(cr, {trunk.x + spread * 0.4, trunk.y - r.h * 0.04},
                    {trunk.x + spread, trunk.y + r.h * 0.05},
                    {trunk.x + spread * 1.3, r.At(0, 0.86).y});
        }
        Stroke(cr, k.figure.ink, r.h * 0.012);
        RectPath(cr,
                 {trunk.x - r.w * 0.008, r.At(0, 0.22).y, r.w * 0.016, trunk.y - r.At(0, 0.22).y});
        Fill(cr, k.figure.ink);
        // The crown comes after the trunk and hides its upper end at v 0.22. Its seed is derived
        // from the position, giving 180, 500 and 860, so each tree has a different one.
        DrawFoliage(cr, r.At(u, 0.2), r.w * 0.13, static_cast<std::uint64_t>(u * 1000), leaf);
    }
    // The crocodile at the water line.
    Engraving hide = EngravingFor(k.figure, 0.2, r.h, Mix(k.leaf, k.figure.deep, 0.5));
    hide.cross = 1.3;
    // Drawn after the trees, so the body covers the roots it passes in front of.
    EngraveShape(
        cr,
        [&] {
            SmoothPath(cr,
                       {r.At(0.03, 0.77), r.At(0.12, 0.72), r.At(0.3, 0.71), r.At(0.45, 0.73),
                        r.At(0.55, 0.76), r.At(0.45, 0.79), r.At(0.28, 0.8), r.At(0.12, 0.79)},
                       true);
        },
        Linear(r.At(0.3, 0.7), r.At(0.3, 0.8), 0.3, 0.95), hide);
    // The bases lie at v 0.725, just inside the back's outline, so the ridges grow out of the
    // hide. A step of 0.025 against a width of 0.012 leaves gaps between them.
    for (int i = 0; i < 12; ++i) {
        Vec2 b = r.At(0.12 + i * 0.025, 0.715);
        PolygonPath(cr, {{b.x - r.w * 0.006, b.y + r.h * 0.01},
                         {b.x + r.w * 0.006, b.y + r.h * 0.01},
                         {b.x, b.y - r.h * 0.018}});
    }
    Fill(cr, k.figure.ink);
    CirclePath(cr, r.At(0.47, 0.735), r.h * 0.01);
    FillStroke(cr, Rgb(230, 200, 60), k.figure.ink, 0.3);
    DrawHeron(cr, r.At(0.7, 0.64), r.h * 0.5, k.figure);
}

} // namespace assetgen
