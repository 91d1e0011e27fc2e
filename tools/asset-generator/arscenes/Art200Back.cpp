// 200 back: El Pinacate: the golden eagle beating its wings, saguaros and ocotillos, clouds, and
// the shadows of clouds that drift over the desert.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

// Builds the 200 back's pieces, each a name, a size and a callback that paints it from the note's
// inks. Frame callbacks use their index in different ways: as a pose for the eagle, as a choice of
// height for the cactus and as a seed offset for the cloud shadows. Random shapes start from fixed
// seeds, so every run draws the same number sequence.
SceneArt Art200Back() {
    SceneArt art{"200G_Reverso", InksForNote(200), {}};
    const SceneInks k = art.inks;
    // Wings from up to down and halfway back: frames 0 1 2 3 played back and forth.
    AddFrames(art.pieces, "Aguila", 4, 512, 384, true, [k](cairo_t* cr, Region r, int i) {
        // Dividing by 3.0 spreads four frames over 0, 1/3, 2/3 and 1, reaching both ends; an
        // integer 3 would give 0 for the first three.
        DrawSpreadEagle(cr, r.At(0.5, 0.52), r.w * 0.96, i / 3.0, k);
    });
    AddFrames(art.pieces, "Sahuaro", 2, 256, 448, true, [k](cairo_t* cr, Region r, int i) {
        const Colour green = Mix(Rgb(100, 150, 90), k.note.tintB, 0.2);
        DrawCactus(cr, r.At(0.5, 1.0), r.h * (i == 0 ? 0.98 : 0.8),
                   Tinted(k, green, Mix(green, k.ink, 0.5)));
        // Its white flowers.
        for (int j = 0; j < 3; ++j) {
            // Repeats the height factor used for the cactus, so change both together. The flowers
            // sit 0.01 below its top: at 0.03 for the tall one and 0.21 for the short one.
            CirclePath(cr, r.At(0.47 + j * 0.03, 1.0 - (i == 0 ? 0.98 : 0.8) + 0.01), r.w * 0.025);
        }
        FillStroke(cr, Rgb(250, 246, 230), k.ink, 1.0);
    });
    art.pieces.push_back({"Ocotillo", 192, 384, true, [k](cairo_t* cr, Region r) {
                              Rng rng(2002);
                              for (int i = 0; i < 9; ++i) {
                                  const Vec2 base = r.At(0.5, 1.0);
                                  const Vec2 tip =
                                      r.At(0.5 + rng.Range(-0.45, 0.45), rng.Range(0.02, 0.2));
                                  MoveTo(cr, base);
                                  // Both control points lie on the line from base to tip, so the
                                  // stalk is straight. The same path is stroked wide in ink and
                                  // then narrower in brown, which leaves an ink edge of about 1.2
                                  // on each side at a width of 192.
                                  CurveTo(cr, Lerp(base, tip, 0.4), Lerp(base, tip, 0.7), tip);
                                  Stroke(cr, k.ink, r.w * 0.03);
                                  MoveTo(cr, base);
                                  CurveTo(cr, Lerp(base, tip, 0.4), Lerp(base, tip, 0.7), tip);
                                  Stroke(cr, Rgb(110, 90, 60), r.w * 0.018);
                                  CirclePath(cr, tip, r.w * 0.035);
                                  FillStroke(cr, Rgb(220, 60, 40), k.ink, 1.0);
                              }
                          }});
    art.pieces.push_back({"Nube", 384, 224, false, [k](cairo_t* cr, Region r) {
                              DrawCloudSprite(cr, r, 2003, kWhite, Rgb(176, 184, 200));
                          }});
    AddFrames(art.pieces, "SombraNube", 2, 256, 256, false, [](cairo_t* cr, Region r, int i) {
        Rng rng(2004 + i);
        for (int j = 0; j < 4; ++j) {
            const double s = r.w * rng.Range(0.3, 0.45);
            const Vec2 c = r.At(rng.Range(0.3, 0.7), rng.Range(0.3, 0.7));
            // The box is placed by its corner, half a side back from the centre. Even the largest
            // glow, 0.45 wide and centred at 0.3, starts at 0.075, so the shadow stays clear of
            // the frame's edge.
            DrawGlow(cr, {c.x - s / 2, c.y - s / 2, s, s}, WithAlpha(Rgb(40, 30, 30), 0.35), 0.5);
        }
    });
    return art;
}

} // namespace assetgen
