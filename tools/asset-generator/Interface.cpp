/*
 * Draws the pictures of the user interface and writes them as PNG files: icons, tutorial symbols,
 * two frame sequences, discs and a card. Small functions paint shapes, mostly on a grid of 128 by
 * 128 units; Render runs them on an enlarged picture and reduces it, and Cut combines two of them
 * so that one punches holes in the other. InterfaceJobs wraps the work in four functions for the
 * caller to run, and nothing is drawn or written until then. File names come from the icon tables
 * and from frame numbers, so renaming an entry renames its file.
 */
#include "Interface.h"

#include "BitmapFont.h"
#include "Figures.h"
#include "ImageFiles.h"
#include "Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Memory grows with the square of this: the 512 x 512 card is drawn at 2048 x 2048, which at 16
// bytes a pixel is 64 MiB.
constexpr int kSupersample = 4;
const Rgba kWhite = MakeRgb(255, 255, 255);

using Draw = std::function<void(Painter&)>;

// Draws in units of `unit` output pixels, four times larger, and reduces: smooth edges.
Image Render(int w, int h, float unit, const Draw& draw) {
    // Starts fully transparent, so whatever the drawing leaves uncovered stays transparent in the
    // file.
    Image big(w * kSupersample, h * kSupersample, {1, 1, 1, 0});
    // unit sets how many output pixels one drawing unit takes, so one 128-unit drawing serves
    // several sizes: with unit 1 it fills 128 pixels, with unit 2 it fills 256. The painter's
    // scale is then 4 or 8.
    Painter p(big, unit * kSupersample);
    draw(p);
    return big.Downsample(kSupersample);
}

// Clears what `draw` covers: holes in glyphs (keyholes, the letters of a label).
Draw Cut(Draw shape, Draw holes) {
    // Captures both functions by value, because the returned one is called after Cut's parameters
    // are gone.
    return [shape, holes](Painter& p) {
        Image& target = p.Target();
        shape(p);
        // The holes go onto an empty mask of the same size and scale, so both drawings share
        // coordinates. Painting them straight onto the target could add colour but not take it
        // away.
        Image mask(target.Width(), target.Height());
        Painter mp(mask, p.Scale());
        holes(mp);
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                // Only the alpha of the mask matters, not its colour. A mask alpha of 1 clears the
                // pixel, 0 leaves it and 0.25 keeps three quarters. This covers the whole target,
                // including anything painted there before shape.
                target.At(x, y).a *= 1.0f - mask.At(x, y).a;
            }
        }
    };
}

// angle is the direction the arrow points in, and the two back corners lie size away from the tip,
// 0.5 radians to either side. With angle kPi and size 26 they end up about 23 units to the right
// of the tip, so the arrow points left.
void ArrowHead(Painter& p, Vec2 tip, float angle, float size, Rgba c) {
    p.FillPolygon({tip,
                   {tip.x - std::cos(angle - 0.5f) * size, tip.y - std::sin(angle - 0.5f) * size},
                   {tip.x - std::cos(angle + 0.5f) * size, tip.y - std::sin(angle + 0.5f) * size}},
                  c);
}

// The closed shackle has two legs that run to y = 62, 4 units into the body, so no gap shows. The
// open one is moved up and to the right and is held by its right leg alone, its left end hanging
// free at y = 40.
void Padlock(Painter& p, bool open) {
    if (open) {
        p.Polyline(ArcPoints({78, 40}, 20, kPi, 2 * kPi, 24), 10, kWhite);
        p.Line({98, 40}, {98, 58}, 10, kWhite);
    } else {
        p.Polyline(ArcPoints({64, 52}, 22, kPi, 2 * kPi, 24), 10, kWhite);
        p.Line({42, 52}, {42, 62}, 10, kWhite);
        p.Line({86, 52}, {86, 62}, 10, kWhite);
    }
    p.FillRoundRect(30, 58, 68, 52, 10, kWhite);
}

// Kept apart from Padlock because Cut needs the hole as a drawing of its own; its coordinates
// match the body that Padlock draws.
void PadlockHole(Painter& p) {
    p.FillCircle({64, 78}, 8, kWhite);
    p.FillPolygon({{60, 80}, {68, 80}, {71, 98}, {57, 98}}, kWhite);
}

void Brush(Painter& p) {
    p.Line({100, 22}, {66, 64}, 12, kWhite);
    p.FillPolygon({{58, 56}, {74, 70}, {66, 78}, {50, 64}}, kWhite);
    p.FillPolygon(BezierPoints({50, 66}, {30, 76}, {30, 100}, {18, 110}, 16), kWhite);
    p.FillPolygon({{50, 66}, {64, 80}, {56, 96}, {36, 108}, {18, 110}, {26, 88}}, kWhite);
}

// on adds rays; otherwise a diagonal bar crosses the bulb out.
void Bulb(Painter& p, bool on) {
    p.StrokeEllipse({64, 54}, 26, 28, 8, kWhite);
    p.FillRect(50, 84, 28, 8, kWhite);
    p.FillRect(54, 96, 20, 8, kWhite);
    DrawTextCentred(p, "UV", 64, 38, 3, kWhite);
    if (on) {
        for (int i = 0; i < 7; ++i) {
            // Centres seven rays in equal slices of the upper half circle. The fourth (i = 3) gets
            // -kPi / 2 and points straight up, and none lies flat. They start 36 units out, clear
            // of the outline, which ends at 30 sideways.
            float a = -kPi + (i + 0.5f) * kPi / 7;
            Vec2 from{64 + std::cos(a) * 36, 54 + std::sin(a) * 38};
            Vec2 to{64 + std::cos(a) * 50, 54 + std::sin(a) * 52};
            p.Line(from, to, 6, kWhite);
        }
    } else {
        p.Line({24, 108}, {104, 20}, 8, kWhite);
    }
}

// Shows its state in the same way as Bulb: rays above the lamp when on, a diagonal bar when off.
void Torch(Painter& p, bool on) {
    p.FillPolygon({{40, 40}, {88, 40}, {76, 64}, {52, 64}}, kWhite);
    p.FillRoundRect(52, 66, 24, 48, 5, kWhite);
    if (on) {
        p.Line({64, 30}, {64, 10}, 6, kWhite);
        p.Line({44, 32}, {30, 16}, 6, kWhite);
        p.Line({84, 32}, {98, 16}, 6, kWhite);
    } else {
        p.Line({24, 112}, {104, 16}, 8, kWhite);
    }
}

void Eye(Painter& p) {
    auto upper = BezierPoints({8, 64}, {36, 24}, {92, 24}, {120, 64}, 24);
    // Runs back from the right corner to the left one, so that appending it to the upper lid gives
    // a single loop instead of a crossing line.
    auto lower = BezierPoints({120, 64}, {92, 104}, {36, 104}, {8, 64}, 24);
    upper.insert(upper.end(), lower.begin(), lower.end());
    p.Polyline(upper, 8, kWhite, true);
    p.FillCircle({64, 64}, 22, kWhite);
}

// Three notes from back to front, each moved by 12 across and 18 down. The filled front one covers
// the parts of the outlines behind it.
void NoteStack(Painter& p) {
    p.StrokeRoundRect(14, 22, 76, 44, 6, 5, kWhite);
    p.StrokeRoundRect(26, 40, 76, 44, 6, 5, kWhite);
    p.FillRoundRect(38, 58, 76, 44, 6, kWhite);
}

// name becomes the file name without its extension, and draw works on the 128-unit grid.
struct IconSpec {
    const char* name;
    Draw draw;
};

// Names have to be unique, since a second entry with the same name would overwrite the first one's
// file. Several entries share a drawing, so changing Padlock or Torch alters more than one icon.
std::vector<IconSpec> Icons() {
    return {
        {"Flip",
         [](Painter& p) {
             p.Polyline(ArcPoints({64, 64}, 40, kPi * 1.1f, kPi * 1.85f, 32), 9, kWhite);
             // The tip lies a little beyond the end of the arc (1.92 against 1.85 kPi), and its
             // angle follows the direction of travel there. The second arc and head are the same
             // with kPi taken off each position, a half turn round the centre.
             ArrowHead(p, {64 + 40 * std::cos(kPi * 1.92f), 64 + 40 * std::sin(kPi * 1.92f)},
                       kPi * 0.45f, 20, kWhite);
             p.Polyline(ArcPoints({64, 64}, 40, kPi * 0.1f, kPi * 0.85f, 32), 9, kWhite);
             ArrowHead(p, {64 + 40 * std::cos(kPi * 0.92f), 64 + 40 * std::sin(kPi * 0.92f)},
                       kPi * 1.45f, 20, kWhite);
         }},
        {"UVOn", [](Painter& p) { Bulb(p, true); }},
        {"UVOff", [](Painter& p) { Bulb(p, false); }},
        {"Info",
         [](Painter& p) {
             p.StrokeEllipse({64, 64}, 50, 50, 8, kWhite);
             p.FillCircle({64, 38}, 7, kWhite);
             p.FillRoundRect(57, 52, 14, 42, 4, kWhite);
         }},
        {"Help",
         [](Painter& p) {
             p.StrokeEllipse({64, 64}, 50, 50, 8, kWhite);
             DrawTextCentred(p, "?", 64, 20, 8, kWhite);
         }},
        {"SortByDate", Cut(
                           [](Painter& p) {
                               p.FillRoundRect(22, 28, 84, 80, 8, kWhite);
                               p.FillRoundRect(38, 16, 10, 22, 4, kWhite);
                               p.FillRoundRect(80, 16, 10, 22, 4, kWhite);
                           },
                           [](Painter& p) {
                               // Cuts four columns at x = 32 to 86 and three rows at y = 50 to 86,
                               // each cell 10 wide, which leaves a margin inside the page drawn
                               // above.
                               for (int r = 0; r < 3; ++r) {
                                   for (int c = 0; c < 4; ++c) {
                                       p.FillRect(32 + c * 18, 50 + r * 18, 10, 10, kWhite);
                                   }
                               }
                           })},
        {"SortByDenomination",
         [](Painter& p) {
             DrawText(p, "$", 10, 2, 7, kWhite);
             // The three bars grow to the right but end on the same line: 78 + 32, 56 + 54 and 30
             // + 80 all give 110.
             p.FillRect(56, 78, 16, 32, kWhite);
             p.FillRect(78, 56, 16, 54, kWhite);
             p.FillRect(100, 30, 16, 80, kWhite);
         }},
        {"SortByFamily", NoteStack},
        {"AR",
         [](Painter& p) {
             // Each entry is a corner with the signs that point inwards from it. For (114, 14, -1,
             // 1) the bracket runs from (114, 40) through the corner to (88, 14).
             for (auto [cx, cy, dx, dy] :
                  {std::array{14, 14, 1, 1}, std::array{114, 14, -1, 1}, std::array{14, 114, 1, -1},
                   std::array{114, 114, -1, -1}}) {
                 p.Polyline({{static_cast<float>(cx), cy + dy * 26.0f},
                             {static_cast<float>(cx), static_cast<float>(cy)},
                             {cx + dx * 26.0f, static_cast<float>(cy)}},
                            8, kWhite);
             }
             // A hexagon whose centre is joined to three of its corners looks like a cube seen
             // from above.
             std::vector<Vec2> hex = {{64, 34}, {90, 49}, {90, 79}, {64, 94}, {38, 79}, {38, 49}};
             p.Polyline(hex, 6, kWhite, true);
             p.Polyline({{38, 49}, {64, 64}, {90, 49}}, 6, kWhite);
             p.Line({64, 64}, {64, 94}, 6, kWhite);
         }},
        {"TorchOn", [](Painter& p) { Torch(p, true); }},
        {"TorchOff", [](Painter& p) { Torch(p, false); }},
        {"ArtMode", Brush},
        {"SecurityMode", Cut([](Painter& p) { Padlock(p, false); }, PadlockHole)},
        {"Padlock", Cut([](Painter& p) { Padlock(p, false); }, PadlockHole)},
        {"PadlockOpen", Cut([](Painter& p) { Padlock(p, true); }, PadlockHole)},
        {"Art", Cut(
                    [](Painter& p) {
                        // The palette itself; the second function cuts four round paint wells and
                        // a larger oval hole out of it.
                        p.FillEllipse({64, 64}, 54, 44, kWhite, -0.2f);
                    },
                    [](Painter& p) {
                        p.FillCircle({40, 48}, 8, kWhite);
                        p.FillCircle({64, 38}, 8, kWhite);
                        p.FillCircle({88, 46}, 8, kWhite);
                        p.FillCircle({92, 72}, 8, kWhite);
                        p.FillEllipse({50, 82}, 13, 10, kWhite);
                    })},
        {"Back",
         [](Painter& p) {
             p.Polyline({{80, 22}, {38, 64}, {80, 106}}, 13, kWhite);
         }},
        {"Menu",
         [](Painter& p) {
             for (int i = 0; i < 3; ++i) {
                 p.FillRoundRect(18, 28 + i * 30.0f, 92, 12, 6, kWhite);
             }
         }},
        {"Close",
         [](Painter& p) {
             p.Line({28, 28}, {100, 100}, 13, kWhite);
             p.Line({100, 28}, {28, 100}, 13, kWhite);
         }},
        {"Warning",
         [](Painter& p) {
             p.Polyline({{64, 14}, {116, 108}, {12, 108}}, 9, kWhite, true);
             p.FillRoundRect(58, 44, 12, 38, 5, kWhite);
             p.FillCircle({64, 94}, 7, kWhite);
         }},
    };
}

// Uses the same 128-unit grid as Icons, which lets both lists share drawings, but is rendered with
// unit 2 into 256 pixels.
std::vector<IconSpec> TutorialIcons() {
    return {
        {"Candado", Cut([](Painter& p) { Padlock(p, false); }, PadlockHole)},
        {"Pincel", Brush},
        {"Ojo", Cut(Eye,
                    [](Painter& p) {
                        // Opens the middle of the solid iris that Eye paints, turning it into a
                        // ring 13 units wide.
                        p.FillCircle({64, 64}, 9, kWhite);
                    })},
        {"FamiliasAnteriores",
         [](Painter& p) {
             NoteStack(p);
             // A nearly closed arc with an arrow head continuing it, placed at the lower left over
             // the stack.
             p.Polyline(ArcPoints({30, 96}, 16, kPi * 0.2f, kPi * 1.6f, 24), 6, kWhite);
             ArrowHead(p, {30 + 16 * std::cos(kPi * 1.65f), 96 + 16 * std::sin(kPi * 1.65f)},
                       kPi * 0.15f, 12, kWhite);
         }},
    };
}

Image SwipeHintFrame(int i, int count) {
    // Runs from 0 in the first frame to 1 in the last, so count must be at least 2.
    float t = static_cast<float>(i) / (count - 1);
    // Fast at first and slow at the end: halfway through, at t = 0.5, the value is already 0.875,
    // which puts x at 77.5 on its way from 200 to 60.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    // Fades in from 0.2 to full during the first fifth and back to 0.2 in the last fifth, which
    // softens the jump when the sequence repeats.
    float alpha = std::min({1.0f, t * 4 + 0.2f, (1 - t) * 4 + 0.2f});
    return Render(256, 128, 1, [&](Painter& p) {
        Rgba c = WithAlpha(kWhite, alpha);
        float x = 200 - 140 * eased;
        // The trail follows 80 units behind the ring but stops at 236, so it does not run out of
        // the 256-wide picture at the start.
        p.Line({x, 64}, {std::min(236.0f, x + 80), 64}, 6, WithAlpha(kWhite, alpha * 0.45f));
        ArrowHead(p, {x - 30, 64}, kPi, 26, c);
        p.StrokeEllipse({x + 8, 64}, 18, 18, 6, c);
        p.FillCircle({x + 8, 64}, 8, c);
    });
}

Image FrameDrawing(int i, int count) {
    // With 10 frames the first shows a tenth of the outline's points and the last shows them all.
    float part = static_cast<float>(i + 1) / count;
    return Render(256, 256, 1, [&](Painter& p) {
        std::vector<Vec2> outline = RoundRectPoints(12, 12, 232, 232, 24);
        // At least two points, since one point gives no line to draw.
        size_t n = std::max<size_t>(2, static_cast<size_t>(outline.size() * part));
        std::vector<Vec2> drawn(outline.begin(), outline.begin() + std::min(n, outline.size()));
        if (i == count - 1) {
            // The outline does not repeat its first point, so the finished frame adds it to close
            // the gap.
            drawn.push_back(outline.front());
        }
        Rgba gold = MakeRgb(255, 215, 90);
        p.Polyline(drawn, 8, gold);
        if (i == count - 1) {
            for (Vec2 c : {Vec2{12, 12}, Vec2{244, 12}, Vec2{12, 244}, Vec2{244, 244}}) {
                p.FillCircle(c, 10, gold);
            }
        }
    });
}

Image PreviousFamiliesCard() {
    return Render(512, 512, 1, [](Painter& p) {
        p.FillRoundRect(16, 16, 480, 480, 40, MakeRgb(34, 44, 68));
        p.StrokeRoundRect(28, 28, 456, 456, 30, 3, MakeRgb(200, 190, 150));
        const Rgba olds[] = {MakeRgb(150, 120, 80), MakeRgb(100, 120, 90), MakeRgb(90, 110, 150)};
        // Fans out three notes, each turned 0.18 radians further and set 26 to the right and 16
        // higher than the one before: centres (230, 200), (256, 184) and (282, 168). Later notes
        // cover earlier ones.
        for (int i = 0; i < 3; ++i) {
            float a = -0.25f + i * 0.18f;
            Vec2 c{256.0f + (i - 1) * 26, 200.0f - i * 16};
            std::vector<Vec2> rect;
            // The corners go round the rectangle in order before being rotated about c; listed in
            // another order, the polygon would cross itself.
            for (auto [dx, dy] : {std::pair{-150.0f, -70.0f}, std::pair{150.0f, -70.0f},
                                  std::pair{150.0f, 70.0f}, std::pair{-150.0f, 70.0f}}) {
                rect.push_back({c.x + dx * std::cos(a) - dy * std::sin(a),
                                c.y + dx * std::sin(a) + dy * std::cos(a)});
            }
            p.FillPolygon(rect, olds[i]);
            p.Polyline(rect, 3, MakeRgb(240, 230, 200, 0.8f), true);
            DrawRosette(p, c, 40, 7, 2, 1.2f, MakeRgb(240, 230, 200, 0.6f));
        }
        DrawTextCentred(p, "FAMILIAS", 256, 330, 7, kWhite);
        DrawTextCentred(p, "ANTERIORES", 256, 400, 7, kWhite);
    });
}

// A seed of 0 selects a plain filled disc, so 0 cannot be used for a noise pattern. Other seeds
// scatter 6 dots per pixel of size, which is 1536 dots for 256.
Image Disc(int size, unsigned noiseSeed) {
    return Render(size, size, 1, [&](Painter& p) {
        float c = size / 2.0f;
        if (noiseSeed == 0) {
            p.FillCircle({c, c}, c - 2, kWhite);
            return;
        }
        Rng rng(noiseSeed);
        for (int i = 0; i < size * 6; ++i) {
            float a = rng.Range(0, 2 * kPi);
            // The square root spreads the dots evenly over the area: a quarter of them fall within
            // half the radius, which holds a quarter of the disc. Without it they would crowd at
            // the centre. The margin of 4 leaves room for dots of radius up to 3.
            float d = std::sqrt(rng.Uniform()) * (c - 4);
            p.FillCircle({c + std::cos(a) * d, c + std::sin(a) * d}, rng.Range(1, 3),
                         WithAlpha(kWhite, rng.Range(0.3f, 1.0f)));
        }
    });
}

} // namespace

// Each job captures its own copy of the resources path, so the jobs may run after out is gone. An
// exception from WritePng leaves the job at once, and its remaining files are not written.
std::vector<std::function<void()>> InterfaceJobs(const OutputDirs& out) {
    const auto res = out.resources;
    std::vector<std::function<void()>> jobs;
    jobs.push_back([res] {
        for (const IconSpec& icon : Icons()) {
            WritePng(res / "Icons" / (std::string(icon.name) + ".png"),
                     Render(128, 128, 1, icon.draw));
        }
        WritePng(res / "Icons/FocusSquare.png", Render(256, 256, 1, [](Painter& p) {
                     // Uses the inward signs of the AR icon again, here with arms 60 long on a
                     // 256-unit grid.
                     for (auto [cx, cy, dx, dy] :
                          {std::array{8, 8, 1, 1}, std::array{248, 8, -1, 1},
                           std::array{8, 248, 1, -1}, std::array{248, 248, -1, -1}}) {
                         p.Polyline({{static_cast<float>(cx), cy + dy * 60.0f},
                                     {static_cast<float>(cx), static_cast<float>(cy)},
                                     {cx + dx * 60.0f, static_cast<float>(cy)}},
                                    6, kWhite);
                     }
                 }));
    });
    jobs.push_back([res] {
        for (const IconSpec& icon : TutorialIcons()) {
            WritePng(res / "Tutorial" / (std::string(icon.name) + ".png"),
                     Render(256, 256, 2, icon.draw));
        }
        // The same function makes both kinds of disc: 0 asks for the plain one, 7 is the noise
        // seed.
        WritePng(res / "Tutorial/PlainCircle.png", Disc(256, 0));
        WritePng(res / "Tutorial/NoiseCircle.png", Disc(256, 7));
        WritePng(res / "UI/Circle.png", Disc(64, 0));
    });
    jobs.push_back([res] {
        const int swipeFrames = 12;
        for (int i = 0; i < swipeFrames; ++i) {
            char name[32];
            // Two digits with a leading zero keep the frames in order when the files are sorted by
            // name.
            std::snprintf(name, sizeof name, "Swipe_%02d.png", i);
            WritePng(res / "Frames/SwipeHint" / name, SwipeHintFrame(i, swipeFrames));
        }
        const int marcoFrames = 10;
        for (int i = 0; i < marcoFrames; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Marco_%02d.png", i);
            // The loop limit is also passed as count, because the last frame is drawn differently;
            // the two must stay equal.
            WritePng(res / "Frames/Marco" / name, FrameDrawing(i, marcoFrames));
        }
    });
    jobs.push_back([res] {
        WritePng(res / "Materials/General/BotonFamPasadas1.png", PreviousFamiliesCard());
    });
    return jobs;
}

} // namespace assetgen
