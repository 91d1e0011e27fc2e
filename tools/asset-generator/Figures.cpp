/*
 * Draws simple emblem figures through a Painter and builds the outline of a star. Each Draw
 * function takes an anchor point (c or base) and one main size and works out its coordinates as
 * fractions of that size, with y growing downwards, so a figure scales as a whole. Shapes are
 * painted from back to front, so the order of the calls decides what stays visible. Nothing is
 * kept between calls; the one random figure seeds its own Rng.
 */
#include "Figures.h"

#include "Rng.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// With size 100 the face is centred 62 above base and has a half-height of 20, so it ends 82 above
// base. Hair behind the face is painted before the face ellipse and hair in front of it
// afterwards, so a new hair style may need a part in both places.
void DrawBust(Painter& p, Vec2 base, float size, const BustStyle& s) {
    float headR = size * 0.2f;
    Vec2 head{base.x, base.y - size * 0.62f};
    // Shoulders and coat.
    std::vector<Vec2> shoulders = BezierPoints(
        {base.x - size * 0.45f, base.y}, {base.x - size * 0.45f, base.y - size * 0.32f},
        {base.x - size * 0.2f, base.y - size * 0.38f}, {base.x, base.y - size * 0.38f}, 16);
    // Mirrors the left curve and starts where that one ends, at the top middle. Appending it gives
    // one outline from left to right, which the polygon closes along the base line.
    std::vector<Vec2> right = BezierPoints(
        {base.x, base.y - size * 0.38f}, {base.x + size * 0.2f, base.y - size * 0.38f},
        {base.x + size * 0.45f, base.y - size * 0.32f}, {base.x + size * 0.45f, base.y}, 16);
    shoulders.insert(shoulders.end(), right.begin(), right.end());
    if (s.hairStyle == Hair::Veil) {
        // The veil falls behind the shoulders.
        p.FillPolygon({{head.x - headR * 1.5f, head.y - headR * 0.6f},
                       {head.x + headR * 1.5f, head.y - headR * 0.6f},
                       {base.x + size * 0.5f, base.y},
                       {base.x - size * 0.5f, base.y}},
                      s.hair);
        p.FillEllipse(head, headR * 1.45f, headR * 1.35f, s.hair);
    }
    // Narrower than the veil at the base (0.45 against 0.5 of size on each side), so a strip of
    // veil stays visible beside the coat.
    p.FillPolygon(shoulders, s.coat);
    // Shirt opening.
    p.FillPolygon({{base.x - size * 0.1f, base.y - size * 0.37f},
                   {base.x + size * 0.1f, base.y - size * 0.37f},
                   {base.x, base.y - size * 0.12f}},
                  s.shirt);
    // Neck.
    p.FillRect(head.x - headR * 0.4f, head.y + headR * 0.6f, headR * 0.8f, size * 0.16f, s.skin);
    // Larger than the face ellipse painted after it, so what remains is a rim of hair around the
    // face.
    if (s.hairStyle == Hair::Long || s.hairStyle == Hair::Bun) {
        p.FillEllipse({head.x, head.y - headR * 0.15f}, headR * 1.12f, headR * 1.25f, s.hair);
    }
    if (s.hairStyle == Hair::Veil) {
        // White wimple around the face.
        p.FillEllipse({head.x, head.y + headR * 0.1f}, headR * 1.12f, headR * 1.25f, s.shirt);
    }
    p.FillEllipse(head, headR * 0.85f, headR, s.skin);
    // Angles from kPi to 2 * kPi trace the upper half of a circle because y grows downwards, so
    // these arcs become caps over the forehead. Veil adds nothing here, since its parts had to go
    // under the face.
    switch (s.hairStyle) {
    case Hair::Bald:
        p.FillEllipse({head.x - headR * 0.8f, head.y - headR * 0.1f}, headR * 0.3f, headR * 0.55f,
                      s.hair);
        p.FillEllipse({head.x + headR * 0.8f, head.y - headR * 0.1f}, headR * 0.3f, headR * 0.55f,
                      s.hair);
        break;
    case Hair::Parted:
        p.FillPolygon(
            ArcPoints({head.x, head.y - headR * 0.3f}, headR * 0.8f, kPi * 1.0f, kPi * 2.0f, 16),
            s.hair);
        break;
    case Hair::Bun:
        p.FillPolygon(
            ArcPoints({head.x, head.y - headR * 0.3f}, headR * 0.82f, kPi, kPi * 2.0f, 16), s.hair);
        p.FillCircle({head.x, head.y - headR * 1.05f}, headR * 0.45f, s.hair);
        break;
    case Hair::Scarf:
        p.FillPolygon(ArcPoints({head.x, head.y - headR * 0.15f}, headR * 1.0f, kPi, 2 * kPi, 16),
                      s.shirt);
        p.FillPolygon({{head.x + headR * 0.7f, head.y - headR * 0.5f},
                       {head.x + headR * 1.5f, head.y + headR * 0.2f},
                       {head.x + headR * 1.1f, head.y + headR * 0.4f}},
                      s.shirt);
        break;
    case Hair::Long:
        p.FillPolygon(ArcPoints({head.x, head.y - headR * 0.3f}, headR * 0.8f, kPi, kPi * 2.0f, 16),
                      s.hair);
        break;
    case Hair::Veil:
        break;
    }
    if (s.beard) {
        // Angles between 0 and kPi lie below the centre; stopping 0.1 radians short at both ends
        // keeps the beard just under the horizontal.
        p.FillPolygon(
            ArcPoints({head.x, head.y + headR * 0.2f}, headR * 0.8f, 0.1f, kPi - 0.1f, 16), s.hair);
    }
    if (s.moustache) {
        p.FillEllipse({head.x, head.y + headR * 0.42f}, headR * 0.45f, headR * 0.12f, s.hair);
    }
}

void DrawButterfly(Painter& p, Vec2 c, float span, float rotation, float open, Rgba wing,
                   Rgba veins) {
    float cr = std::cos(rotation);
    float sr = std::sin(rotation);
    // Maps body coordinates, in fractions of span around c, to the picture: rotation first, then
    // scale and shift.
    auto at = [&](float x, float y) {
        return Vec2{c.x + (x * cr - y * sr) * span, c.y + (x * sr + y * cr) * span};
    };
    // Narrows the wings across the body but not along it. An open of 0 gives 0.15, so folded wings
    // remain as slivers; 0.5 gives 0.575 and 1 the full width.
    float k = 0.15f + 0.85f * open;
    struct WingShape {
        float cx, cy, rx, ry, rot;
    };
    // Positions and radii are fractions of span. The upper pair comes first, so the lower pair is
    // painted over it where they meet.
    const WingShape wings[4] = {{-0.24f, -0.12f, 0.25f, 0.17f, -0.5f},
                                {0.24f, -0.12f, 0.25f, 0.17f, 0.5f},
                                {-0.17f, 0.14f, 0.17f, 0.13f, 0.6f},
                                {0.17f, 0.14f, 0.17f, 0.13f, -0.6f}};
    for (const WingShape& w : wings) {
        Vec2 centre = at(w.cx * k, w.cy);
        auto pts = EllipsePoints(centre, w.rx * span * k, w.ry * span, w.rot * k + rotation, 40);
        p.FillPolygon(pts, wing);
        p.Polyline(pts, span * 0.025f, veins, true);
        // Veins from the body outwards.
        for (int i = 0; i < 3; ++i) {
            float a = w.rot + (i - 1) * 0.45f;
            Vec2 from = at(0, w.cy * 0.3f);
            Vec2 to = {centre.x + std::cos(a + rotation) * w.rx * span * k * 0.8f *
                                      (w.cx < 0 ? -1.0f : 1.0f),
                       centre.y + std::sin(a + rotation) * w.ry * span * 0.8f};
            p.Line(from, to, span * 0.012f, veins);
        }
        // White dots along the dark margin.
        for (int i = 0; i < 6; ++i) {
            float t = 2 * kPi * i / 6 + 0.3f;
            Vec2 d{centre.x + std::cos(t) * w.rx * span * k * 0.85f,
                   centre.y + std::sin(t) * w.ry * span * 0.85f};
            p.FillCircle(d, span * 0.012f, MakeRgb(250, 250, 245));
        }
    }
    // Painted after the wings so that the body hides their inner edges and the starting points of
    // the veins.
    p.FillEllipse(c, span * 0.03f, span * 0.2f, veins, rotation);
    p.Line(at(0, -0.18f), at(-0.08f, -0.32f), span * 0.01f, veins);
    p.Line(at(0, -0.18f), at(0.08f, -0.32f), span * 0.01f, veins);
}

void DrawFlyingBird(Painter& p, Vec2 c, float span, Rgba body, Rgba head, Rgba beak) {
    float s = span;
    // One closed outline, symmetrical about c.x: from the left tip over the upper edge to the
    // right tip, then back along the notched lower edge. Keep the points in this order, or the
    // polygon crosses itself.
    std::vector<Vec2> wings = {{c.x - 0.5f * s, c.y - 0.05f * s},
                               {c.x - 0.36f * s, c.y - 0.2f * s},
                               {c.x - 0.12f * s, c.y - 0.12f * s},
                               {c.x, c.y - 0.06f * s},
                               {c.x + 0.12f * s, c.y - 0.12f * s},
                               {c.x + 0.36f * s, c.y - 0.2f * s},
                               {c.x + 0.5f * s, c.y - 0.05f * s},
                               {c.x + 0.44f * s, c.y},
                               {c.x + 0.4f * s, c.y - 0.02f * s},
                               {c.x + 0.36f * s, c.y + 0.03f * s},
                               {c.x + 0.3f * s, c.y + 0.01f * s},
                               {c.x + 0.1f * s, c.y + 0.06f * s},
                               {c.x - 0.1f * s, c.y + 0.06f * s},
                               {c.x - 0.3f * s, c.y + 0.01f * s},
                               {c.x - 0.36f * s, c.y + 0.03f * s},
                               {c.x - 0.4f * s, c.y - 0.02f * s},
                               {c.x - 0.44f * s, c.y}};
    p.FillPolygon(wings, body);
    // Tail fan.
    p.FillPolygon({{c.x - 0.05f * s, c.y + 0.05f * s},
                   {c.x + 0.05f * s, c.y + 0.05f * s},
                   {c.x + 0.09f * s, c.y + 0.22f * s},
                   {c.x - 0.09f * s, c.y + 0.22f * s}},
                  body);
    p.FillEllipse({c.x, c.y}, 0.06f * s, 0.13f * s, body);
    p.FillCircle({c.x, c.y - 0.12f * s}, 0.05f * s, head);
    // The head circle ends 0.17 of the span above c and the tip lies at 0.2, so the beak sticks
    // out by 0.03.
    p.FillPolygon({{c.x - 0.02f * s, c.y - 0.15f * s},
                   {c.x + 0.02f * s, c.y - 0.15f * s},
                   {c.x, c.y - 0.2f * s}},
                  beak);
}

void DrawFir(Painter& p, Vec2 base, float height, Rgba leaves) {
    p.FillRect(base.x - height * 0.03f, base.y - height * 0.15f, height * 0.06f, height * 0.15f,
               MakeRgb(90, 60, 40));
    // Three overlapping tiers, each lower and wider than the one before. For height 100 they span
    // 100 to 35, 78 to 23 and 56 to 11 above base, so the last one covers the top of the trunk,
    // which is 15 tall.
    for (int i = 0; i < 3; ++i) {
        float top = base.y - height * (1.0f - i * 0.22f);
        float bottom = base.y - height * (0.35f - i * 0.12f);
        float half = height * (0.16f + i * 0.06f);
        p.FillPolygon({{base.x, top}, {base.x + half, bottom}, {base.x - half, bottom}}, leaves);
    }
}

void DrawWheel(Painter& p, Vec2 c, float r, Rgba rim, int spokes) {
    p.StrokeEllipse(c, r, r, r * 0.16f, rim);
    for (int i = 0; i < spokes; ++i) {
        float a = kPi * i / spokes;
        Vec2 d{std::cos(a) * r, std::sin(a) * r};
        p.Line(c - d, c + d, r * 0.08f, rim);
    }
    p.FillCircle(c, r * 0.18f, rim);
}

void DrawCanopy(Painter& p, Vec2 c, float r, Rgba dark, Rgba light, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        // Centres lie up to 0.7 r from c, squashed to 0.6 vertically. With a blob's own radius of
        // up to 0.45 r, the cluster can reach about 1.15 r sideways.
        float a = rng.Range(0, 2 * kPi);
        float d = rng.Range(0, r * 0.7f);
        Vec2 at{c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.6f};
        p.FillEllipse(at, r * rng.Range(0.3f, 0.45f), r * rng.Range(0.2f, 0.3f),
                      i % 2 ? dark : light, rng.Range(-0.5f, 0.5f));
    }
}

void DrawRosette(Painter& p, Vec2 c, float r, int petals, int layers, float width, Rgba ink) {
    for (int layer = 0; layer < layers; ++layer) {
        // Gives each layer its own phase so that the curves interleave instead of coinciding.
        // petals and layers are divisors here, so petals must not be 0; with no layers the loop
        // draws nothing.
        float phase = layer * kPi / (petals * layers);
        float big = r * (1.0f - 0.08f * layer);
        float small = big / petals;
        float d = big * 0.55f;
        std::vector<Vec2> pts;
        // More petals mean tighter bends, so the number of steps grows with them: 7 petals take
        // 640 steps.
        const int n = 360 + 40 * petals;
        // Runs up to and including n, so the last point meets the first and the open polyline
        // looks closed. This works because R / small equals petals - 1, a whole number.
        for (int i = 0; i <= n; ++i) {
            float t = 2 * kPi * i / n;
            // Hypotrochoid: a circle rolling inside a circle.
            float R = big - small;
            float x = R * std::cos(t + phase) + d * std::cos(R / small * t + phase);
            float y = R * std::sin(t + phase) - d * std::sin(R / small * t + phase);
            // R + d is the farthest the curve gets from its centre, so this scale makes the petal
            // tips of each layer touch radius r.
            float k = r / (R + d);
            pts.push_back({c.x + x * k, c.y + y * k});
        }
        p.Polyline(pts, width, ink);
    }
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, float rotation) {
    std::vector<Vec2> pts;
    // Ten points 36 degrees apart, alternating between the two radii. With rotation 0 the first is
    // an outer point straight up (-90 degrees), and the second an inner one at -54 degrees.
    for (int i = 0; i < 10; ++i) {
        float a = rotation - kPi / 2 + kPi * i / 5;
        float r = i % 2 ? inner : outer;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

} // namespace assetgen
