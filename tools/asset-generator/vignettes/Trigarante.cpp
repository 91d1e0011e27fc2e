// 20 front: the Trigarante army enters the city under a triumphal arch; the flag of the three
// guarantees and the national flag wave over the expectant crowd.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawTrigarante(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.7, k);
    Cloud(cr, r.At(0.2, 0.2), r.h * 0.22, k);
    Cloud(cr, r.At(0.85, 0.14), r.h * 0.18, k);
    // Houses of the city on both sides of the arch.
    for (int i = 0; i < 6; ++i) {
        double u = i < 3 ? 0.02 + i * 0.1 : 0.66 + (i - 3) * 0.11;
        Region house = r.Sub(u, 0.38 + 0.04 * (i % 2), u + 0.1, 0.75);
        Engraving e = EngravingFor(k.figure, 0.3, r.h, Mix(k.figure.tint, kWhite, 0.4));
        EngraveShape(
            cr, [&] { RectPath(cr, house); }, Flat(0.3 + 0.1 * (i % 3)), e);
        for (int w = 0; w < 2; ++w) {
            RectPath(cr, {house.x + house.w * (0.2 + w * 0.4), house.y + house.h * 0.25,
                          house.w * 0.2, house.h * 0.25});
        }
        Fill(cr, k.figure.ink);
    }
    DrawArch(cr, r.Sub(0.34, 0.18, 0.66, 0.78), k.figure);
    Ground(cr, r, 0.75, Mix(k.figure.tint, kWhite, 0.3), k);
    DrawFlag(cr, r.At(0.06, 0.08), r.h * 0.3, 1, 0.1, k.figure);
    DrawFlag(cr, r.At(0.76, 0.12), r.h * 0.26, 0, 0.4, k.figure);
    // Riders entering under the arch.
    for (int i = 0; i < 3; ++i) {
        Vec2 b = r.At(0.44 + i * 0.06, 0.8);
        Engraving horse = EngravingFor(k.figure, 0.9, r.h * 0.5, k.figure.deep);
        EngraveShape(
            cr,
            [&] {
                EllipsePath(cr, {b.x, b.y - r.h * 0.1}, r.h * 0.07, r.h * 0.04);
            },
            Flat(0.7), horse);
        for (double dx : {-0.05, -0.02, 0.03, 0.055}) {
            MoveTo(cr, {b.x + dx * r.h, b.y - r.h * 0.08});
            LineTo(cr, {b.x + dx * r.h, b.y});
        }
        Stroke(cr, k.figure.ink, r.h * 0.008);
        BustStyle rider;
        DrawBust(cr, {b.x, b.y - r.h * 0.12}, r.h * 0.13, rider, k.figure);
    }
    DrawCrowd(cr, r.Sub(0.0, 0.72, 1.0, 1.0), 70, 2021, k.figure);
}

} // namespace assetgen
