/*
 * Paints one banknote feature into its rectangle. FeatureRegion turns catalogue coordinates into a
 * top-left rectangle, and DrawFeature then picks a motif for design details or a drawing by type
 * number. The phase animates the thread, the colour-shifting numeral and the window; the other
 * drawings don't use it. Drawings that set a clip clear it before they return, so that it doesn't
 * cut off what is painted next. Random details are seeded from a name or bill number, so they
 * don't depend on what was drawn before.
 */
#include "Features.h"

#include "BitmapFont.h"
#include "Motifs.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite = MakeRgb(255, 255, 255);

void DynamicThread(Painter& p, Region r, const NoteStyle& s, int denomination, float phase) {
    float bandW = r.w * 0.55f;
    float x0 = r.x + (r.w - bandW) / 2;
    std::string value = std::to_string(denomination);
    // Fits the number into 80% of the band, with an upper limit of 1.4. For a band 22 wide and
    // three digits this is 17.6 / 18, about 0.98.
    float px = std::min(1.4f, bandW * 0.8f / (value.size() * kGlyphColumns));
    const float segment = 34, gap = 10;
    p.Clip(r.x, r.y, r.w, r.h);
    for (float y = r.y; y < r.y + r.h; y += segment + gap) {
        // The last segment is shortened to end at the region's lower edge.
        float h = std::min(segment, r.y + r.h - y);
        p.VerticalGradient(x0, y, bandW, h, Mix(s.accent, kWhite, 0.35f), s.accent);
        p.Line({x0 + 1, y}, {x0 + 1, y + h}, 0.6f, WithAlpha(kWhite, 0.7f));
        p.Line({x0 + bandW - 1, y}, {x0 + bandW - 1, y + h}, 0.6f, WithAlpha(s.dark, 0.6f));
        p.Line({x0 + bandW / 2, y + h}, {x0 + bandW / 2, y + h + gap}, 0.4f,
               WithAlpha(s.dark, 0.35f));
    }
    // Numerals and diamonds that travel along the thread as it moves.
    const float step = 18;
    // Starts one step above the region so that an item can slide in from the top; the clip hides
    // what sticks out. A full phase moves the items by exactly one step.
    for (float y = r.y - step + phase * step; y < r.y + r.h; y += step) {
        // Numeral or diamond is decided by the nearest step position, not by a loop counter. The
        // item at the region's top is therefore a numeral at phase 0 and at phase 1, and the
        // animation joins up.
        int k = static_cast<int>(std::lround((y - r.y) / step));
        if (k % 2 == 0) {
            DrawTextCentred(p, value, x0 + bandW / 2, y, px, WithAlpha(s.dark, 0.85f));
        } else {
            Vec2 c{x0 + bandW / 2, y + 9 * px};
            p.FillPolygon({{c.x, c.y - 4}, {c.x + 4, c.y}, {c.x, c.y + 4}, {c.x - 4, c.y}},
                          WithAlpha(kWhite, 0.8f));
        }
    }
    p.ClearClip();
}

void Watermark(Painter& p, Region r, const NoteStyle& s, int denomination) {
    p.FillEllipse(r.At(0.5f, 0.45f), r.w * 0.46f, r.h * 0.42f, WithAlpha(kWhite, 0.35f));
    BustStyle ghost;
    // Light and shade of the paper itself: pale tones of the note's colour, no ink.
    ghost.skin = WithAlpha(kWhite, 0.6f);
    ghost.hair = WithAlpha(Mix(s.base, kWhite, 0.35f), 0.6f);
    ghost.coat = WithAlpha(Mix(s.base, kWhite, 0.4f), 0.55f);
    ghost.shirt = WithAlpha(kWhite, 0.6f);
    DrawBust(p, r.At(0.5f, 0.78f), r.h * 0.62f, ghost);
    std::string value = std::to_string(denomination);
    // The same fitting as for the thread: 60% of the width shared among the digits' cells, at most
    // 2.4.
    float px = std::min(2.4f, r.w * 0.6f / (value.size() * kGlyphColumns));
    DrawTextCentred(p, value, r.At(0.5f, 0).x, r.At(0, 0.8f).y, px, WithAlpha(kWhite, 0.45f));
}

void Relief(Painter& p, Region r, const NoteStyle& s, int denomination) {
    // Tactile marks first (one bar per digit of the denomination), then raised
    // diagonal lines.
    int marks = static_cast<int>(std::to_string(denomination).size());
    float x = r.x + 6;
    for (int i = 0; i < marks; ++i) {
        p.FillRoundRect(x, r.y + r.h * 0.2f, 5, r.h * 0.6f, 2.5f, WithAlpha(s.dark, 0.9f));
        // A bar is 5 wide, which leaves a gap of 4. The denomination 200 gets three bars, and x
        // ends 33 right of the region's edge.
        x += 9;
    }
    // The clip keeps the slanted lines off the bars and inside the region.
    p.Clip(x + 4, r.y, r.x + r.w - x - 4, r.h);
    for (float lx = x; lx < r.x + r.w + r.h; lx += 6) {
        p.Line({lx, r.y + r.h}, {lx + r.h * 0.6f, r.y}, 2.0f, WithAlpha(s.dark, 0.7f));
        // A thin pale line beside each dark one acts as a lit edge and makes the stroke look
        // raised.
        p.Line({lx + 1.6f, r.y + r.h}, {lx + 1.6f + r.h * 0.6f, r.y}, 0.6f,
               WithAlpha(kWhite, 0.5f));
    }
    p.ClearClip();
}

void ColourShift(Painter& p, Region r, const NoteStyle& s, int denomination, float phase) {
    std::string value = std::to_string(denomination);
    // The smaller of the height and width limits wins. For 200 in a region of 100 x 50 they are
    // 4.72 and 92 / 17 = 5.41, so height decides.
    float px = std::min(r.h * 0.85f / 9, r.w * 0.92f / (value.size() * kGlyphColumns - 1));
    // Centres the visible digits, not the cell. They fill rows 2 to 8, so their middle is 5.5 font
    // pixels down, which equals the 4.5 and 1 subtracted here.
    float y = r.y + (r.h - 9 * px) / 2 - px;
    // The cosine runs from 0 at phase 0 to 1 at phase 0.5 and back to 0 at phase 1, so the ink
    // colour loops without a jump.
    float t = 0.5f - 0.5f * std::cos(2 * kPi * phase);
    Rgba ink = Mix(MakeRgb(60, 150, 90), MakeRgb(40, 80, 200), t);
    DrawTextCentred(p, value, r.At(0.5f, 0).x, y, px, ink);
    // The bright band that rolls over the numeral when the note is tilted.
    float bandX = r.x + (phase * 1.4f - 0.2f) * r.w;
    p.Clip(bandX, r.y, r.w * 0.18f, r.h);
    // The same numeral is drawn again at the same place in a brighter ink, and the clip lets only
    // the band's part through.
    DrawTextCentred(p, value, r.At(0.5f, 0).x, y, px, Mix(ink, MakeRgb(250, 230, 150), 0.7f));
    p.ClearClip();
    (void)s;
}

void Window(Painter& p, Region r, const NoteStyle& s, int denomination, float phase) {
    Region in{r.x + 4, r.y + 4, r.w - 8, r.h - 8};
    p.FillRoundRect(in.x, in.y, in.w, in.h, in.w * 0.3f, MakeRgb(236, 246, 250, 0.96f));
    p.StrokeRoundRect(in.x, in.y, in.w, in.h, in.w * 0.3f, 1.2f, WithAlpha(s.dark, 0.8f));
    p.Polyline(StarPoints(in.At(0.5f, 0.45f), in.w * 0.3f, in.w * 0.13f), 1.0f,
               WithAlpha(s.dark, 0.7f), true);
    std::string value = std::to_string(denomination);
    float px = std::min(2.4f, in.w * 0.7f / (value.size() * kGlyphColumns));
    DrawTextCentred(p, value, in.At(0.5f, 0).x, in.At(0, 0.72f).y, px, WithAlpha(s.dark, 0.6f));
    // Gloss that sweeps across the clear polymer.
    p.Clip(in.x, in.y, in.w, in.h);
    // Over one phase the gloss moves three window widths, starting one width left of the window.
    // Its three lines get thinner: 3, 2 and 1.
    float gx = in.x - in.w + phase * in.w * 3;
    for (int i = 0; i < 3; ++i) {
        p.Line({gx + i * 7, in.y + in.h}, {gx + i * 7 + in.h * 0.5f, in.y}, 3.0f - i,
               WithAlpha(kWhite, 0.85f));
    }
    p.ClearClip();
}

void SerialNumber(Painter& p, Region r, const NoteStyle& s, int idBill) {
    // Seeding with the bill's number gives a bill the same serial each time it is drawn.
    Rng rng(HashName("folio") + static_cast<unsigned>(idBill));
    std::string serial = "FG ";
    for (int i = 0; i < 7; ++i) {
        serial += static_cast<char>('0' + rng.Int(0, 9));
    }
    DrawText(p, serial, r.x + 6, r.y + 4, 1.9f, MakeRgb(190, 30, 30));
    // The second serial grows character by character.
    float x = r.x + 6;
    for (size_t i = 0; i < serial.size(); ++i) {
        float px = 1.4f + 0.16f * i;
        // Ten font pixels are one full cell, so all cells end 2 above the region's bottom while
        // the size grows from 1.4 to 2.84 over the ten characters. Taking single bytes works
        // because the serial is plain ASCII.
        DrawText(p, serial.substr(i, 1), x, r.y + r.h - 10 * px - 2, px, s.dark);
        x += kGlyphColumns * px;
    }
}

void Fibres(Painter& p, Region r, unsigned seed, float alpha) {
    Rng rng(seed);
    const Rgba colours[] = {MakeRgb(230, 120, 120), MakeRgb(120, 150, 230), MakeRgb(220, 200, 90)};
    for (int i = 0; i < 45; ++i) {
        Vec2 a = r.At(rng.Uniform(), rng.Uniform());
        float ang = rng.Range(0, 2 * kPi);
        float len = rng.Range(5, 12);
        Vec2 b{a.x + std::cos(ang) * len, a.y + std::sin(ang) * len};
        // The midpoint is pushed aside by up to 3 each way and used as both control points, which
        // bends the fibre.
        Vec2 m{(a.x + b.x) / 2 + rng.Range(-3, 3), (a.y + b.y) / 2 + rng.Range(-3, 3)};
        p.Polyline(BezierPoints(a, m, m, b, 8), 0.5f, WithAlpha(colours[i % 3], alpha));
    }
}

void Microprint(Painter& p, Region r, const NoteStyle& s, int denomination) {
    std::string line;
    while (line.size() < 200) {
        line += " MUESTRA " + std::to_string(denomination) + " FAMILIA G ·";
    }
    p.Clip(r.x, r.y, r.w, r.h);
    const float px = 0.7f;
    int row = 0;
    for (float y = r.y + 2; y < r.y + r.h; y += 10 * px, ++row) {
        // Rows are shifted left by 0, 9 and 18 in turn, so the repeated words don't line up in
        // columns.
        DrawText(p, line, r.x - (row % 3) * 9, y, px, WithAlpha(s.dark, 0.85f));
    }
    p.ClearClip();
    p.StrokeRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 0.5f, WithAlpha(s.dark, 0.5f));
}

void SecurityThread(Painter& p, Region r, const NoteStyle& s) {
    float cx = r.At(0.5f, 0).x;
    p.Line({cx, r.y}, {cx, r.y + r.h}, 1.8f, WithAlpha(s.dark, 0.75f));
    // Within each period of 5, the left dash covers 0 to 2 and the right one 2.5 to 4.5, so the
    // sides alternate.
    for (float y = r.y; y < r.y + r.h; y += 5) {
        p.Line({cx - 4, y}, {cx - 4, y + 2}, 0.5f, WithAlpha(s.dark, 0.3f));
        p.Line({cx + 4, y + 2.5f}, {cx + 4, y + 4.5f}, 0.5f, WithAlpha(s.dark, 0.3f));
    }
}

void SeeThroughRegister(Painter& p, Region r, const NoteStyle& s) {
    Vec2 c = r.At(0.5f, 0.5f);
    float rad = r.Min() * 0.38f;
    for (int i = 0; i < 8; ++i) {
        float a0 = 2 * kPi * i / 8;
        auto arc = ArcPoints(c, rad, a0, a0 + 2 * kPi / 8, 8);
        // Adding the centre closes the arc into a wedge. Even wedges are filled and odd ones only
        // outlined, four of each.
        arc.push_back(c);
        if (i % 2 == 0) {
            p.FillPolygon(arc, WithAlpha(s.dark, 0.85f));
        } else {
            p.Polyline(arc, 0.8f, WithAlpha(s.dark, 0.7f), true);
        }
    }
    p.StrokeEllipse(c, rad * 1.12f, rad * 1.12f, 0.8f, WithAlpha(s.dark, 0.7f));
}

} // namespace

// Converts from a lower-left origin with y up to the painter's y down: on a note 500 high, coordY
// 400 and height 50 give a top edge of 50.
Region FeatureRegion(const FeatureSpec& f, int noteHeight) {
    return {f.coordX, noteHeight - f.coordY - f.height, f.width, f.height};
}

void DrawFeature(Painter& p, const FeatureSpec& f, Region r, const NoteStyle& style,
                 int denomination, int idBill, float phase) {
    // Design details are settled first, so their type number has no effect on the drawing.
    if (f.isDesign) {
        DrawMotif(p, MotifKey(f.Stem()), r, style.dark);
        return;
    }
    switch (f.idElementType) {
    case 1:
        DynamicThread(p, r, style, denomination, phase);
        break;
    case 2:
        Watermark(p, r, style, denomination);
        break;
    case 3:
        Relief(p, r, style, denomination);
        break;
    case 4:
        ColourShift(p, r, style, denomination, phase);
        break;
    case 5:
        Window(p, r, style, denomination, phase);
        break;
    case 6:
        SerialNumber(p, r, style, idBill);
        break;
    case 7:
        Fibres(p, r, HashName(f.Stem()), 0.35f);
        break;
    case 8:
        Microprint(p, r, style, denomination);
        break;
    case 9:
        SecurityThread(p, r, style);
        break;
    case 10:
        SeeThroughRegister(p, r, style);
        break;
    default:
        // Type numbers without a drawing get an outlined box with one diagonal, so the feature's
        // place still shows.
        p.StrokeRect(r.x, r.y, r.w, r.h, 1.0f, WithAlpha(style.dark, 0.6f));
        p.Line(r.At(0, 0), r.At(1, 1), 0.8f, WithAlpha(style.dark, 0.4f));
        break;
    }
}

} // namespace assetgen
