// 500 front: Benito Juárez and his entry into Mexico City in 1867: the carriage and the crowd
// that receives it.
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawJuarez(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.55, k);
    // Buildings of the square.
    Engraving wall = EngravingFor(k.figure, 0.2, r.h, Mix(k.figure.tint, kWhite, 0.5));
    EngraveShape(
        cr, [&] { RectPath(cr, r.Sub(0.38, 0.2, 1.0, 0.62)); },
        Linear(r.At(1, 0.2), r.At(0.4, 0.6), 0.15, 0.5), wall);
    for (int i = 0; i < 8; ++i) {
        double u = 0.41 + i * 0.075;
        Saved(cr, [&] {
            // Starts a fresh subpath, as cairo_arc would otherwise join its start to the current
            // point with a line. The arc runs from left to right over the top, and the jambs at u
            // + 0.038 and u + 0.002 match its radius of 0.018 around u + 0.02.
            cairo_new_sub_path(cr);
            Vec2 c = r.At(u + 0.02, 0.4);
            cairo_arc(cr, c.x, c.y, r.w * 0.018, kPi, 2 * kPi);
            LineTo(cr, r.At(u + 0.038, 0.55));
            LineTo(cr, r.At(u + 0.002, 0.55));
            cairo_close_path(cr);
            Fill(cr, k.figure.ink);
        });
    }
    Ground(cr, r, 0.62, Mix(k.figure.tint, kWhite, 0.3), k);
    // The carriage with its wheels and horses.
    Engraving coach = EngravingFor(k.figure, 0.8, r.h, k.figure.deep);
    coach.cross = 1.1;
    EngraveShape(
        cr, [&] { RoundRectPath(cr, r.Sub(0.5, 0.5, 0.72, 0.74), r.h * 0.04); },
        Linear(r.At(0.7, 0.5), r.At(0.5, 0.75), 0.3, 0.9), coach);
    RectPath(cr, r.Sub(0.54, 0.54, 0.62, 0.64));
    FillStroke(cr, Mix(k.figure.tint, kWhite, 0.6), k.figure.ink, 0.4);
    // The wheel tops, at v 0.72 and 0.71, overlap the coach body, which ends at 0.74, so the
    // wheels must be drawn after it.
    DrawWheel(cr, r.At(0.54, 0.8), r.h * 0.08, 10, k.figure);
    DrawWheel(cr, r.At(0.69, 0.8), r.h * 0.09, 10, k.figure);
    for (int i = 0; i < 2; ++i) {
        Vec2 h = r.At(0.8 + i * 0.08, 0.66);
        Engraving horse = EngravingFor(k.figure, 0.7, r.h * 0.6, k.figure.deep);
        EngraveShape(
            cr, [&] { EllipsePath(cr, h, r.w * 0.04, r.h * 0.055); }, Flat(0.7), horse);
        EngraveShape(
            cr,
            [&] {
                EllipsePath(cr, {h.x + r.w * 0.04, h.y - r.h * 0.07}, r.w * 0.012, r.h * 0.04, 0.5);
            },
            Flat(0.7), horse);
        // Legs start 0.03 of the height below the body's centre, still inside the ellipse, so no
        // gap shows. They end at v 0.82, just above the crowd's strip.
        for (double dx : {-0.03, -0.015, 0.015, 0.03}) {
            MoveTo(cr, {h.x + dx * r.w, h.y + r.h * 0.03});
            LineTo(cr, {h.x + dx * r.w, h.y + r.h * 0.16});
        }
        Stroke(cr, k.figure.ink, r.h * 0.009);
    }
    DrawCrowd(cr, r.Sub(0.38, 0.84, 1.0, 1.0), 40, 1867, k.figure);
    // The portrait on the left.
    Saved(cr, [&] {
        EllipsePath(cr, r.At(0.18, 0.52), r.w * 0.17, r.h * 0.47);
        cairo_clip(cr);
        // cairo_clip uses up the path, so the oval is built again for the hatching. The clip then
        // cuts off whatever part of the bust falls outside the oval.
        EllipsePath(cr, r.At(0.18, 0.52), r.w * 0.17, r.h * 0.47);
        HatchStyle bg;
        bg.angle = -0.7;
        bg.spacing = 1.0;
        bg.thin = 0.1;
        bg.thick = 0.7;
        bg.ink = k.figure.ink;
        Engrave(cr, Rounded(r.At(0.18, 0.52), r.w * 0.2, r.h * 0.5, 0.15, 0.9), bg);
        BustStyle juarez;
        juarez.turn = 0.2;
        DrawBust(cr, r.At(0.18, 1.0), r.h * 0.86, juarez, k.figure);
    });
    // Stroked once the clip has ended, because inside it the outer half of the frame line would be
    // lost. Centre and radii must equal those of the clip.
    EllipsePath(cr, r.At(0.18, 0.52), r.w * 0.17, r.h * 0.47);
    Stroke(cr, k.figure.ink, r.h * 0.016);
}

} // namespace assetgen
