/*
 * Draws the interface icons and tutorial symbols in white on a 128 by 128 grid. IconGlyphs and
 * TutorialGlyphs pair names with drawing functions, and RenderGlyph scales the grid to the wanted
 * size and runs one of them on a new canvas. Order matters inside a drawing: Cut erases everything
 * painted so far within its path, so holes follow the shape they pierce, and details that overlap
 * a hole follow the cut. Shapes used by several icons, such as Padlock and NoteStack, are
 * functions of their own.
 */
#include "interface/Glyphs.h"

#include "draw/Text.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {

void White(cairo_t* cr) {
    Fill(cr, kWhite);
}

void Line(cairo_t* cr, Vec2 a, Vec2 b, double width) {
    MoveTo(cr, a);
    LineTo(cr, b);
    Stroke(cr, kWhite, width);
}

// Clears what the path covers: holes in glyphs (keyholes, gaps).
void Cut(cairo_t* cr) {
    Saved(cr, [&] {
        // CLEAR removes colour and alpha, so the hole is transparent. Saved puts the old operator
        // back; otherwise the shapes that follow would erase too.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
    });
}

void ArrowHead(cairo_t* cr, Vec2 tip, double angle, double size) {
    // The back corners lie `size` behind the tip, 0.5 radians (about 29 degrees) to each side, so
    // `angle` is the direction the arrow points.
    PolygonPath(cr,
                {tip, Polar(tip, size, angle + kPi - 0.5), Polar(tip, size, angle + kPi + 0.5)});
    White(cr);
}

void Padlock(cairo_t* cr, bool open) {
    cairo_new_sub_path(cr);
    if (open) {
        // With y down, an arc from kPi to 2 * kPi passes over the top. The right leg goes on to
        // 60, past the body's top at 58, while the left one stops at 50 and leaves the lock open.
        cairo_arc(cr, 84, 44, 20, kPi, 2 * kPi);
        LineTo(cr, {104, 60});
        MoveTo(cr, {64, 44});
        LineTo(cr, {64, 50});
    } else {
        cairo_arc(cr, 64, 54, 22, kPi, 2 * kPi);
        MoveTo(cr, {42, 54});
        // Both legs end at 64, inside the body, which is painted over their ends.
        LineTo(cr, {42, 64});
        MoveTo(cr, {86, 54});
        LineTo(cr, {86, 64});
    }
    Stroke(cr, kWhite, 10);
    RoundRectPath(cr, {28, 58, 72, 54}, 10);
    White(cr);
    CirclePath(cr, {64, 80}, 8);
    // The corners run clockwise like the circle, so under cairo's default winding rule the overlap
    // counts as filled and both make one keyhole. In the opposite order the overlap would stay
    // white.
    PolygonPath(cr, {{60, 82}, {68, 82}, {71, 100}, {57, 100}});
    Cut(cr);
}

void Brush(cairo_t* cr) {
    Line(cr, {104, 20}, {70, 62}, 12);
    PolygonPath(cr, {{60, 54}, {78, 70}, {68, 80}, {50, 64}});
    White(cr);
    // The tip starts 2 units below the collar's edge, which leaves a thin gap between the two.
    MoveTo(cr, {50, 66});
    CurveTo(cr, {40, 70}, {34, 80}, {32, 92});
    CurveTo(cr, {30, 102}, {24, 108}, {16, 112});
    CurveTo(cr, {36, 114}, {56, 104}, {66, 82});
    cairo_close_path(cr);
    White(cr);
}

void Bulb(cairo_t* cr, bool on) {
    MoveTo(cr, {50, 80});
    CurveTo(cr, {50, 70}, {36, 64}, {36, 50});
    CurveTo(cr, {36, 34}, {49, 24}, {64, 24});
    CurveTo(cr, {79, 24}, {92, 34}, {92, 50});
    CurveTo(cr, {92, 64}, {78, 70}, {78, 80});
    cairo_close_path(cr);
    // The glass is only outlined, so that the white letters inside it can be read.
    Stroke(cr, kWhite, 8);
    RoundRectPath(cr, {50, 86, 28, 8}, 3);
    RoundRectPath(cr, {54, 98, 20, 8}, 3);
    White(cr);
    TextPathCentred(cr, "UV", {Typeface::SansBold, 22, 0}, {64, 51});
    White(cr);
    if (on) {
        for (int i = 0; i < 7; ++i) {
            // Seven rays share the upper half turn, each in the middle of its seventh: from about
            // -167 to -13 degrees, with the fourth straight up.
            double a = -kPi + (i + 0.5) * kPi / 7;
            Line(cr, Polar({64, 50}, 40, a), Polar({64, 50}, 54, a), 6);
        }
    } else {
        Line(cr, {20, 110}, {108, 18}, 14);
        MoveTo(cr, {20, 110});
        LineTo(cr, {108, 18});
        Saved(cr, [&] {
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_set_line_width(cr, 4);
            cairo_translate(cr, 6, 6);
            MoveTo(cr, {20, 110});
            LineTo(cr, {108, 18});
            cairo_stroke(cr);
        });
        cairo_new_path(cr);
    }
}

void Torch(cairo_t* cr, bool on) {
    // The head ends at y 64 and the handle starts at 66; the gap keeps the two white parts
    // distinct.
    PolygonPath(cr, {{38, 40}, {90, 40}, {78, 64}, {50, 64}});
    White(cr);
    RoundRectPath(cr, {50, 66, 28, 48}, 6);
    White(cr);
    CirclePath(cr, {64, 80}, 4);
    Cut(cr);
    // Both states share the torch; on adds three rays above it, off a bar across it.
    if (on) {
        Line(cr, {64, 30}, {64, 10}, 6);
        Line(cr, {44, 32}, {30, 16}, 6);
        Line(cr, {84, 32}, {98, 16}, 6);
    } else {
        Line(cr, {22, 112}, {106, 18}, 9);
    }
}

void EyeShape(cairo_t* cr) {
    MoveTo(cr, {8, 64});
    // The two lids mirror each other about y = 64, with handles at 22 and 106.
    CurveTo(cr, {36, 22}, {92, 22}, {120, 64});
    CurveTo(cr, {92, 106}, {36, 106}, {8, 64});
    cairo_close_path(cr);
    Stroke(cr, kWhite, 8);
    CirclePath(cr, {64, 64}, 24);
    White(cr);
    CirclePath(cr, {64, 64}, 10);
    Cut(cr);
    // The glint lies across the edge of the pupil, so it must be painted after the cut, which
    // would otherwise take a piece out of it.
    CirclePath(cr, {72, 56}, 5);
    White(cr);
}

void NoteStack(cairo_t* cr) {
    // Each note lies 12 right and 18 down from the one behind. The back two are outlines, and the
    // filled front one covers their lines where they overlap.
    RoundRectPath(cr, {14, 22, 76, 44}, 6);
    Stroke(cr, kWhite, 5);
    RoundRectPath(cr, {26, 40, 76, 44}, 6);
    Stroke(cr, kWhite, 5);
    RoundRectPath(cr, {38, 58, 78, 46}, 6);
    White(cr);
    CirclePath(cr, {77, 81}, 10);
    // The hole also clears the middle note's lower edge, which runs behind it at y 84.
    Cut(cr);
}

void Corners(cairo_t* cr, double inset, double arm, double size, double width) {
    // Each entry is a corner and the signs that point inward from it. With inset 14, arm 26 and
    // size 128, the top right bracket runs from (114, 40) to (114, 14) to (88, 14).
    for (auto [cx, cy, dx, dy] :
         {std::array{inset, inset, 1.0, 1.0}, std::array{size - inset, inset, -1.0, 1.0},
          std::array{inset, size - inset, 1.0, -1.0},
          std::array{size - inset, size - inset, -1.0, -1.0}}) {
        // One polyline for both arms gives a proper join at the corner, which two separate lines
        // would lack.
        PolylinePath(cr, {{cx, cy + dy * arm}, {cx, cy}, {cx + dx * arm, cy}});
        Stroke(cr, kWhite, width);
    }
}

} // namespace

Canvas RenderGlyph(const Glyph& glyph, int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    // Line widths scale with the shapes: at size 64 the factor is 0.5 and a stroke of 8 covers 4
    // pixels.
    cairo_scale(cr, size / 128.0, size / 128.0);
    glyph(cr);
    return canvas;
}

std::vector<NamedGlyph> IconGlyphs() {
    return {
        {"Flip",
         [](cairo_t* cr) {
             cairo_new_sub_path(cr);
             // The arc stops at 1.82 * kPi, short of the arrow's tip at 1.95 * kPi, so its blunt
             // end is hidden under the head.
             cairo_arc(cr, 64, 64, 40, kPi * 1.1, kPi * 1.82);
             Stroke(cr, kWhite, 9);
             ArrowHead(cr, Polar({64, 64}, 40, kPi * 1.95), kPi * 0.45 + kPi * 0.05, 22);
             cairo_new_sub_path(cr);
             // The same arc and arrow half a turn further on; the first arrow points straight
             // down, this one straight up.
             cairo_arc(cr, 64, 64, 40, kPi * 0.1, kPi * 0.82);
             Stroke(cr, kWhite, 9);
             ArrowHead(cr, Polar({64, 64}, 40, kPi * 0.95), kPi * 1.5, 22);
         }},
        {"UVOn", [](cairo_t* cr) { Bulb(cr, true); }},
        {"UVOff", [](cairo_t* cr) { Bulb(cr, false); }},
        {"Info",
         [](cairo_t* cr) {
             CirclePath(cr, {64, 64}, 50);
             Stroke(cr, kWhite, 8);
             CirclePath(cr, {64, 38}, 7);
             White(cr);
             RoundRectPath(cr, {57, 52, 14, 42}, 4);
             White(cr);
         }},
        {"Help",
         [](cairo_t* cr) {
             CirclePath(cr, {64, 64}, 50);
             Stroke(cr, kWhite, 8);
             TextPathCentred(cr, "?", {Typeface::SansBold, 70, 0}, {64, 66});
             White(cr);
         }},
        {"SortByDate",
         [](cairo_t* cr) {
             RoundRectPath(cr, {22, 28, 84, 80}, 8);
             White(cr);
             // The rings start at 16 and the body at 28, so 12 units of each stand out above it.
             RoundRectPath(cr, {38, 16, 10, 22}, 4);
             RoundRectPath(cr, {80, 16, 10, 22}, 4);
             White(cr);
             for (int r = 0; r < 3; ++r) {
                 for (int c = 0; c < 4; ++c) {
                     // The squares are 10 wide and 18 apart, so they do not touch and one cut can
                     // clear all twelve. 32.0 and 50.0 make the sums double, as the braces do not
                     // accept an int variable there.
                     RectPath(cr, {32.0 + c * 18, 50.0 + r * 18, 10, 10});
                 }
             }
             Cut(cr);
         }},
        {"SortByDenomination",
         [](cairo_t* cr) {
             TextPath(cr, "$", {Typeface::SansBold, 72, 0}, {8, 86});
             White(cr);
             // The bars stand on one base line: y plus height is 110 for each, so both must change
             // together.
             RoundRectPath(cr, {56, 78, 16, 32}, 3);
             RoundRectPath(cr, {78, 56, 16, 54}, 3);
             RoundRectPath(cr, {100, 30, 16, 80}, 3);
             White(cr);
         }},
        {"SortByFamily", NoteStack},
        {"AR",
         [](cairo_t* cr) {
             Corners(cr, 14, 26, 128, 8);
             // A hexagon becomes a cube through the three edges that meet at its centre, (64, 64).
             PolygonPath(cr, {{64, 34}, {90, 49}, {90, 79}, {64, 94}, {38, 79}, {38, 49}});
             Stroke(cr, kWhite, 6);
             PolylinePath(cr, {{38, 49}, {64, 64}, {90, 49}});
             Stroke(cr, kWhite, 6);
             Line(cr, {64, 64}, {64, 94}, 6);
         }},
        {"TorchOn", [](cairo_t* cr) { Torch(cr, true); }},
        {"TorchOff", [](cairo_t* cr) { Torch(cr, false); }},
        {"ArtMode", Brush},
        {"SecurityMode", [](cairo_t* cr) { Padlock(cr, false); }},
        {"Padlock", [](cairo_t* cr) { Padlock(cr, false); }},
        {"PadlockOpen", [](cairo_t* cr) { Padlock(cr, true); }},
        {"Art",
         [](cairo_t* cr) {
             MoveTo(cr, {64, 14});
             CurveTo(cr, {100, 14}, {120, 40}, {118, 64});
             CurveTo(cr, {116, 86}, {96, 88}, {88, 84});
             CurveTo(cr, {78, 80}, {70, 90}, {76, 100});
             CurveTo(cr, {82, 110}, {72, 116}, {62, 116});
             CurveTo(cr, {30, 116}, {10, 92}, {10, 64});
             CurveTo(cr, {10, 36}, {32, 14}, {64, 14});
             cairo_close_path(cr);
             White(cr);
             // The paint wells are gathered into one path and cut after the palette has been
             // filled.
             CirclePath(cr, {40, 44}, 9);
             CirclePath(cr, {66, 34}, 9);
             CirclePath(cr, {92, 46}, 9);
             CirclePath(cr, {36, 74}, 9);
             Cut(cr);
         }},
        {"Back",
         [](cairo_t* cr) {
             // A single polyline joins the two arms at the point of the chevron.
             PolylinePath(cr, {{82, 20}, {38, 64}, {82, 108}});
             Stroke(cr, kWhite, 13);
         }},
        {"Menu",
         [](cairo_t* cr) {
             for (int i = 0; i < 3; ++i) {
                 // Bars of 12 every 30 units span 28 to 100, which centres them on 64.
                 RoundRectPath(cr, {18, 28 + i * 30.0, 92, 12}, 6);
             }
             White(cr);
         }},
        {"Close",
         [](cairo_t* cr) {
             Line(cr, {28, 28}, {100, 100}, 13);
             Line(cr, {100, 28}, {28, 100}, 13);
         }},
        {"Warning",
         [](cairo_t* cr) {
             // The triangle is an outline, which leaves room for the white mark inside.
             PolygonPath(cr, {{64, 14}, {118, 110}, {10, 110}});
             Stroke(cr, kWhite, 9);
             RoundRectPath(cr, {58, 44, 12, 38}, 5);
             White(cr);
             CirclePath(cr, {64, 96}, 7);
             White(cr);
         }},
        {"FocusSquare", [](cairo_t* cr) { Corners(cr, 4, 30, 128, 3); }},
    };
}

std::vector<NamedGlyph> TutorialGlyphs() {
    return {
        {"Candado", [](cairo_t* cr) { Padlock(cr, false); }},
        {"Pincel", Brush},
        {"Ojo", EyeShape},
        {"FamiliasAnteriores",
         [](cairo_t* cr) {
             NoteStack(cr);
             cairo_new_sub_path(cr);
             // The arc runs clockwise through the bottom, left and top, and the arrowhead
             // continues it towards the notes.
             cairo_arc(cr, 30, 98, 16, kPi * 0.2, kPi * 1.6);
             Stroke(cr, kWhite, 6);
             ArrowHead(cr, Polar({30, 98}, 16, kPi * 1.68), kPi * 0.15, 13);
         }},
    };
}

} // namespace assetgen
