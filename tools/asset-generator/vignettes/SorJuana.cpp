// 100 front: Sor Juana Inés de la Cruz in an oval frame beside a courtyard of arches on two
// floors.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawSorJuana(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.15, k);
    Engraving stone = EngravingFor(k.figure, 0.15, r.h, Mix(k.figure.tint, kWhite, 0.5));
    Engraving shade = EngravingFor(k.figure, -0.8, r.h, Mix(k.figure.deep, k.figure.ink, 0.2));
    shade.cross = 1.3;
    shade.crossFrom = 0.3;
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.36, 0.08, 1.0, 1.0)); },
        Linear(r.At(1, 0), r.At(0.4, 1), 0.1, 0.5), stone);
    for (int floor = 0; floor < 2; ++floor) {
        // Floor 0 is the lower one, spanning v 0.55 to 0.97; floor 1 spans 0.14 to 0.5. The arches
        // spring at 35 percent of the span, about 0.697 and 0.266.
        double v0 = floor == 0 ? 0.55 : 0.14, v1 = floor == 0 ? 0.97 : 0.5;
        for (int i = 0; i < 5; ++i) {
            double u = 0.42 + i * 0.12;
            Vec2 c = r.At(u, v0 + (v1 - v0) * 0.35);
            // The radius follows the width while the floors follow the height. The upper arches
            // rise 0.126 of the height above their springing line, so their crowns stay below v0
            // only while the region is less than three times as wide as it is high.
            double rad = r.w * 0.042;
            EngraveShape(
                cr,
                [&] {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, c.x, c.y, rad, kPi, 2 * kPi);
                    LineTo(cr, {c.x + rad, r.At(0, v1).y});
                    LineTo(cr, {c.x - rad, r.At(0, v1).y});
                    cairo_close_path(cr);
                },
                Linear({c.x + rad, c.y}, {c.x - rad, r.At(0, v1).y}, 0.6, 1.0), shade);
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.x, c.y, rad * 1.25, kPi, 2 * kPi);
            Stroke(cr, k.figure.ink, r.h * 0.006);
        }
        // The band fills the 0.04 above each floor's top; for the lower floor that is v 0.51 to
        // 0.55, just under the upper arches.
        RectPath(cr, r.Sub(0.36, v0 - 0.04, 1.0, v0));
        FillStroke(cr, Mix(k.figure.tint, kWhite, 0.2), k.figure.ink, r.h * 0.004);
    }
    // The oval portrait.
    const Vec2 c = r.At(0.19, 0.52);
    Saved(cr, [&] {
        EllipsePath(cr, c, r.w * 0.17, r.h * 0.47);
        cairo_clip(cr);
        // The clip has consumed the first oval, so the background needs its own copy. Bust and
        // shield are drawn under the same clip.
        EllipsePath(cr, c, r.w * 0.17, r.h * 0.47);
        HatchStyle bg;
        bg.angle = 0.7;
        bg.spacing = 1.0;
        bg.thin = 0.1;
        bg.thick = 0.7;
        bg.ink = k.figure.ink;
        Engrave(cr, Rounded(c, r.w * 0.2, r.h * 0.5, 0.15, 0.9), bg);
        BustStyle nun;
        nun.hair = Hair::Veil;
        nun.turn = 0.3;
        DrawBust(cr, r.At(0.19, 1.0), r.h * 0.86, nun, k.figure);
        // Her shield on the chest.
        Engraving gold = EngravingFor(k.figure, 0.5, r.h, Rgb(220, 180, 90));
        EngraveShape(
            cr, [&] { CirclePath(cr, r.At(0.19, 0.88), r.h * 0.075); },
            Rounded(r.At(0.2, 0.86), r.h * 0.08, r.h * 0.08, 0.1, 0.7), gold);
    });
    // Both frame lines are stroked outside the clip, which would cut away their outer parts. The
    // oval's right edge, 0.19 + 0.17 = 0.36, meets the wall's left edge.
    EllipsePath(cr, c, r.w * 0.17, r.h * 0.47);
    Stroke(cr, k.figure.ink, r.h * 0.018);
    EllipsePath(cr, c, r.w * 0.175, r.h * 0.48);
    Stroke(cr, k.figure.ink, r.h * 0.004);
}

} // namespace assetgen
