// 200 front: Hidalgo and Morelos beside the bell of Dolores.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawHidalgoMorelos(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.55, k);
    // The bell tower's arch and the bell.
    DrawArch(cr, r.Sub(0.36, 0.08, 0.7, 0.7), k.figure);
    // Middle of the bell's upper edge. 0.53 is halfway between the arch's sides at 0.36 and 0.7,
    // so the two must move together; the mouth falls at v 0.16 + 0.34 = 0.5.
    const Vec2 top = r.At(0.53, 0.16);
    const double bw = r.w * 0.1, bh = r.h * 0.34;
    Engraving bronze = EngravingFor(k.figure, kPi / 2, r.h, Rgb(196, 150, 80));
    bronze.cross = 0.9;
    EngraveShape(
        cr,
        [&] {
            MoveTo(cr, {top.x - bw * 0.35, top.y});
            CurveTo(cr, {top.x - bw * 0.45, top.y + bh * 0.5},
                    {top.x - bw * 0.6, top.y + bh * 0.85}, {top.x - bw, top.y + bh});
            LineTo(cr, {top.x + bw, top.y + bh});
            CurveTo(cr, {top.x + bw * 0.6, top.y + bh * 0.85},
                    {top.x + bw * 0.45, top.y + bh * 0.5}, {top.x + bw * 0.35, top.y});
            cairo_close_path(cr);
        },
        Linear({top.x + bw * 0.5, top.y}, {top.x - bw, top.y + bh}, 0.2, 0.95), bronze);
    // The bands use a straight-line width of their own, not the bell's curve: half widths are 0.5
    // bw at v 0.2 and 0.8 bw at v 0.8. A change to the bell's flare has to be carried over here by
    // hand.
    for (double v : {0.2, 0.8}) {
        MoveTo(cr, {top.x - bw * (0.4 + 0.5 * v), top.y + bh * v});
        LineTo(cr, {top.x + bw * (0.4 + 0.5 * v), top.y + bh * v});
    }
    Stroke(cr, k.figure.ink, r.h * 0.008);
    RectPath(cr, {top.x - bw * 0.5, top.y - r.h * 0.05, bw, r.h * 0.05});
    FillStroke(cr, k.figure.deep, k.figure.ink, 0.4);
    CirclePath(cr, {top.x, top.y + bh * 1.06}, bw * 0.14);
    FillStroke(cr, Rgb(160, 120, 60), k.figure.ink, 0.4);
    // Drawn after the arch and starting at its lower edge, 0.7, so the arch stands on the ground
    // line.
    Ground(cr, r, 0.7, Mix(k.figure.tint, kWhite, 0.4), k);
    BustStyle hidalgo;
    hidalgo.hair = Hair::Bald;
    hidalgo.turn = 0.4;
    DrawBust(cr, r.At(0.18, 1.0), r.h * 0.86, hidalgo, k.figure);
    BustStyle morelos;
    morelos.hair = Hair::Long;
    morelos.turn = -0.3;
    DrawBust(cr, r.At(0.84, 1.0), r.h * 0.84, morelos, k.figure);
    // Morelos's head scarf.
    Engraving scarf = EngravingFor(k.figure, 0.3, r.h, Mix(k.figure.tint, kWhite, 0.6));
    // The ellipse shares u 0.84 with the second bust but takes nothing else from it, so moving or
    // resizing that bust means adjusting this too. It comes last in order to cover the hair.
    EngraveShape(
        cr, [&] { EllipsePath(cr, r.At(0.84, 0.42), r.w * 0.075, r.h * 0.07); }, Flat(0.3), scarf);
}

} // namespace assetgen
