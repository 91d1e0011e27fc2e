/*
 * Builds the picture of a note side in layers on a canvas that covers just the requested window.
 * DrawNoteSide goes from paper and line patterns through element drawings and texts to the turned
 * mark, and a later layer covers an earlier one. DrawUltraviolet starts from a finished back,
 * darkens it, then adds light from two more canvases, one for glowing themes and one for fibres.
 * Drawing code uses layout units throughout; MakePainter turns them into pixels of the window, so
 * a close-up and a whole side share the same coordinates.
 */
#include "NoteArt.h"

#include "BitmapFont.h"
#include "Features.h"
#include "NoteStyle.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite = MakeRgb(255, 255, 255);

// The 0.01 keeps float noise from adding a row or column: 200.001 pixels still gives 200, while
// 200.5 gives 201. Layers for one view all get their size here, so they line up pixel for pixel.
// The canvas starts transparent and is at least 1 by 1.
Image MakeCanvas(const NoteView& view) {
    int w = static_cast<int>(std::ceil(view.window.w * view.scale - 0.01f));
    int h = static_cast<int>(std::ceil(view.window.h * view.scale - 0.01f));
    return Image(std::max(1, w), std::max(1, h), {0, 0, 0, 0});
}

// The negative offset moves the window's corner to pixel 0. With window.x = 100 and scale 2,
// layout x = 110 lands on pixel 110 * 2 - 200 = 20.
Painter MakePainter(Image& image, const NoteView& view) {
    return Painter(image, view.scale, -view.window.x * view.scale, -view.window.y * view.scale);
}

// Size of one glyph pixel in layout units, smaller for longer numbers: 20 gives 12, 200 gives 11,
// 1000 gives 9. The printed and the glowing numeral both take it from here, so they stay the same
// size.
float NumeralPixel(int denomination) {
    size_t digits = std::to_string(denomination).size();
    return digits <= 2 ? 12.0f : digits == 3 ? 11.0f : 9.0f;
}

// The large numeral: top-left on the front, top-right on the back.
Vec2 BigNumeralAt(const NoteSpec& note, Side side) {
    std::string value = std::to_string(note.denomination);
    float px = NumeralPixel(note.denomination);
    // On the back the right edge is fixed at 96% of the width, so the start depends on the text's
    // width.
    float x = side == Side::Front ? note.width * 0.04f : note.width * 0.96f - TextWidth(value, px);
    // Puts the top of the glyph's third row at y = 26 for any size: the start is y = 2 at size 12
    // and y = 8 at size 9.
    return {x, 26 - 2 * px};
}

void Guilloche(Painter& p, const NoteSpec& note, const NoteStyle& s, Side side) {
    float W = static_cast<float>(note.width);
    float H = static_cast<float>(note.height);
    Rgba line = WithAlpha(Mix(s.base, s.dark, 0.35f), 0.45f);
    for (int band = 0; band < 2; ++band) {
        for (int i = 0; i < 10; ++i) {
            // Ten lines per band, 4.6 units apart: base heights run from 16 to 57.4 at the top and
            // from H - 60 to H - 18.6 at the bottom.
            float y0 = band == 0 ? 16 + i * 4.6f : H - 60 + i * 4.6f;
            std::vector<Vec2> pts;
            for (float x = 10; x <= W - 10; x += 2.5f) {
                // Wavelengths cycle through 50, 57 and 64 units and the phase shifts by 0.7 per
                // line, so neighbouring lines drift together and apart instead of running
                // parallel.
                float y = y0 + 3.0f * std::sin(2 * kPi * x / (50 + 7 * (i % 3)) + i * 0.7f) +
                          1.5f * std::sin(2 * kPi * x / 170 + i);
                pts.push_back({x, y});
            }
            p.Polyline(pts, 0.45f, line);
        }
    }
    Rgba faint = WithAlpha(Mix(s.base, s.dark, 0.3f), 0.18f);
    // Flips the swing of the faint waves, so the back does not repeat the front's pattern.
    float dir = side == Side::Front ? 1.0f : -1.0f;
    for (int i = 0; i < 18; ++i) {
        std::vector<Vec2> pts;
        for (float x = 10; x <= W - 10; x += 4) {
            pts.push_back({x, H * 0.5f + (i - 9) * 8 +
                                  dir * 25 * std::sin(2 * kPi * x / W * 1.3f + i * 0.2f)});
        }
        p.Polyline(pts, 0.4f, faint);
    }
    Rgba rose = WithAlpha(Mix(s.base, s.dark, 0.4f), 0.55f);
    if (side == Side::Front) {
        // This rosette shares its centre with the pale ellipse from DrawNoteSide, as does the
        // larger one on the back at 0.8 W. Move them together.
        DrawRosette(p, {W * 0.13f, H * 0.5f}, 85, 9, 4, 0.5f, rose);
        DrawRosette(p, {W * 0.9f, H * 0.42f}, 60, 7, 3, 0.45f, rose);
    } else {
        DrawRosette(p, {W * 0.8f, H * 0.5f}, 80, 11, 4, 0.5f, rose);
        DrawRosette(p, {W * 0.08f, H * 0.18f}, 40, 6, 3, 0.45f, rose);
    }
    // Fine vertical hatching along the short edges.
    for (float x = 14; x < 26; x += 1.5f) {
        // Eight lines per edge, from x = 14 to 24.5; the second call mirrors them on the right.
        p.Line({x, 30}, {x, H - 30}, 0.35f, WithAlpha(s.dark, 0.3f));
        p.Line({W - x, 30}, {W - x, H - 30}, 0.35f, WithAlpha(s.dark, 0.3f));
    }
}

// "MUESTRA" in a frame, turned, drawn on its own layer and composited.
void Stamp(Image& target, const NoteView& view, const NoteSpec& note) {
    const std::string text = "MUESTRA";
    // Sizes the glyph pixel so that seven glyph cells span half the note's width. size() counts
    // bytes, which equals letters here because the word is plain ASCII.
    float px = note.width * 0.5f / (text.size() * kGlyphColumns);
    float tw = TextWidth(text, px);
    float pad = 2.5f * px;
    float lw = tw + 2 * pad;
    float lh = 9 * px + 2 * pad;
    float s = view.scale;
    // Two extra pixels, with the painter shifted by one, leave a free border so that the frame's
    // soft edge is not cut off.
    Image layer(static_cast<int>(std::ceil(lw * s)) + 2, static_cast<int>(std::ceil(lh * s)) + 2);
    Painter lp(layer, s, 1, 1);
    Rgba red = MakeRgb(200, 25, 30);
    lp.StrokeRoundRect(px * 0.5f, px * 0.5f, lw - px, lh - px, px * 1.5f, px * 0.7f, red);
    DrawText(lp, text, pad, pad - 1.5f * px, px, red);
    const float angle = -0.18f;
    const float ca = std::cos(angle);
    const float sa = std::sin(angle);
    // Centre of the mark in target pixels.
    float cx = (note.width * 0.55f - view.window.x) * s;
    float cy = (note.height * 0.5f - view.window.y) * s;
    // Half the layer's diagonal reaches its corners at any angle, so the square around the centre
    // holds the whole turned mark. Clamped to the target, the loops have little or nothing to do
    // when the window lies away from the mark.
    float half = std::hypot(layer.Width(), layer.Height()) / 2;
    int x0 = std::max(0, static_cast<int>(cx - half));
    int x1 = std::min(target.Width(), static_cast<int>(cx + half) + 1);
    int y0 = std::max(0, static_cast<int>(cy - half));
    int y1 = std::min(target.Height(), static_cast<int>(cy + half) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float dx = x + 0.5f - cx;
            float dy = y + 0.5f - cy;
            // Turns the target pixel back into the layer rather than turning layer pixels forward,
            // so no target pixel is left as a hole. The angle of -0.18 radians, about 10 degrees,
            // makes the text rise to the right.
            float lx = dx * ca + dy * sa + layer.Width() / 2.0f;
            float ly = -dx * sa + dy * ca + layer.Height() / 2.0f;
            int ix = static_cast<int>(std::floor(lx));
            int iy = static_cast<int>(std::floor(ly));
            if (ix < 0 || iy < 0 || ix >= layer.Width() || iy >= layer.Height()) {
                continue;
            }
            const Rgba& c = layer.At(ix, iy);
            if (c.a > 0) {
                target.Blend(x, y, c, 0.42f);
            }
        }
    }
}

void Texts(Painter& p, const NoteSpec& note, const NoteStyle& s, Side side) {
    float W = static_cast<float>(note.width);
    std::string value = std::to_string(note.denomination);
    Vec2 big = BigNumeralAt(note, side);
    float px = NumeralPixel(note.denomination);
    // The pale copy, shifted down and right by 1.2 units, must come first, or it would cover the
    // numeral instead of edging it.
    DrawText(p, value, big.x + 1.2f, big.y + 1.2f, px, WithAlpha(kWhite, 0.7f));
    DrawText(p, value, big.x, big.y, px, s.dark);
    float wordsPx = 2.2f;
    if (side == Side::Front) {
        DrawTextCentred(p, "BILLETE DE MUESTRA · FAMILIA G", W * 0.62f, 20, 1.7f, s.dark);
        DrawText(p, s.frontTitle, W * 0.40f, 76, 1.6f, s.dark);
        // Shrinks the words until they end before 65% of the width, which leaves them a quarter of
        // it. The search stops near 1.2 even if the text is still too long.
        while (W * 0.40f + TextWidth(s.words, wordsPx) > W * 0.65f && wordsPx > 1.2f) {
            wordsPx -= 0.1f;
        }
        DrawText(p, s.words, W * 0.40f, 335, wordsPx, s.dark);
        DrawText(p, value, W * 0.96f - TextWidth(value, 4), 20, 4, s.dark);
    } else {
        DrawText(p, "FAMILIA G · BILLETE DE MUESTRA", W * 0.06f, 20, 1.7f, s.dark);
        DrawText(p, s.backTitle, W * 0.06f, 80, 1.6f, s.dark);
        DrawText(p, s.words, W * 0.06f, 352, wordsPx, s.dark);
        DrawText(p, value, W * 0.6f, 352, 3, s.dark);
    }
}

} // namespace

// Leaves animatedElement and phase at 0, so the side is drawn at rest.
NoteView WholeSide(const NoteSpec& note, float scale) {
    NoteView v;
    v.scale = scale;
    v.window = {0, 0, static_cast<float>(note.width), static_cast<float>(note.height)};
    return v;
}

Image DrawNoteSide(const NoteSpec& note, Side side, const NoteView& view) {
    NoteStyle s = StyleFor(note.denomination);
    Image image = MakeCanvas(view);
    Painter p = MakePainter(image, view);
    float W = static_cast<float>(note.width);
    float H = static_cast<float>(note.height);
    // The paper takes the note's own hue, mixed 80% towards white at the top and 55% at the
    // bottom.
    p.VerticalGradient(0, 0, W, H, Mix(s.base, kWhite, 0.8f), Mix(s.base, kWhite, 0.55f));
    float spotX = side == Side::Front ? W * 0.13f : W * 0.8f;
    p.FillEllipse({spotX, H * 0.5f}, W * 0.12f, H * 0.38f, WithAlpha(kWhite, 0.35f));
    Guilloche(p, note, s, side);
    p.StrokeRoundRect(7, 7, W - 14, H - 14, 16, 1.4f, WithAlpha(s.dark, 0.85f));
    p.StrokeRoundRect(11, 11, W - 22, H - 22, 13, 0.5f, WithAlpha(s.dark, 0.6f));
    bool front = side == Side::Front;
    // Design motifs first, so that the security features sit on top of them.
    for (int pass = 0; pass < 2; ++pass) {
        for (const FeatureSpec& f : note.elements) {
            // The first pass takes the design elements of this side and the second takes the rest;
            // within a pass the catalogue order decides what lies on top.
            if (f.isFront != front || f.isDesign != (pass == 0)) {
                continue;
            }
            // Just the chosen element moves; its neighbours in the window stay at rest from frame
            // to frame.
            float phase = f.idElement == view.animatedElement ? view.phase : 0.0f;
            DrawFeature(p, f, FeatureRegion(f, note.height), s, note.denomination, note.idBill,
                        phase);
        }
    }
    Texts(p, note, s, side);
    // Works on the image's pixels instead of through the painter, and comes last so that the mark
    // lies over everything else.
    Stamp(image, view, note);
    return image;
}

Image DrawUltraviolet(const NoteSpec& note, const NoteView& view) {
    NoteStyle s = StyleFor(note.denomination);
    // Uses the same view, so this picture matches the glow and fibre canvases in size and
    // position.
    Image back = DrawNoteSide(note, Side::Back, view);
    // Under the lamp the paper is dark; only a faint trace of the printing stays visible.
    Image out(back.Width(), back.Height());
    const Rgba violet = MakeRgb(26, 8, 56);
    for (int y = 0; y < back.Height(); ++y) {
        for (int x = 0; x < back.Width(); ++x) {
            const Rgba& c = back.At(x, y);
            float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            // White print adds 0.1 red, 0.05 green and 0.16 blue to the violet; black adds
            // nothing.
            out.At(x, y) = {violet.r + lum * 0.1f, violet.g + lum * 0.05f, violet.b + lum * 0.16f,
                            1};
        }
    }
    // Glowing layer: the themes and the numeral in fluorescent inks.
    Image glow = MakeCanvas(view);
    Painter gp = MakePainter(glow, view);
    for (const FeatureSpec& f : note.elements) {
        if (!f.isFront && f.isDesign) {
            DrawFeature(gp, f, FeatureRegion(f, note.height), s, note.denomination, note.idBill, 0);
        }
    }
    // Fluorescent inks are printed as lines: the outlines of the themes glow, their fills only
    // faintly.
    {
        // The loop below overwrites glow while still needing its neighbours' old values, so it
        // reads from a copy.
        Image shape = glow;
        // Brightness times opacity, so empty canvas counts as 0. Positions beyond the border
        // repeat the nearest pixel, which avoids a false outline along the canvas edge.
        auto ink = [&](int x, int y) {
            const Rgba& c =
                shape.At(std::clamp(x, 0, shape.Width() - 1), std::clamp(y, 0, shape.Height() - 1));
            return (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * c.a;
        };
        // The gain is 2.5 up to scale 2 and then falls as the scale grows: at scale 4 it is 1.25.
        float edgeGain = 2.5f / std::max(1.0f, view.scale * 0.5f);
        for (int y = 0; y < glow.Height(); ++y) {
            for (int x = 0; x < glow.Width(); ++x) {
                // Sobel filter: gx and gy measure how fast brightness changes across and down, and
                // their length gives the edge strength.
                float gx = ink(x + 1, y - 1) + 2 * ink(x + 1, y) + ink(x + 1, y + 1) -
                           ink(x - 1, y - 1) - 2 * ink(x - 1, y) - ink(x - 1, y + 1);
                float gy = ink(x - 1, y + 1) + 2 * ink(x, y + 1) + ink(x + 1, y + 1) -
                           ink(x - 1, y - 1) - 2 * ink(x, y - 1) - ink(x + 1, y - 1);
                float edge = Clamp01(std::hypot(gx, gy) * edgeGain);
                // A flat, opaque fill has no edge and gets 0.12, while a strong outline reaches 1.
                // The theme's own colours are replaced by the glow colour.
                float k = Clamp01(edge + 0.12f * shape.At(x, y).a);
                glow.At(x, y) = {s.glow.r, s.glow.g, s.glow.b, k};
            }
        }
    }
    // Drawn after the edge pass, which would otherwise hollow out the digits and recolour them.
    Painter np = MakePainter(glow, view);
    Vec2 big = BigNumeralAt(note, Side::Back);
    DrawText(np, std::to_string(note.denomination), big.x, big.y, NumeralPixel(note.denomination),
             s.glowAlt);
    // Three layout units in pixels, 6 at scale 2, so the halo keeps its proportion at any zoom.
    int halo = std::max(1, static_cast<int>(3 * view.scale));
    out.AddDraw(glow.Blur(halo), 0, 0, 0.9f);
    out.AddDraw(glow, 0, 0, 0.75f);
    // Fluorescent fibres all over the paper, denser where the fibre element is.
    Image fibres = MakeCanvas(view);
    Painter fp = MakePainter(fibres, view);
    const Rgba colours[] = {MakeRgb(255, 240, 80), MakeRgb(80, 255, 140), MakeRgb(90, 170, 255),
                            MakeRgb(255, 110, 80)};
    // Seeding by the picture's name repeats the same fibres in every view of a note. The draws
    // must not depend on the window: skipping fibres outside it would shift the sequence, and a
    // close-up would no longer match the whole side.
    Rng rng(HashName(note.urlImgUv));
    auto fibre = [&](Region r) {
        Vec2 a = r.At(rng.Uniform(), rng.Uniform());
        float ang = rng.Range(0, 2 * kPi);
        float len = rng.Range(4, 14);
        Vec2 b{a.x + std::cos(ang) * len, a.y + std::sin(ang) * len};
        Vec2 m{(a.x + b.x) / 2 + rng.Range(-4, 4), (a.y + b.y) / 2 + rng.Range(-4, 4)};
        // With m as both control points, the middle of the curve moves by three quarters of m's
        // shift, so at most 3 units along an axis.
        fp.Polyline(BezierPoints(a, m, m, b, 10), 0.55f, colours[rng.Int(0, 3)]);
    };
    Region whole{0, 0, static_cast<float>(note.width), static_cast<float>(note.height)};
    for (int i = 0; i < 650; ++i) {
        fibre(whole);
    }
    for (const FeatureSpec& f : note.elements) {
        if (!f.isFront && f.idElementType == 7) {
            // Drawn from the same generator after the 650 general fibres, so changing that count
            // also moves these.
            for (int i = 0; i < 160; ++i) {
                fibre(FeatureRegion(f, note.height));
            }
        }
    }
    // A blurred copy under the sharp one gives the fibres a halo half as wide as that of the
    // themes.
    out.AddDraw(fibres.Blur(std::max(1, halo / 2)), 0, 0, 0.8f);
    out.AddDraw(fibres, 0, 0, 1.0f);
    return out;
}

} // namespace assetgen
