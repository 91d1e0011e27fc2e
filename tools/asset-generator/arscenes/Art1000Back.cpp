// 1000 back: the jaguar scene in the rain forest of Calakmul: a spider monkey in a tree, bushes,
// the jaguar that leaps out of them and then lies down, falling leaves, the Maya pyramid.
#include "arscenes/Creatures.h"
#include "arscenes/SceneArt.h"
#include "draw/Rng.h"

namespace assetgen {

namespace {

// Crouched in the bushes, leaping, landing, roaring on its feet.
FelinePose JaguarPose(int frame) {
    // Each case sets only what differs from the defaults of FelinePose. Near and far legs get
    // slightly different values so that one pair does not hide the other.
    FelinePose p;
    switch (frame) {
    case 0:
        p.back = 0.3;
        p.tilt = 0.05;
        p.frontNear[0] = 0.6;
        p.frontNear[1] = -1.4;
        p.frontFar[0] = 0.4;
        p.frontFar[1] = -1.2;
        p.hindNear[0] = 0.7;
        p.hindNear[1] = -1.9;
        p.hindFar[0] = 0.6;
        p.hindFar[1] = -1.8;
        p.head = -0.02;
        p.tail = 0.0;
        break;
    case 1:
        p.back = 0.62;
        p.tilt = -0.18;
        p.stretch = 1.12;
        p.frontNear[0] = 1.3;
        p.frontNear[1] = 0.2;
        p.frontFar[0] = 1.1;
        p.frontFar[1] = 0.3;
        p.hindNear[0] = -1.2;
        p.hindNear[1] = 0.4;
        p.hindFar[0] = -1.0;
        p.hindFar[1] = 0.3;
        p.mouth = 1.0;
        p.tail = 0.5;
        break;
    case 2:
        p.back = 0.4;
        p.tilt = 0.15;
        p.frontNear[0] = 0.25;
        p.frontNear[1] = -0.2;
        p.frontFar[0] = 0.05;
        p.frontFar[1] = 0.0;
        p.hindNear[0] = -0.7;
        p.hindNear[1] = 0.6;
        p.hindFar[0] = -0.5;
        p.hindFar[1] = 0.5;
        p.mouth = 0.6;
        p.tail = 0.7;
        break;
    // Frame 3 lands here, and so would any higher number: adding frames to the piece without
    // adding cases repeats this pose. The legs keep their default values.
    default:
        p.back = 0.45;
        p.mouth = 1.0;
        p.head = 0.02;
        p.tail = 0.6;
        break;
    }
    return p;
}

} // namespace

SceneArt Art1000Back() {
    SceneArt art{"1000G_Reverso", InksForNote(1000), {}};
    // The drawing callbacks are stored in art.pieces and returned with it, so they must copy the
    // inks; a reference to this local would dangle.
    const SceneInks k = art.inks;
    const Colour jungle = Mix(Rgb(96, 170, 80), k.note.tintB, 0.2);
    AddFrames(art.pieces, "Jaguar", 4, 512, 320, true, [k](cairo_t* cr, Region r, int i) {
        DrawFeline(cr, r.At(0.48, 0.98), r.w * 0.5, JaguarPose(i), k);
    });
    AddFrames(art.pieces, "JaguarRest", 2, 512, 320, true, [k](cairo_t* cr, Region r, int i) {
        FelinePose p;
        p.lying = true;
        p.back = 0.26;
        // The two resting frames differ only by this slight movement of the head.
        p.head = i == 0 ? 0.0 : -0.01;
        p.tail = -0.1;
        DrawFeline(cr, r.At(0.42, 0.98), r.w * 0.5, p, k);
    });
    // The frame number is cast straight to MonkeyPose, so the order of that enum decides which
    // picture each of the five frames holds.
    AddFrames(art.pieces, "Mono", 5, 256, 320, true, [k](cairo_t* cr, Region r, int i) {
        DrawMonkey(cr, r.At(0.4, 0.98), r.h * 0.8, static_cast<MonkeyPose>(i), k);
    });
    AddFrames(art.pieces, "Arbusto", 2, 384, 256, true, [k, jungle](cairo_t* cr, Region r, int i) {
        const FigureInks leaves = Tinted(k, jungle, Mix(jungle, Rgb(60, 120, 50), 0.5));
        // Clumps sit at x 0.2, 0.4, 0.6 and 0.8, alternately at y 0.62 and 0.52. The number passed
        // on runs 1000 to 1003 in frame 0 and 1010 to 1013 in frame 1, so no two clumps share one.
        for (int j = 0; j < 4; ++j) {
            DrawFoliage(cr, r.At(0.2 + j * 0.2, 0.62 - 0.1 * (j % 2)), r.h * 0.34,
                        1000 + i * 10 + j, leaves);
        }
        // A few red heliconia flowers.
        for (int j = 0; j < 5; ++j) {
            // Adding i swaps the two heights between frames: the first flower is at y 0.4 in frame
            // 0 and at 0.55 in frame 1. The offsets below all use r.h, so the flower keeps its
            // proportions whatever the width.
            const Vec2 c = r.At(0.15 + j * 0.18, 0.4 + 0.15 * ((j + i) % 2));
            PolygonPath(
                cr, {{c.x, c.y - r.h * 0.06}, {c.x + r.h * 0.04, c.y}, {c.x, c.y + r.h * 0.02}});
            FillStroke(cr, Rgb(220, 60, 40), k.ink, 1.0);
        }
    });
    art.pieces.push_back({"Arbol", 384, 640, true, [k, jungle](cairo_t* cr, Region r) {
                              DrawBroadTree(cr, r, 1001, jungle, k);
                              // The branch the monkey sits on.
                              MoveTo(cr, r.At(0.5, 0.5));
                              CurveTo(cr, r.At(0.65, 0.46), r.At(0.8, 0.47), r.At(0.98, 0.44));
                              Stroke(cr, k.ink, r.w * 0.05);
                              MoveTo(cr, r.At(0.5, 0.5));
                              CurveTo(cr, r.At(0.65, 0.46), r.At(0.8, 0.47), r.At(0.98, 0.44));
                              Stroke(cr, Rgb(120, 90, 70), r.w * 0.035);
                          }});
    art.pieces.push_back({"Selva", 640, 266, true, [k, jungle](cairo_t* cr, Region r) {
                              const FigureInks leaves = Tinted(k, Mix(jungle, k.note.tintA, 0.2),
                                                               Mix(jungle, Rgb(70, 120, 60), 0.5));
                              // The pyramid comes first so that the foliage, centred between y
                              // 0.55 and 0.85, can cover its lower part.
                              DrawPyramid(cr, r.Sub(0.32, 0.08, 0.72, 0.95), 7,
                                          Tinted(k, Rgb(196, 180, 150), Rgb(130, 112, 96)));
                              Rng rng(1002);
                              for (int i = 0; i < 10; ++i) {
                                  DrawFoliage(cr, r.At(rng.Uniform(), rng.Range(0.55, 0.85)),
                                              r.h * rng.Range(0.14, 0.22), 1002 + i, leaves);
                              }
                          }});
    AddFrames(art.pieces, "Hoja", 3, 64, 96, false, [k](cairo_t* cr, Region r, int i) {
        // One colour per frame: the array must have at least as many entries as the frame count
        // given to AddFrames, or colours[i] reads past its end.
        const Colour colours[] = {Rgb(110, 160, 60), Rgb(200, 170, 60), Rgb(150, 110, 50)};
        DrawLeaf(cr, r.Inset(4), colours[i], k);
    });
    return art;
}

} // namespace assetgen
