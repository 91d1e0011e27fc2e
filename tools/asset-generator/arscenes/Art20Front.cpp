// 20 front: the flag of the Three Guarantees and the national flag waving, the army marching in,
// the triumphal arch and the crowd that waits there.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "arscenes/Scenery.h"
#include "draw/Rng.h"

namespace assetgen {

// Builds the 20 front's pieces, most of them as short frame sequences in which the frame index
// sets a phase, a stride or a random seed. Both flags go through the same drawing call with the
// same cloth inks and placing, so they wave alike and differ only in the design number passed. The
// callbacks hold copies of the inks they need.
SceneArt Art20Front() {
    SceneArt art{"20G_Anverso", InksForNote(20), {}};
    const SceneInks k = art.inks;
    const FigureInks cloth = Tinted(k, kWhite, Rgb(200, 200, 200));
    AddFrames(art.pieces, "BanderaTrigarante", 4, 320, 384, true,
              [cloth](cairo_t* cr, Region r, int i) {
                  // Phases are 0, 0.25, 0.5 and 0.75. Stopping short of 1 leaves an equal step for
                  // going from the last frame back to the first.
                  DrawFlag(cr, r.At(0.06, 0.02), r.w * 0.85, 1, i / 4.0, cloth);
              });
    AddFrames(art.pieces, "BanderaNacional", 4, 320, 384, true,
              [cloth](cairo_t* cr, Region r, int i) {
                  DrawFlag(cr, r.At(0.06, 0.02), r.w * 0.85, 0, i / 4.0, cloth);
              });
    art.pieces.push_back(
        {"Arco", 512, 448, true, [k](cairo_t* cr, Region r) {
             const Colour stone = Mix(Rgb(220, 200, 170), k.note.tintA, 0.15);
             DrawArch(cr, r.Sub(0.05, 0.12, 0.95, 1.0), Tinted(k, stone, Mix(stone, k.ink, 0.4)));
             // Garlands and the inscription board on top.
             RectPath(cr, r.Sub(0.25, 0.0, 0.75, 0.12));
             FillStroke(cr, Mix(stone, kWhite, 0.3), k.ink, 1.5);
             for (int i = 0; i < 6; ++i) {
                 const Vec2 a = r.At(0.08 + i * 0.15, 0.2);
                 // Each garland is 0.15 wide, the same as the step, so it ends where the next
                 // begins. The control points hang 0.06 below the ends, and the curve dips three
                 // quarters of that, 0.045 of the height.
                 MoveTo(cr, a);
                 CurveTo(cr, {a.x + r.w * 0.04, a.y + r.h * 0.06},
                         {a.x + r.w * 0.11, a.y + r.h * 0.06}, {a.x + r.w * 0.15, a.y});
             }
             Stroke(cr, Rgb(40, 130, 70), r.h * 0.018);
         }});
    AddFrames(art.pieces, "Multitud", 2, 768, 192, true, [k](cairo_t* cr, Region r, int i) {
        // A new seed for each frame gives a different crowd, not the same people moved.
        Rng rng(2000 + i);
        const Colour coats[] = {Rgb(240, 236, 226), Rgb(30, 110, 80), Rgb(180, 40, 50),
                                Rgb(90, 70, 60), Rgb(60, 80, 140)};
        DrawCrowd(cr, r, rng, coats, 0.3, k);
    });
    // A column of soldiers marching, in step.
    AddFrames(art.pieces, "Ejercito", 4, 640, 256, true, [k](cairo_t* cr, Region r, int i) {
        const double strides[] = {-0.8, 0.0, 0.8, 0.0};
        PersonLook soldier;
        soldier.coat = Rgb(40, 70, 130);
        soldier.trousers = Rgb(236, 232, 220);
        soldier.hat = 1;
        soldier.rifle = true;
        for (int j = 0; j < 6; ++j) {
            // Odd soldiers are two entries ahead in the stride table, so neighbours swing opposite
            // legs: in frame 0 even ones have -0.8 and odd ones 0.8. In frames 1 and 3 all have 0.
            // The modulo wraps the index and must equal the table's length.
            DrawPerson(cr, r.At(0.08 + j * 0.165, 1.0), r.h * 0.92, strides[(i + j % 2 * 2) % 4],
                       soldier, k);
        }
    });
    return art;
}

} // namespace assetgen
