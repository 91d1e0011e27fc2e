/*
 * Paints one side of a note as a stack of layers on a single cairo context: paper and rosette
 * first, then vignettes, numerals and texts, then the catalogue's elements in list order, and the
 * overprint last. DrawNoteSide chooses which part of that stack a request needs, and the helpers
 * work in layout units whatever the window or scale. What varies between sides comes from
 * generators seeded with the side's name plus a suffix for the helper, so a new random draw in one
 * helper leaves the patterns of the others as they were.
 */
#include "notes/NoteSide.h"

#include "draw/Guilloche.h"
#include "draw/Rng.h"
#include "draw/Text.h"
#include "notes/Features.h"
#include "notes/Numerals.h"
#include "notes/Paper.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

std::string Value(const NoteSpec& note) {
    return std::to_string(note.denomination);
}

// DrawNoteSide asks this before adding a stock figure of its own, so that a side whose catalogue
// already lists an element of that type does not show the figure twice.
bool HasElementOfType(const NoteSpec& note, bool front, int type) {
    return std::any_of(note.elements.begin(), note.elements.end(), [&](const FeatureSpec& f) {
        return f.isFront == front && f.idElementType == type;
    });
}

// The large numeral's place: top left on the front, top right on the back.
struct NumeralPlace {
    TextStyle style;
    // Left end of the baseline, not the top corner of the glyphs.
    Vec2 at;
};

// The value is fitted first and measured afterwards, because the right-aligned place on the back
// depends on the final width: on a note 600 wide, a numeral 150 wide starts at 600 - 30 - 150 =
// 420. Adding the cap height to 28 puts the baseline where the digits' tops stand 28 units below
// the edge.
NumeralPlace LargeNumeralPlace(cairo_t* cr, const NoteSpec& note, Side side) {
    TextStyle style{Typeface::SerifBold, 104, -0.03};
    const double maxWidth = side == Side::Front ? note.width * 0.24 : note.width * 0.3;
    style = Fitted(cr, Value(note), style, maxWidth);
    const double w = TextWidth(cr, Value(note), style);
    const double x = side == Side::Front ? 30 : note.width - 30 - w;
    return {style, {x, 28 + CapHeight(cr, style)}};
}

// The right-hand column of the front, between the vignette and the border.
Region FrontColumn(const NoteSpec& note) {
    // Fallback for a front without a design element. On a note 600 wide it gives left = 504, so
    // the column starts at 510, is 64 wide and ends at 574, 26 units short of the edge.
    double left = note.width * 0.84;
    for (const FeatureSpec& f : note.elements) {
        if (f.isFront && f.isDesign) {
            // With several front designs the last one listed decides, not the one furthest right.
            left = f.coordX + f.width;
        }
    }
    return {left + 6, 24, note.width - left - 32, note.height - 48};
}

// Large lettering engraved with fine lines whose angle and pitch are the side's own: the same
// words on two notes do not look alike to a feature detector.
void EngravedText(cairo_t* cr, const std::string& text, const TextStyle& style, Vec2 at,
                  Align align, const NoteStyle& s, Rng& rng) {
    // A pale fill goes down first so the words stay legible between the wave lines; the same path
    // is then laid again for the waves.
    TextPath(cr, text, style, at, align);
    Fill(cr, WithAlpha(s.ink, 0.28));
    const double w = TextWidth(cr, text, style);
    // The wave box needs the text's left edge, whatever the alignment: right-aligned text 120 wide
    // at x = 570 starts at 450.
    const double x0 = align == Align::Left     ? at.x
                      : align == Align::Centre ? at.x - w / 2
                                               : at.x - w;
    FieldStyle f;
    // The generator belongs to the caller and carries on from one text to the next, so on the
    // front the title's draws decide where those for the value in words begin. Adding, removing or
    // reordering a draw here changes both.
    f.spacing = style.size * rng.Range(0.07, 0.1);
    f.amplitude = style.size * rng.Range(0.0, 0.06);
    f.wavelength = style.size * rng.Range(0.5, 1.2);
    f.angle = rng.Range(-1.2, 1.2);
    f.phaseStep = rng.Range(0.1, 0.5);
    f.width = f.spacing * 0.55;
    f.ink = s.ink;
    TextPath(cr, text, style, at, align);
    // The box reaches one font size above the baseline and 0.3 of it below, so accents and
    // descenders get lines too.
    FillWithWaves(cr, {x0 - 2, at.y - style.size, w + 4, style.size * 1.3}, f);
}

// The front centres its titles between 33% and 80% of the width; the back aligns them to the
// right, 30 units from the edge, under the large numeral. The names in the style differ in length,
// so they are fitted to a maximum width instead of being set at a fixed size.
void Texts(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side) {
    Rng rng(HashName(SideName(note, side) + "/texts"));
    const double W = note.width;
    TextStyle title{Typeface::Serif, 15, 0.08};
    TextStyle small{Typeface::SansBold, 7, 0.12};
    TextStyle words{Typeface::SerifBold, 14, 0.06};
    if (side == Side::Front) {
        const double x0 = W * 0.33, x1 = W * 0.8;
        title = Fitted(cr, "BILLETE DE MUESTRA", title, x1 - x0);
        EngravedText(cr, "BILLETE DE MUESTRA", title, {(x0 + x1) / 2, 48}, Align::Centre, s, rng);
        TextPath(cr, "FAMILIA G · " + s.words + " · SIN VALOR", small, {(x0 + x1) / 2, 62},
                 Align::Centre);
        Fill(cr, s.ink);
        TextStyle theme = Fitted(cr, s.frontTitle, {Typeface::SerifItalic, 9, 0.04}, x1 - x0);
        TextPath(cr, s.frontTitle, theme, {(x0 + x1) / 2, 80}, Align::Centre);
        Fill(cr, WithAlpha(s.ink, 0.9));
        words = Fitted(cr, s.words, words, W * 0.3);
        EngravedText(cr, s.words, words, {W * 0.05, note.height - 44}, Align::Left, s, rng);
    } else {
        const double x1 = W - 30;
        words = Fitted(cr, s.words, words, W * 0.3);
        EngravedText(cr, s.words, words, {x1, 128}, Align::Right, s, rng);
        TextStyle theme = Fitted(cr, s.backTitle, {Typeface::SerifItalic, 9, 0.04}, W * 0.34);
        TextPath(cr, s.backTitle, theme, {x1, 143}, Align::Right);
        Fill(cr, WithAlpha(s.ink, 0.9));
        TextPath(cr, "MUESTRA DE " + std::to_string(note.denomination) + " · FAMILIA G", small,
                 {W * 0.06, 40});
        Fill(cr, s.ink);
    }
    // A microtext line under the titles: "MUESTRA" and the value in words.
    TextStyle micro{Typeface::SansNarrow, 2.2, 0.05};
    // Just below the theme line, whose baseline is at 80 on the front and 143 on the back; moving
    // a title means moving this too.
    const double y = side == Side::Front ? 88 : 153;
    const double x0 = side == Side::Front ? W * 0.33 : W * 0.6;
    const double x1 = side == Side::Front ? W * 0.8 : W - 30;
    Saved(cr, [&] {
        // The repeated words need not end exactly at x1, so the clip cuts them there. It stays
        // inside Saved so that it does not affect the rule drawn next.
        RectPath(cr, {x0, y - 4, x1 - x0, 6});
        cairo_clip(cr);
        TextPath(cr, Repeated("MUESTRA " + s.words + " ", cr, micro, x1 - x0), micro, {x0, y});
        Fill(cr, s.ink);
    });
    MoveTo(cr, {x0, y + 1.5});
    LineTo(cr, {x1, y + 1.5});
    Stroke(cr, WithAlpha(s.ink, 0.6), 0.3);
}

void Overprint(cairo_t* cr, const NoteSpec& note, Side side) {
    const double W = note.width, H = note.height;
    // Stamped by hand, as it were: each side's mark sits and leans a little differently.
    Rng rng(HashName(SideName(note, side) + "/overprint"));
    Saved(cr, [&] {
        // Fractions of the note's size keep the centre of the mark near the middle of any
        // denomination.
        const Vec2 c{W * rng.Range(0.45, 0.6), H * rng.Range(0.42, 0.6)};
        // Moving the origin before rotating makes the mark turn about its own centre, so the word
        // and its frame can both be laid out around (0, 0).
        cairo_translate(cr, c.x, c.y);
        // The y axis points down, so a negative angle lifts the right-hand end; 0.08 to 0.3
        // radians is about 5 to 17 degrees.
        cairo_rotate(cr, -rng.Range(0.08, 0.3));
        TextStyle big{Typeface::SansBold, 100, 0.1};
        big = Fitted(cr, "MUESTRA", big, W * 0.52);
        TextPathCentred(cr, "MUESTRA", big, {0, 0});
        cairo_set_line_width(cr, big.size * 0.03);
        SetColour(cr, Rgb(200, 24, 32, 0.5));
        // Preserving the path lets the fainter fill below use the same letters without laying them
        // out again.
        cairo_stroke_preserve(cr);
        SetColour(cr, Rgb(200, 24, 32, 0.14));
        cairo_fill(cr);
        const double w = TextWidth(cr, "MUESTRA", big), cap = CapHeight(cr, big);
        // Everything is in proportion to the fitted size. At size 100, with a word 400 wide and a
        // cap height of 70, the frame starts at (-215, -50) and measures 430 by 100, 15 units
        // clear of the word on each side.
        RoundRectPath(cr,
                      {-w / 2 - big.size * 0.15, -cap / 2 - big.size * 0.15, w + big.size * 0.3,
                       cap + big.size * 0.3},
                      big.size * 0.08);
        Stroke(cr, Rgb(200, 24, 32, 0.45), big.size * 0.02);
    });
}

// Puts the value in a corner the large numeral leaves free: top right on the front, bottom left on
// the back. The front position subtracts the measured width, so longer values grow inwards from
// the same right margin.
void SmallNumerals(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side) {
    TextStyle small{Typeface::SerifBold, 26, 0};
    const double W = note.width, H = note.height;
    std::vector<Vec2> corners;
    if (side == Side::Front) {
        corners = {{W - 32 - TextWidth(cr, Value(note), small), 52}};
    } else {
        corners = {{32, H - 32}};
    }
    for (Vec2 at : corners) {
        TextPath(cr, Value(note), small, at);
        SetColour(cr, Mix(s.paper, s.tintB, 0.4));
        // The path is kept so that the outline is stroked over the fill, with its full width
        // visible.
        cairo_fill_preserve(cr);
        Stroke(cr, s.ink, 0.6);
    }
}

} // namespace

// Water and leaves mix a natural blue or green in equal parts with one of the note's tints, so
// they read as water and leaves yet still belong to its palette.
VignetteInks InksFor(const NoteStyle& s) {
    VignetteInks k;
    k.figure = {s.ink, Mix(s.tintA, s.paper, 0.4), Mix(s.tintA, s.ink, 0.35), 1.1, 1.0};
    k.paper = s.paper;
    k.sky = WithAlpha(s.line, 0.9);
    k.water = Mix(s.tintA, Rgb(80, 150, 190), 0.5);
    k.leaf = Mix(s.tintB, Rgb(70, 140, 70), 0.5);
    return k;
}

// The alpha of the override selects the method: the default of 0 gives the guilloché numeral,
// anything above 0 a plain outline with a light fill in that colour. Both take their place from
// LargeNumeralPlace, so the numeral sits in the same spot in either view.
void DrawLargeNumeral(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side,
                      Colour fillOverride) {
    NumeralPlace place = LargeNumeralPlace(cr, note, side);
    const std::uint64_t seed =
        HashName((side == Side::Front ? note.FrontTarget() : note.BackTarget()) + "/numeral");
    if (fillOverride.a > 0) {
        TextPath(cr, Value(note), place.style, place.at);
        Stroke(cr, fillOverride, place.style.size * 0.02);
        TextPath(cr, Value(note), place.style, place.at);
        Fill(cr, WithAlpha(fillOverride, 0.35));
        return;
    }
    GuillocheNumeral(cr, Value(note), place.style, place.at, s, seed);
}

// The ink is the caller's, but position, lobes and twist depend only on the note and the side, so
// another view of the same side gets the same rosette in a different colour.
void DrawSideRosette(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side, Colour ink) {
    Rng rng(HashName((side == Side::Front ? note.FrontTarget() : note.BackTarget()) + "/rosette"));
    Vec2 c;
    double radius;
    if (side == Side::Front) {
        Region col = FrontColumn(note);
        // Less than half the column, because the microtext ring runs outside the rosette: 1.08 ×
        // 0.46 is 0.497 of the column's width, so the ring's baseline just fits.
        radius = std::min(col.w * 0.46, 62.0);
        c = {col.x + col.w / 2, 180};
    } else {
        radius = 58;
        c = {note.width * 0.57, note.height * 0.5};
    }
    RosetteStyle outer;
    outer.outer = radius;
    outer.inner = radius * 0.55;
    outer.lobes = rng.Int(14, 22);
    outer.copies = rng.Int(16, 24);
    outer.twist = rng.Range(-0.15, 0.15);
    outer.width = 0.3;
    outer.ink = ink;
    Rosette(cr, c, outer);
    // Copying keeps the twist, line width and ink. The inner rosette's outer radius equals the
    // outer one's inner radius, 0.55 of the whole, so the two meet without a gap.
    RosetteStyle inner = outer;
    inner.outer = radius * 0.55;
    inner.inner = radius * 0.18;
    inner.lobes = rng.Int(6, 11);
    inner.copies = rng.Int(10, 16);
    Rosette(cr, c, inner);
    CirclePath(cr, c, radius * 1.02);
    Stroke(cr, ink, 0.5);
    TextStyle micro{Typeface::SansNarrowBold, 2.6, 0.06};
    // Measured at the text's own radius, not the rosette's: for a radius of 58 it is about 394
    // units. Asking for 97% of it leaves a gap, so that the end of the text does not run into its
    // start.
    const double circumference = 2 * kPi * radius * 1.08;
    TextOnCircle(
        cr,
        Repeated("MUESTRA · " + s.words + " · ", cr, micro, circumference * 0.97).substr(0, 200),
        micro, c, radius * 1.08, -kPi / 2);
    Fill(cr, ink);
}

// All draws the side in one pass. Below, Animated and Above split the same stack around
// view.animatedElement, so that only the middle layer has to be redrawn for each phase.
Canvas DrawNoteSide(const NoteSpec& note, Side side, const NoteView& view, SideLayers layers) {
    const NoteStyle s = StyleFor(note.denomination);
    // The context already carries the view's scale and offset, so every helper draws as if for the
    // whole side and the canvas keeps just the window.
    Canvas canvas = MakeViewCanvas(view);
    cairo_t* cr = canvas.Cr();
    const bool front = side == Side::Front;
    const bool below = layers == SideLayers::All || layers == SideLayers::Below;
    const bool above = layers == SideLayers::All || layers == SideLayers::Above;
    if (layers == SideLayers::Animated) {
        for (const FeatureSpec& f : note.elements) {
            // Designs are skipped here: they belong to the ground, so a design's id yields an
            // empty layer.
            if (f.isFront == front && !f.isDesign && f.idElement == view.animatedElement) {
                DrawFeature(cr, f, FeatureRegion(f, note.height), note, s, view.phase);
            }
        }
        return canvas;
    }
    // Features listed after the animated one lie above it.
    bool passed = false;
    // The ground goes only into All and Below; painting it in Above would cover the animated
    // element.
    if (below) {
        DrawPaper(cr, note, s, side);
        DrawSideRosette(cr, note, s, side, WithAlpha(s.ink, 0.75));
        // Design first, so that the security features sit on top.
        for (const FeatureSpec& f : note.elements) {
            if (f.isFront == front && f.isDesign) {
                DrawVignette(cr, VignetteKey(f.Stem()), FeatureRegion(f, note.height), InksFor(s));
            }
        }
        DrawLargeNumeral(cr, note, s, side);
        SmallNumerals(cr, note, s, side);
        Texts(cr, note, s, side);
        if (front) {
            if (!HasElementOfType(note, true, 10)) {
                Region col = FrontColumn(note);
                DrawRegisterFigure(cr, {col.x + col.w / 2, 290}, std::min(22.0, col.w * 0.3), s,
                                   side);
            }
            const std::string serial = SerialNumber(note.idBill);
            TextStyle st{Typeface::SansBold, 11, 0.06};
            TextPath(cr, serial, st, {note.width * 0.05, note.height - 26});
            Fill(cr, Rgb(190, 28, 30));
        } else {
            if (!HasElementOfType(note, false, 4)) {
                ColourShiftNumeral(cr,
                                   {note.width * 0.74, note.height - 140, note.width * 0.18, 100},
                                   Value(note), s, 0);
            }
            Rng rng(HashName(SideName(note, side) + "/register"));
            DrawRegisterFigure(cr,
                               {note.width - rng.Range(45, 70), note.height - rng.Range(185, 215)},
                               rng.Range(11, 16), s, side);
        }
    }
    // With elements A, B, C and B animated, Below draws A, Above draws C, and All draws A, B at
    // its phase and C. If no element matches, `passed` stays false, so all of them fall to Below
    // and Above holds the overprint alone.
    for (const FeatureSpec& f : note.elements) {
        if (f.isFront != front || f.isDesign) {
            continue;
        }
        if (f.idElement == view.animatedElement) {
            if (layers == SideLayers::All) {
                DrawFeature(cr, f, FeatureRegion(f, note.height), note, s, view.phase);
            }
            // Set in Below and Above too, where the element itself is not drawn, since this is
            // what moves the later ones to the upper layer.
            passed = true;
        } else if (passed ? above : below) {
            DrawFeature(cr, f, FeatureRegion(f, note.height), note, s, 0);
        }
    }
    if (above) {
        // Comes last, so that the mark also lies over the animated element once the layers are
        // stacked.
        Overprint(cr, note, side);
    }
    return canvas;
}

} // namespace assetgen
