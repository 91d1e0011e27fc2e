/*
 * Draws security features into rectangular regions, in the colours of a NoteStyle. DrawFeature
 * picks the drawing by the element's type and passes on the note's value, its bill id or the
 * animation phase, as that drawing needs. The moving parts derive their position from the phase
 * alone and keep no state between frames, so frames can be drawn in any order. Serial digits and
 * fibres come from generators seeded by names or ids, which makes them repeat from run to run.
 * Later strokes cover earlier ones, so the order of drawing inside each function matters.
 */
#include "notes/Features.h"

#include "draw/Figures.h"
#include "draw/Guilloche.h"
#include "draw/Rng.h"
#include "draw/Text.h"
#include "notes/Numerals.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

std::string Value(int denomination) {
    return std::to_string(denomination);
}

// Draws a metallic band over the middle 60 % of the region, with alternating numerals and diamonds
// that move down as the phase grows.
void DynamicThread(cairo_t* cr, Region r, const NoteStyle& s, int denomination, double phase) {
    const double bandW = r.w * 0.6;
    const Region band{r.x + (r.w - bandW) / 2, r.y, bandW, r.h};
    // The symbols start above the band and run past its end; the clip cuts them to the band.
    Saved(cr, [&] {
        RectPath(cr, band);
        cairo_clip(cr);
        cairo_pattern_t* metal = cairo_pattern_create_linear(band.x, 0, band.x + band.w, 0);
        const Colour lightMetal = Mix(s.accent, kWhite, 0.55),
                     darkMetal = Mix(s.accent, s.ink, 0.35);
        cairo_pattern_add_color_stop_rgb(metal, 0, darkMetal.r, darkMetal.g, darkMetal.b);
        cairo_pattern_add_color_stop_rgb(metal, 0.45, lightMetal.r, lightMetal.g, lightMetal.b);
        cairo_pattern_add_color_stop_rgb(metal, 1, darkMetal.r, darkMetal.g, darkMetal.b);
        cairo_set_source(cr, metal);
        cairo_paint(cr);
        // This gives up the function's own reference; cairo keeps the pattern alive while it is
        // the current source.
        cairo_pattern_destroy(metal);
        // Symbols travel along the thread as the note moves: numerals and diamonds.
        const double step = bandW * 1.1;
        TextStyle digits{Typeface::SansBold, bandW * 0.42, 0};
        digits = Fitted(cr, Value(denomination), digits, bandW * 0.8);
        int k = 0;
        // One full phase moves the symbols two steps, a numeral plus a diamond, so phase 1 would
        // look like phase 0 and the animation loops without a jump. With a step of 55, phase 0.5
        // starts the row 55 above the band instead of 110.
        for (double y = band.y - step * 2 + phase * step * 2; y < band.y + band.h + step;
             y += step, ++k) {
            if (k % 2 == 0) {
                TextPathCentred(cr, Value(denomination), digits, {band.x + bandW / 2, y});
                Fill(cr, WithAlpha(s.ink, 0.85));
            } else {
                const Vec2 c{band.x + bandW / 2, y};
                PolygonPath(cr, {{c.x, c.y - bandW * 0.3},
                                 {c.x + bandW * 0.3, c.y},
                                 {c.x, c.y + bandW * 0.3},
                                 {c.x - bandW * 0.3, c.y}});
                FillStroke(cr, WithAlpha(kWhite, 0.85), s.ink, 0.4);
            }
        }
        // Windows of the woven thread.
        for (double y = band.y + 30; y < band.y + band.h; y += 44) {
            // The phase plays no part here: the windows stay put while the symbols pass beneath
            // them.
            RectPath(cr, {band.x, y, bandW, 6});
            Fill(cr, WithAlpha(s.paper, 0.85));
        }
    });
    // The outline is drawn outside the clipped block, which would have cut off the outer half of
    // the line.
    RectPath(cr, band);
    Stroke(cr, s.ink, 0.5);
}

// Builds the mark from the ground up: a pale oval, a bust clipped to that oval, the value near the
// foot of the region and fine rings around the edge.
void Watermark(cairo_t* cr, Region r, const NoteStyle& s, int denomination) {
    // Paper tones only, no ink: the watermark is light and shade in the paper itself.
    FigureInks ghost{Mix(s.paper, s.tintA, 0.45), Mix(s.paper, kWhite, 0.5),
                     Mix(s.paper, s.tintA, 0.25), 1.3, 0.8};
    EllipsePath(cr, r.At(0.5, 0.45), r.w * 0.46, r.h * 0.43);
    Fill(cr, WithAlpha(Mix(s.paper, kWhite, 0.5), 0.9));
    Saved(cr, [&] {
        EllipsePath(cr, r.At(0.5, 0.45), r.w * 0.46, r.h * 0.43);
        cairo_clip(cr);
        BustStyle bust;
        DrawBust(cr, r.At(0.5, 0.86), r.h * 0.64, bust, ghost);
    });
    TextStyle num{Typeface::SerifBold, r.w * 0.3, 0};
    num = Fitted(cr, Value(denomination), num, r.w * 0.6);
    TextPathCentred(cr, Value(denomination), num, r.At(0.5, 0.93));
    Fill(cr, WithAlpha(Mix(s.paper, s.tintA, 0.4), 0.9));
    WavyRings(cr, r.At(0.5, 0.45), r.w * 0.47, r.w * 0.5, 2, 30, 0.6, 0.25, WithAlpha(s.line, 0.5));
}

void Relief(cairo_t* cr, Region r, const NoteStyle& s, int denomination) {
    // The tactile bars take the left 30 % of the region and the ruled panel starts at 32 %, so the
    // two do not overlap.
    const Region marks = r.Sub(0, 0, 0.3, 1);
    DrawTactileMarks(cr, marks, s, denomination);
    // Raised diagonal lines in heavy ink, each with its highlight.
    Saved(cr, [&] {
        RoundRectPath(cr, r.Sub(0.32, 0.08, 0.98, 0.92), 4);
        cairo_clip(cr);
        // The lines lean right by 0.6 of the height and continue beyond the panel's right edge;
        // the clip trims them to the rounded panel.
        for (double x = r.x + r.w * 0.2; x < r.x + r.w + r.h; x += 4.2) {
            MoveTo(cr, {x, r.y + r.h});
            LineTo(cr, {x + r.h * 0.6, r.y});
            Stroke(cr, WithAlpha(s.ink, 0.85), 1.7);
            MoveTo(cr, {x + 1.2, r.y + r.h});
            LineTo(cr, {x + 1.2 + r.h * 0.6, r.y});
            Stroke(cr, WithAlpha(kWhite, 0.55), 0.45);
        }
        TextStyle words{Typeface::SerifBold, r.h * 0.34, 0.05};
        words = Fitted(cr, "MUESTRA", words, r.w * 0.55);
        TextPathCentred(cr, "MUESTRA", words, r.At(0.65, 0.5));
        SetColour(cr, s.paper);
        // Filling with preserve keeps the letter shapes as the current path, so the next stroke
        // outlines the same letters.
        cairo_fill_preserve(cr);
        Stroke(cr, s.ink, 0.6);
    });
}

// Draws a rounded pane with a rosette, a star and the value in it; the phase moves just the gloss,
// which is drawn last so that it passes over the print.
void Window(cairo_t* cr, Region r, const NoteStyle& s, int denomination, double phase) {
    const Region in = r.Inset(4);
    const double radius = in.w * 0.45;
    // Clear polymer: the paper behind shows through, cool and bright.
    RoundRectPath(cr, in, radius);
    Fill(cr, Rgb(236, 246, 250, 0.96));
    Saved(cr, [&] {
        RoundRectPath(cr, in, radius);
        cairo_clip(cr);
        // Printed inside the window: a fine star rosette and the value.
        RosetteStyle rs;
        rs.outer = in.w * 0.36;
        rs.inner = in.w * 0.12;
        rs.lobes = 5;
        rs.copies = 14;
        rs.width = 0.35;
        rs.ink = WithAlpha(s.ink, 0.75);
        Rosette(cr, in.At(0.5, 0.4), rs);
        StarPath(cr, in.At(0.5, 0.4), in.w * 0.14, in.w * 0.06);
        FillStroke(cr, WithAlpha(s.accent, 0.8), s.ink, 0.5);
        TextStyle num{Typeface::SerifBold, in.w * 0.4, 0};
        num = Fitted(cr, Value(denomination), num, in.w * 0.7);
        TextPathCentred(cr, Value(denomination), num, in.At(0.5, 0.78));
        SetColour(cr, WithAlpha(s.ink, 0.7));
        cairo_fill_preserve(cr);
        Stroke(cr, s.ink, 0.4);
        // The gloss that sweeps over the clear polymer.
        const double gx = in.x - in.w + phase * in.w * 3;
        for (int i = 0; i < 3; ++i) {
            MoveTo(cr, {gx + i * 8, in.y + in.h});
            LineTo(cr, {gx + i * 8 + in.h * 0.5, in.y});
            Stroke(cr, WithAlpha(kWhite, 0.85), 4.0 - i);
        }
    });
    RoundRectPath(cr, in, radius);
    Stroke(cr, s.ink, 1.4);
    // A negative inset grows the pane, and the radius grows by the same 2.5, so the gap between
    // the two outlines stays even round the corners.
    RoundRectPath(cr, in.Inset(-2.5), radius + 2.5);
    Stroke(cr, WithAlpha(s.ink, 0.6), 0.4);
}

void Serials(cairo_t* cr, Region r, const NoteStyle& s, int idBill) {
    const std::string serial = SerialNumber(idBill);
    const Colour red = Rgb(190, 28, 30);
    TextStyle flat{Typeface::SansBold, r.h * 0.34, 0.05};
    flat = Fitted(cr, serial, flat, r.w * 0.9);
    TextPath(cr, serial, flat, r.At(0.05, 0.42));
    Fill(cr, red);
    // The second serial grows character by character.
    double x = r.x + r.w * 0.05;
    for (size_t i = 0; i < serial.size(); ++i) {
        // For the ten characters of a serial the size rises from 0.16 to 0.412 of the region's
        // height, all on one baseline.
        TextStyle grow{Typeface::SansBold, r.h * (0.16 + 0.028 * i), 0};
        std::string ch = serial.substr(i, 1);
        TextPath(cr, ch, grow, {x, r.y + r.h * 0.9});
        Fill(cr, s.ink);
        // The step uses the measured width of the character just drawn, because each one has its
        // own size.
        x += TextWidth(cr, ch, grow) + r.h * 0.02;
    }
}

void Microprint(cairo_t* cr, Region r, const NoteStyle& s, int denomination) {
    Saved(cr, [&] {
        RectPath(cr, r.Inset(1));
        cairo_clip(cr);
        TextStyle micro{Typeface::SansNarrow, 3.0, 0.04};
        const std::string unit = "MUESTRA " + Value(denomination) + " " + s.words + " · ";
        int row = 0;
        for (double y = r.y + 4; y < r.y + r.h + 3; y += 3.6, ++row) {
            // Rows shift left by 0, 13, 26 and 39 in turn so that the words do not line up in
            // columns. The text is requested 60 wider than the region, which leaves enough for the
            // largest shift.
            TextPath(cr, Repeated(unit, cr, micro, r.w + 60), micro, {r.x - (row % 4) * 13.0, y});
        }
        Fill(cr, WithAlpha(s.ink, 0.9));
    });
    RectPath(cr, r.Inset(0.5));
    Stroke(cr, WithAlpha(s.ink, 0.7), 0.5);
}

void SecurityThread(cairo_t* cr, Region r, const NoteStyle& s, int denomination) {
    const double cx = r.At(0.5, 0).x;
    RectPath(cr, {cx - 1.6, r.y, 3.2, r.h});
    Fill(cr, WithAlpha(s.ink, 0.65));
    // Microtext inside the thread, seen against the light.
    Saved(cr, [&] {
        // Moving the origin to the top of the thread and turning by 90 degrees lets the text be
        // set from (0, 0) as an ordinary line that runs down the note, which is why its length is
        // the region's height.
        cairo_translate(cr, cx + 0.9, r.y);
        cairo_rotate(cr, kPi / 2);
        TextStyle micro{Typeface::SansNarrowBold, 2.2, 0.05};
        TextPath(cr, Repeated(Value(denomination) + " MUESTRA ", cr, micro, r.h), micro, {0, 0});
        Fill(cr, WithAlpha(s.paper, 0.95));
    });
    // Dashes on the left cover 0 to 2.5 of each 6 units and those on the right 3 to 5.5, so the
    // sides alternate.
    for (double y = r.y; y < r.y + r.h; y += 6) {
        MoveTo(cr, {cx - 6, y});
        LineTo(cr, {cx - 6, y + 2.5});
        MoveTo(cr, {cx + 6, y + 3});
        LineTo(cr, {cx + 6, y + 5.5});
    }
    Stroke(cr, WithAlpha(s.ink, 0.35), 0.5);
}

} // namespace

// The bill id is part of the seed, so a bill gets the same number wherever it is asked for: "FG "
// and seven digits.
std::string SerialNumber(int idBill) {
    Rng rng(HashName("folio") + static_cast<unsigned>(idBill));
    std::string serial = "FG ";
    for (int i = 0; i < 7; ++i) {
        serial += static_cast<char>('0' + rng.Int(0, 9));
    }
    return serial;
}

void DrawRegisterFigure(cairo_t* cr, Vec2 c, double radius, const NoteStyle& s, Side side) {
    // Each side prints alternate segments; against the light they form the whole figure.
    const int offset = side == Side::Front ? 0 : 1;
    // Each pass draws a 45 degree wedge from the centre. The front fills wedges 0, 2, 4 and 6, the
    // back 1, 3, 5 and 7, and the others are only outlined.
    for (int i = 0; i < 8; ++i) {
        double a0 = 2 * kPi * i / 8;
        MoveTo(cr, c);
        cairo_arc(cr, c.x, c.y, radius, a0, a0 + 2 * kPi / 8);
        cairo_close_path(cr);
        if (i % 2 == offset) {
            Fill(cr, WithAlpha(s.ink, 0.85));
        } else {
            // The floor of 0.35 keeps small figures visible: radius 10 would give 0.2, while
            // radius 50 gives 1.
            Stroke(cr, WithAlpha(s.ink, 0.7), std::max(0.35, radius * 0.02));
        }
    }
    CirclePath(cr, c, radius * 1.14);
    Stroke(cr, WithAlpha(s.ink, 0.8), std::max(0.35, radius * 0.025));
    StarPath(cr, c, radius * 0.5, radius * 0.2, 4, 0);
    Fill(cr, s.paper);
}

// Draws one upright bar for each digit of the value, so 20 gets two bars and 100 gets three.
void DrawTactileMarks(cairo_t* cr, Region r, const NoteStyle& s, int denomination) {
    // One group of raised bars per digit pair, as the family marks its values for the touch.
    const int bars = static_cast<int>(Value(denomination).size());
    // Bars are spaced 1.8 widths apart and narrow when room is short: two bars in a region 9 wide
    // are 9 / 3.6 = 2.5 wide, and 5 is the limit.
    const double w = std::min(5.0, r.w / (bars * 1.8));
    for (int i = 0; i < bars; ++i) {
        Region bar{r.x + 6 + i * w * 1.8, r.y + r.h * 0.15, w, r.h * 0.7};
        RoundRectPath(cr, bar, w / 2);
        Fill(cr, WithAlpha(s.ink, 0.9));
        MoveTo(cr, {bar.x + w * 0.3, bar.y + 2});
        LineTo(cr, {bar.x + w * 0.3, bar.y + bar.h - 2});
        Stroke(cr, WithAlpha(kWhite, 0.6), 0.6);
    }
}

// Scatters short curved strokes from a single generator. Adding, removing or reordering a random
// draw changes the fibres that follow, and with them pictures already made from the same seed.
void DrawFibres(cairo_t* cr, Region r, std::uint64_t seed, int count, double alpha, bool glowing) {
    Rng rng(seed);
    const Colour day[] = {Rgb(220, 110, 110), Rgb(110, 140, 225), Rgb(210, 190, 80)};
    const Colour lamp[] = {Rgb(255, 240, 80), Rgb(80, 255, 140), Rgb(90, 170, 255),
                           Rgb(255, 110, 80)};
    for (int i = 0; i < count; ++i) {
        Vec2 a = r.At(rng.Uniform(), rng.Uniform());
        double ang = rng.Range(0, 2 * kPi);
        double len = rng.Range(4, 13);
        Vec2 b = Polar(a, len, ang);
        Vec2 m{(a.x + b.x) / 2 + rng.Range(-3, 3), (a.y + b.y) / 2 + rng.Range(-3, 3)};
        MoveTo(cr, a);
        // The bent midpoint serves as both control points, which pulls the fibre towards it in a
        // single curve.
        CurveTo(cr, m, m, b);
        Colour c = glowing ? lamp[rng.Int(0, 3)] : day[rng.Int(0, 2)];
        Stroke(cr, WithAlpha(c, alpha), glowing ? 0.6 : 0.45);
    }
}

// The region must already be in drawing coordinates. The phase matters to types 1, 4 and 5; the
// others look the same in each frame.
void DrawFeature(cairo_t* cr, const FeatureSpec& f, Region r, const NoteSpec& note,
                 const NoteStyle& s, double phase) {
    switch (f.idElementType) {
    case 1:
        DynamicThread(cr, r, s, note.denomination, phase);
        break;
    case 2:
        Watermark(cr, r, s, note.denomination);
        break;
    case 3:
        Relief(cr, r, s, note.denomination);
        break;
    case 4:
        ColourShiftNumeral(cr, r, Value(note.denomination), s, phase);
        break;
    case 5:
        Window(cr, r, s, note.denomination, phase);
        break;
    case 6:
        Serials(cr, r, s, note.idBill);
        break;
    case 7:
        // The seed comes from the picture name, so renaming the picture rearranges its fibres.
        DrawFibres(cr, r, HashName(f.Stem()), 45, 0.45, false);
        break;
    case 8:
        Microprint(cr, r, s, note.denomination);
        break;
    case 9:
        SecurityThread(cr, r, s, note.denomination);
        break;
    case 10:
        // The outer ring reaches 0.36 * 1.14, about 0.41 of the shorter side, and so stays inside
        // the region.
        DrawRegisterFigure(cr, r.At(0.5, 0.5), r.Min() * 0.36, s,
                           f.isFront ? Side::Front : Side::Back);
        break;
    // A type without a drawing of its own still leaves a visible frame where the element lies.
    default:
        RectPath(cr, r);
        Stroke(cr, WithAlpha(s.ink, 0.6), 1.0);
        break;
    }
}

} // namespace assetgen
