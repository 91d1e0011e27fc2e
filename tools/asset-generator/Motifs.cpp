/*
 * Paints small illustrated scenes into a rectangle of a Painter's canvas, chosen by a text key.
 * DrawMotif looks the key up in a table of scene functions and draws a rosette when there is no
 * match; MotifKey cuts such a key out of a longer stem. The scenes place their shapes by fractions
 * of the region, u to the right and v downward, so a picture follows the size of its region.
 * Shapes go down back to front, so the order of the calls decides what covers what. Random
 * generators are created inside the drawing calls with fixed or derived seeds, and are not shared
 * between scenes.
 */
#include "Motifs.h"

#include "Rng.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// These colours are shared between scenes, so a change reaches further than one picture: kStone,
// for instance, is used for the arch, the island, the courtyard and the pyramid.
const Rgba kWhite = MakeRgb(250, 250, 246);
const Rgba kStone = MakeRgb(214, 200, 176);
const Rgba kStoneDark = MakeRgb(150, 135, 115);
const Rgba kLeaf = MakeRgb(46, 110, 60);
const Rgba kLeafLight = MakeRgb(96, 160, 82);
const Rgba kWater = MakeRgb(70, 150, 175, 0.85f);
const Rgba kWaterDeep = MakeRgb(40, 100, 150, 0.9f);
const Rgba kGreen = MakeRgb(0, 122, 70);
const Rgba kRed = MakeRgb(200, 30, 40);

// Fills the region from fromV down to its lower edge and lays six wave lines over the gradient. It
// covers whatever was painted there before, so scenes call it before the things that stand in or
// on the water.
void Water(Painter& p, Region r, float fromV, Rgba top, Rgba bottom, Rgba line) {
    Vec2 a = r.At(0, fromV);
    p.VerticalGradient(r.x, a.y, r.w, r.y + r.h - a.y, top, bottom);
    for (int i = 0; i < 6; ++i) {
        // Each line sits in the middle of one of six equal bands: for water 60 units deep they lie
        // 5, 15, 25, 35, 45 and 55 below the surface.
        float y = a.y + (r.y + r.h - a.y) * (i + 0.5f) / 6;
        std::vector<Vec2> wave;
        for (int k = 0; k <= 60; ++k) {
            float x = r.x + r.w * k / 60;
            // The phase uses the canvas x, not a fraction of the width, so a wave is about 79
            // units long (2 pi / 0.08) at any region size and a wider region shows more of them.
            // The i term shifts each line so that crests do not stack up.
            wave.push_back({x, y + std::sin(x * 0.08f + i * 1.7f) * r.h * 0.01f});
        }
        p.Polyline(wave, r.h * 0.006f, line);
    }
}

// Each figure is a rounded body with a head on top. Three random values are used per figure, for
// place, clothes and skin, so an extra draw in the loop would change everyone after it. A count of
// zero draws nothing.
void Crowd(Painter& p, Region r, float fromV, float toV, unsigned seed, int count) {
    Rng rng(seed);
    const Rgba skins[] = {MakeRgb(200, 150, 110), MakeRgb(170, 120, 85), MakeRgb(225, 180, 140)};
    const Rgba clothes[] = {MakeRgb(60, 60, 80), MakeRgb(120, 40, 40), MakeRgb(230, 225, 210),
                            MakeRgb(40, 90, 60)};
    for (int i = 0; i < count; ++i) {
        float u = rng.Uniform();
        // Rows advance with i, so later figures stand lower and overlap earlier ones like people
        // in front. With 60 figures from 0.72 to 0.98, figure 30 is at 0.85 and the last at about
        // 0.976; toV itself is not reached.
        float v = fromV + (toV - fromV) * (static_cast<float>(i) / count);
        Vec2 c = r.At(u, v);
        // Figures grow towards the bottom for depth: the factor is 1.16 at v 0.72 and 1.29 at v
        // 0.98.
        float s = r.h * 0.035f * (0.8f + 0.5f * v);
        // The upper bounds 3 here and 2 below are the last indexes of clothes and skins, so they
        // have to change together with those arrays.
        p.FillRoundRect(c.x - s * 0.9f, c.y, s * 1.8f, s * 2.2f, s * 0.6f, clothes[rng.Int(0, 3)]);
        p.FillCircle({c.x, c.y - s * 0.4f}, s * 0.65f, skins[rng.Int(0, 2)]);
    }
}

// The point is both the top of the pole and the upper left corner of the cloth. A size of 100
// gives a cloth 100 wide and 62 high on a pole 160 long.
void Flag(Painter& p, Vec2 poleTop, float size, bool trigarante) {
    p.Line(poleTop, {poleTop.x, poleTop.y + size * 1.6f}, size * 0.05f, MakeRgb(90, 60, 40));
    float w = size;
    float h = size * 0.62f;
    // Maps cloth fractions to the canvas and lifts or lowers them by a sine of u. The shift is
    // zero at u = 0, so the cloth stays fixed to the pole, and it does not depend on v, so
    // vertical edges remain vertical. Only the corners of a band pass through here; the edges
    // between them are straight.
    auto wave = [&](float u, float v) {
        return Vec2{poleTop.x + u * w, poleTop.y + v * h + std::sin(u * 5.0f) * h * 0.08f};
    };
    auto stripe = [&](float u0, float u1, float v0, float v1, Rgba c) {
        p.FillPolygon({wave(u0, v0), wave(u1, v0), wave(u1, v1), wave(u0, v1)}, c);
    };
    if (trigarante) {
        // Three diagonal bands: white, green and red.
        std::vector<Vec2> a = {wave(0, 0), wave(0.45f, 0), wave(0, 0.75f)};
        // Neighbouring bands reuse the same corner points, (0.45, 0) with (0, 0.75) and (1, 0.15)
        // with (0.3, 1), so together they cover the cloth without a gap. Move such a point in both
        // lists.
        std::vector<Vec2> b = {wave(0.45f, 0), wave(1, 0), wave(1, 0.15f),
                               wave(0.3f, 1),  wave(0, 1), wave(0, 0.75f)};
        std::vector<Vec2> c = {wave(1, 0.15f), wave(1, 1), wave(0.3f, 1)};
        p.FillPolygon(a, kWhite);
        p.FillPolygon(b, kGreen);
        p.FillPolygon(c, kRed);
        p.FillPolygon(StarPoints(wave(0.5f, 0.5f), h * 0.14f, h * 0.06f), MakeRgb(235, 200, 60));
    } else {
        stripe(0, 0.34f, 0, 1, kGreen);
        // Each stripe starts 0.01 before the previous one ends, so the background cannot show
        // through at the joints.
        stripe(0.33f, 0.67f, 0, 1, kWhite);
        stripe(0.66f, 1, 0, 1, kRed);
        p.FillCircle(wave(0.5f, 0.5f), h * 0.12f, MakeRgb(150, 110, 50));
    }
}

void Trigarante(Painter& p, Region r, Rgba ink) {
    // Triumphal arch with its opening in shade.
    Vec2 a0 = r.At(0.36f, 0.12f);
    Vec2 a1 = r.At(0.74f, 0.82f);
    p.FillRect(a0.x, a0.y, a1.x - a0.x, a1.y - a0.y, kStone);
    p.FillRect(a0.x - r.w * 0.02f, a0.y, a1.x - a0.x + r.w * 0.04f, r.h * 0.06f, kStoneDark);
    // The opening is centred at 0.55, halfway between the arch's sides at 0.36 and 0.74; the two
    // columns at 0.41 and 0.69 are placed evenly about the same axis.
    Vec2 oc = r.At(0.55f, 0.5f);
    float ow = r.w * 0.1f;
    // With y growing downward, the sweep from pi to 2 pi is the upper half of the circle. The
    // rectangle below has the same width and starts at the circle's centre, which makes one
    // round-topped opening.
    p.FillPolygon(ArcPoints(oc, ow, kPi, 2 * kPi, 24), MakeRgb(90, 70, 70));
    p.FillRect(oc.x - ow, oc.y, ow * 2, a1.y - oc.y, MakeRgb(90, 70, 70));
    p.StrokeRect(a0.x, a0.y, a1.x - a0.x, a1.y - a0.y, r.h * 0.008f, ink);
    for (float u : {0.41f, 0.69f}) {
        Vec2 c = r.At(u, 0.2f);
        p.FillRect(c.x - r.w * 0.012f, c.y, r.w * 0.024f, a1.y - c.y, kStoneDark);
    }
    Flag(p, r.At(0.08f, 0.08f), r.h * 0.3f, true);
    Flag(p, r.At(0.8f, 0.1f), r.h * 0.26f, false);
    // Comes last because the crowd starts at v 0.72, above the arch's foot at 0.82, and has to
    // stand in front of it.
    Crowd(p, r, 0.72f, 0.98f, 2021, 60);
}

void Manglar(Painter& p, Region r, Rgba ink) {
    Water(p, r, 0.62f, kWater, kWaterDeep, WithAlpha(kWhite, 0.5f));
    for (float u : {0.2f, 0.62f}) {
        Vec2 trunk = r.At(u, 0.5f);
        Rgba bark = MakeRgb(110, 75, 50);
        p.FillRect(trunk.x - r.w * 0.01f, r.At(0, 0.25f).y, r.w * 0.02f, trunk.y - r.At(0, 0.25f).y,
                   bark);
        for (int i = 0; i < 6; ++i) {
            // The half-step offset spreads six roots evenly to both sides, from -2.5 to 2.5 steps,
            // so none drops straight down. The outermost reach 0.135 of the width from the trunk
            // after the factor 1.2 at the tip.
            float spread = (i - 2.5f) * r.w * 0.045f;
            // Roots leave the trunk's lower end at v 0.5 and finish at 0.8, below the water line
            // at 0.62, so they must be painted after the water.
            p.Polyline(BezierPoints(trunk, {trunk.x + spread * 0.3f, trunk.y - r.h * 0.05f},
                                    {trunk.x + spread, trunk.y + r.h * 0.05f},
                                    {trunk.x + spread * 1.2f, r.At(0, 0.8f).y}, 16),
                       r.h * 0.014f, bark);
        }
        // The seed comes from the tree's position, 20 and 62 here, which gives the two canopies
        // different seeds. Moving a tree also changes its seed.
        DrawCanopy(p, r.At(u, 0.22f), r.w * 0.16f, kLeaf, kLeafLight,
                   static_cast<unsigned>(u * 100));
    }
    // Crocodile at the water line.
    Rgba croc = MakeRgb(80, 95, 55);
    std::vector<Vec2> body = {r.At(0.05f, 0.74f), r.At(0.18f, 0.69f), r.At(0.34f, 0.7f),
                              r.At(0.46f, 0.72f), r.At(0.52f, 0.74f), r.At(0.46f, 0.77f),
                              r.At(0.3f, 0.78f),  r.At(0.16f, 0.77f)};
    p.FillPolygon(body, croc);
    for (int i = 0; i < 10; ++i) {
        Vec2 b = r.At(0.12f + i * 0.028f, 0.7f);
        p.FillPolygon({{b.x - r.w * 0.008f, b.y + r.h * 0.01f},
                       {b.x + r.w * 0.008f, b.y + r.h * 0.01f},
                       {b.x, b.y - r.h * 0.02f}},
                      MakeRgb(60, 70, 40));
    }
    p.FillCircle(r.At(0.44f, 0.715f), r.h * 0.012f, MakeRgb(230, 200, 60));
    // Heron on a root.
    Rgba heron = MakeRgb(235, 235, 240);
    Vec2 hb = r.At(0.82f, 0.5f);
    p.FillEllipse(hb, r.w * 0.05f, r.h * 0.06f, heron, -0.4f);
    p.Polyline(BezierPoints({hb.x + r.w * 0.03f, hb.y - r.h * 0.03f},
                            {hb.x + r.w * 0.07f, hb.y - r.h * 0.12f},
                            {hb.x + r.w * 0.01f, hb.y - r.h * 0.16f},
                            {hb.x + r.w * 0.05f, hb.y - r.h * 0.24f}, 16),
               r.h * 0.016f, heron);
    // The neck curve ends 0.24 of the height above the body and the head is centred at 0.25 with
    // radius 0.02, so it covers the end of the neck. Both have to move together.
    Vec2 head{hb.x + r.w * 0.05f, hb.y - r.h * 0.25f};
    p.FillCircle(head, r.h * 0.02f, heron);
    p.Line(head, {head.x + r.w * 0.06f, head.y + r.h * 0.01f}, r.h * 0.008f, MakeRgb(230, 180, 40));
    for (float dx : {-0.01f, 0.01f}) {
        p.Line({hb.x + dx * r.w, hb.y + r.h * 0.05f}, {hb.x + dx * r.w * 2, r.At(0, 0.66f).y},
               r.h * 0.006f, ink);
    }
}

void Tenochtitlan(Painter& p, Region r, Rgba ink) {
    // Volcanoes behind the city.
    for (auto [u, s] : {std::pair{0.2f, 0.42f}, std::pair{0.46f, 0.36f}}) {
        Vec2 top = r.At(u, 0.12f);
        p.FillPolygon({top,
                       {top.x + r.w * s * 0.6f, r.At(0, 0.5f).y},
                       {top.x - r.w * s * 0.6f, r.At(0, 0.5f).y}},
                      MakeRgb(120, 130, 160));
        p.FillPolygon({top,
                       {top.x + r.w * 0.05f, top.y + r.h * 0.07f},
                       {top.x - r.w * 0.05f, top.y + r.h * 0.07f}},
                      kWhite);
    }
    Water(p, r, 0.5f, kWater, kWaterDeep, WithAlpha(kWhite, 0.45f));
    // The city on its island: platform, twin temple and houses.
    Vec2 isl = r.At(0.05f, 0.55f);
    p.FillRect(isl.x, isl.y, r.w * 0.58f, r.h * 0.12f, kStone);
    for (int i = 0; i < 4; ++i) {
        // Four tiers, each narrower and higher than the last: widths 0.26, 0.21, 0.16 and 0.11 of
        // the region, with lower edges at v 0.55, 0.48, 0.41 and 0.34.
        float w = r.w * (0.26f - i * 0.05f);
        Vec2 c = r.At(0.32f, 0.55f - i * 0.07f);
        p.FillRect(c.x - w / 2, c.y - r.h * 0.07f, w, r.h * 0.07f, i % 2 ? kStone : kStoneDark);
    }
    // 0.27 is the top of the last tier, 0.55 - 4 * 0.07, so it depends on the number and height of
    // the tiers. The two temples span 0.1 of the width and fit on the top tier's 0.11.
    Vec2 top = r.At(0.32f, 0.27f);
    p.FillRect(top.x - r.w * 0.05f, top.y - r.h * 0.07f, r.w * 0.04f, r.h * 0.07f, kRed);
    p.FillRect(top.x + r.w * 0.01f, top.y - r.h * 0.07f, r.w * 0.04f, r.h * 0.07f,
               MakeRgb(40, 90, 170));
    Rng rng(1325);
    for (int i = 0; i < 14; ++i) {
        Vec2 h = r.At(rng.Range(0.06f, 0.6f), rng.Range(0.6f, 0.64f));
        // Keeps the ground in front of the pyramid free of houses. The test comes after both
        // random values are drawn, so a skipped house does not shift the places of the later ones;
        // fewer than 14 may appear.
        if (std::abs(h.x - top.x) < r.w * 0.14f) {
            continue;
        }
        p.FillRect(h.x, h.y - r.h * 0.04f, r.w * 0.03f, r.h * 0.04f, kWhite);
        p.StrokeRect(h.x, h.y - r.h * 0.04f, r.w * 0.03f, r.h * 0.04f, r.h * 0.004f, ink);
    }
    // Canals across the island.
    for (float u : {0.14f, 0.5f}) {
        // v 0.67 is the lower edge of the island platform, 0.55 + 0.12. The lines run on over the
        // water from there.
        p.Line(r.At(u, 0.67f), r.At(u + 0.03f, 0.9f), r.h * 0.012f, kWaterDeep);
    }
    // The eagle on the prickly pear.
    Vec2 rock = r.At(0.8f, 0.82f);
    p.FillEllipse(rock, r.w * 0.09f, r.h * 0.05f, kStoneDark);
    Rgba nopal = MakeRgb(60, 130, 70);
    const std::pair<float, float> pads[] = {{0.8f, 0.7f},  {0.74f, 0.58f}, {0.86f, 0.58f},
                                            {0.7f, 0.46f}, {0.9f, 0.46f},  {0.8f, 0.5f}};
    for (auto [u, v] : pads) {
        // The tilt follows the distance from the plant's axis at u 0.8: pads at 0.7 and 0.9 get
        // about -0.4 and 0.4, and those on the axis stay upright.
        p.FillEllipse(r.At(u, v), r.w * 0.035f, r.h * 0.075f, nopal, (u - 0.8f) * 4);
    }
    Vec2 eagle = r.At(0.8f, 0.3f);
    Rgba brown = MakeRgb(110, 70, 40);
    // The wings are mirror images about eagle.x, so a change to one needs the same change to the
    // other with the sign of x reversed. They are painted before the body, which hides their inner
    // corners.
    p.FillPolygon({{eagle.x - r.w * 0.16f, eagle.y - r.h * 0.2f},
                   {eagle.x - r.w * 0.02f, eagle.y - r.h * 0.02f},
                   {eagle.x - r.w * 0.04f, eagle.y + r.h * 0.1f}},
                  brown);
    p.FillPolygon({{eagle.x + r.w * 0.16f, eagle.y - r.h * 0.2f},
                   {eagle.x + r.w * 0.02f, eagle.y - r.h * 0.02f},
                   {eagle.x + r.w * 0.04f, eagle.y + r.h * 0.1f}},
                  brown);
    p.FillEllipse(eagle, r.w * 0.04f, r.h * 0.12f, brown);
    p.FillCircle({eagle.x, eagle.y - r.h * 0.12f}, r.h * 0.04f, MakeRgb(140, 95, 55));
    p.FillPolygon({{eagle.x + r.w * 0.01f, eagle.y - r.h * 0.13f},
                   {eagle.x + r.w * 0.035f, eagle.y - r.h * 0.11f},
                   {eagle.x + r.w * 0.01f, eagle.y - r.h * 0.1f}},
                  MakeRgb(230, 180, 40));
}

void Ajolote(Painter& p, Region r, Rgba ink) {
    // Starting at v 0, the water fills the whole region and serves as the background, so it has to
    // be the first thing drawn.
    Water(p, r, 0.0f, MakeRgb(150, 200, 205, 0.55f), MakeRgb(80, 150, 170, 0.75f),
          WithAlpha(kWhite, 0.35f));
    // Maize on the chinampa.
    p.FillRect(r.x + r.w * 0.68f, r.y + r.h * 0.86f, r.w * 0.32f, r.h * 0.14f,
               MakeRgb(120, 90, 60));
    for (float u : {0.74f, 0.84f, 0.94f}) {
        Vec2 base = r.At(u, 0.88f);
        Vec2 tip = r.At(u, 0.1f);
        p.Line(base, tip, r.w * 0.008f, kLeaf);
        for (int i = 0; i < 4; ++i) {
            // Leaves grow at 0.2, 0.38, 0.56 and 0.74 of the stalk's length, starting on the left
            // and changing sides each time.
            float y = base.y - (base.y - tip.y) * (0.2f + i * 0.18f);
            float side = i % 2 ? 1.0f : -1.0f;
            p.Polyline(BezierPoints({base.x, y}, {base.x + side * r.w * 0.04f, y - r.h * 0.08f},
                                    {base.x + side * r.w * 0.07f, y - r.h * 0.02f},
                                    {base.x + side * r.w * 0.08f, y + r.h * 0.04f}, 12),
                       r.h * 0.012f, kLeafLight);
        }
        Vec2 cob = {base.x + r.w * 0.015f, base.y - (base.y - tip.y) * 0.5f};
        p.FillEllipse(cob, r.w * 0.014f, r.h * 0.07f, MakeRgb(240, 200, 70));
        // The five rows lie from -0.05 to 0.05 of the height about the cob's centre, inside its
        // half height of 0.07.
        for (int k = 0; k < 5; ++k) {
            p.Line({cob.x - r.w * 0.01f, cob.y - r.h * 0.05f + k * r.h * 0.025f},
                   {cob.x + r.w * 0.01f, cob.y - r.h * 0.05f + k * r.h * 0.025f}, r.h * 0.003f,
                   MakeRgb(190, 150, 40));
        }
    }
    // The axolotl.
    Rgba pink = MakeRgb(240, 165, 175);
    Rgba gill = MakeRgb(215, 80, 110);
    Vec2 c = r.At(0.36f, 0.55f);
    // The tail's blunt end is at 0.1 of the width from the centre, within the body's half width of
    // 0.17, so the ellipse painted next hides the joint.
    p.FillPolygon({{c.x + r.w * 0.1f, c.y - r.h * 0.05f},
                   {c.x + r.w * 0.34f, c.y + r.h * 0.02f},
                   {c.x + r.w * 0.1f, c.y + r.h * 0.07f}},
                  pink);
    p.FillEllipse(c, r.w * 0.17f, r.h * 0.11f, pink);
    for (float u : {-0.08f, 0.1f}) {
        p.Line({c.x + u * r.w, c.y + r.h * 0.08f}, {c.x + u * r.w - r.w * 0.03f, c.y + r.h * 0.2f},
               r.h * 0.03f, pink);
    }
    Vec2 head{c.x - r.w * 0.17f, c.y - r.h * 0.03f};
    // Three gill branches go up and three down. Successive branches reach 0.02, 0.05 and 0.08 of
    // the width to the side and 0.12, 0.16 and 0.2 of the height outward. Their roots lie within
    // the head's ellipse, which is drawn afterwards to cover them.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            Vec2 from{head.x + r.w * 0.02f, head.y + side * r.h * 0.05f};
            Vec2 to{from.x + r.w * (0.02f + 0.03f * i), from.y + side * r.h * (0.12f + 0.04f * i)};
            p.Line(from, to, r.h * 0.02f, gill);
            for (int k = 1; k < 5; ++k) {
                // Side filaments sit at 0.2, 0.4, 0.6 and 0.8 of the branch, leaving both ends
                // bare.
                Vec2 q = from + (to - from) * (k / 5.0f);
                p.Line(q, {q.x + r.w * 0.012f, q.y + side * r.h * 0.02f}, r.h * 0.008f, gill);
            }
        }
    }
    p.FillEllipse(head, r.w * 0.1f, r.h * 0.1f, pink);
    p.FillCircle({head.x - r.w * 0.045f, head.y - r.h * 0.03f}, r.h * 0.015f, ink);
    p.Polyline(ArcPoints({head.x - r.w * 0.03f, head.y}, r.w * 0.04f, 0.3f, 1.4f, 10), r.h * 0.008f,
               ink);
}

void SorJuana(Painter& p, Region r, Rgba ink) {
    // Courtyard arches on two floors.
    for (int floor = 0; floor < 2; ++floor) {
        // Floor 0 is the lower one, since v grows downward.
        float v0 = floor == 0 ? 0.5f : 0.1f;
        float v1 = floor == 0 ? 0.95f : 0.45f;
        for (int i = 0; i < 5; ++i) {
            float u = 0.42f + i * 0.12f;
            // The round part of each arch begins 40 percent down its floor: at v 0.68 on the lower
            // floor (0.5 + 0.45 * 0.4) and at 0.24 on the upper.
            Vec2 c = r.At(u, v0 + (v1 - v0) * 0.4f);
            float rad = r.w * 0.045f;
            p.FillRect(c.x - rad, c.y, rad * 2, r.At(0, v1).y - c.y, MakeRgb(120, 90, 80, 0.5f));
            // The half circle and the rectangle are both half transparent and meet at c.y. If they
            // overlapped, a darker band would appear there.
            p.FillPolygon(ArcPoints(c, rad, kPi, 2 * kPi, 16), MakeRgb(120, 90, 80, 0.5f));
            p.Polyline(ArcPoints(c, rad + r.w * 0.01f, kPi, 2 * kPi, 16), r.h * 0.012f, kStone);
            // An opening of 0.09 and a pillar of 0.018 add up to 0.108 of the width, which fits
            // the arch spacing of 0.12.
            p.FillRect(c.x + rad, r.At(0, v0).y, r.w * 0.018f, r.At(0, v1).y - r.At(0, v0).y,
                       kStone);
        }
        p.FillRect(r.At(0.36f, 0).x, r.At(0, v0).y - r.h * 0.03f, r.w * 0.64f, r.h * 0.035f,
                   kStoneDark);
    }
    // Oval frame with the nun's portrait.
    Vec2 c = r.At(0.2f, 0.52f);
    p.FillEllipse(c, r.w * 0.17f, r.h * 0.46f, MakeRgb(245, 235, 215));
    p.StrokeEllipse(c, r.w * 0.17f, r.h * 0.46f, r.h * 0.02f, ink);
    // The limits are the oval's bounding box: 0.34 and 0.92 are twice its half axes of 0.17 and
    // 0.46. They must follow any change to the oval.
    p.Clip(c.x - r.w * 0.17f, c.y - r.h * 0.46f, r.w * 0.34f, r.h * 0.92f);
    BustStyle s;
    s.hairStyle = Hair::Veil;
    s.hair = MakeRgb(30, 28, 34);
    s.coat = MakeRgb(240, 238, 230);
    s.shirt = MakeRgb(250, 250, 248);
    DrawBust(p, r.At(0.2f, 0.98f), r.h * 0.82f, s);
    // The nun's badge on the chest.
    p.FillCircle(r.At(0.2f, 0.86f), r.h * 0.07f, MakeRgb(200, 160, 80));
    p.StrokeEllipse(r.At(0.2f, 0.86f), r.h * 0.07f, r.h * 0.07f, r.h * 0.01f, ink);
    // The painter belongs to the caller, so the clip has to be lifted before returning, or later
    // drawing would still be cut to this box.
    p.ClearClip();
}

void Monarca(Painter& p, Region r, Rgba ink) {
    // One generator serves the trees, then the flowers, then the small butterflies. Adding a tree
    // or a flower therefore changes everything random that follows; the large butterfly has fixed
    // values.
    Rng rng(100);
    for (int i = 0; i < 11; ++i) {
        float u = 0.04f + i * 0.092f;
        DrawFir(p, r.At(u, 0.72f), r.h * rng.Range(0.45f, 0.7f),
                i % 2 ? MakeRgb(30, 80, 55) : MakeRgb(50, 100, 65));
    }
    for (int i = 0; i < 12; ++i) {
        Vec2 f = r.At(rng.Range(0.02f, 0.98f), rng.Range(0.82f, 0.97f));
        p.Line(f, {f.x, f.y + r.h * 0.05f}, r.h * 0.006f, kLeaf);
        p.FillCircle(f, r.h * 0.025f, i % 2 ? MakeRgb(170, 90, 170) : MakeRgb(240, 200, 70));
    }
    Rgba orange = MakeRgb(240, 130, 30);
    DrawButterfly(p, r.At(0.52f, 0.45f), r.h * 0.6f, -0.15f, 1.0f, orange, ink);
    // Each row gives u, v and the size as a fraction of the region's height.
    const float spots[][3] = {{0.15f, 0.25f, 0.2f},
                              {0.84f, 0.2f, 0.22f},
                              {0.3f, 0.7f, 0.16f},
                              {0.78f, 0.72f, 0.18f},
                              {0.93f, 0.5f, 0.14f}};
    for (const auto& s : spots) {
        DrawButterfly(p, r.At(s[0], s[1]), r.h * s[2], rng.Range(-0.6f, 0.6f),
                      rng.Range(0.5f, 1.0f), orange, ink);
    }
}

void HidalgoMorelos(Painter& p, Region r, Rgba ink) {
    // Light rays behind the bell.
    Vec2 bc = r.At(0.5f, 0.36f);
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays fan over the upper half, 12 degrees apart. Dividing by 15, not 16, makes
        // the first and last ones level on both sides.
        float a = kPi + kPi * i / 15;
        p.Line(bc, {bc.x + std::cos(a) * r.w * 0.3f, bc.y + std::sin(a) * r.h * 0.45f},
               r.h * 0.008f, WithAlpha(MakeRgb(240, 220, 150), 0.8f));
    }
    Rgba bronze = MakeRgb(190, 150, 80);
    p.FillRect(bc.x - r.w * 0.14f, bc.y - r.h * 0.27f, r.w * 0.28f, r.h * 0.05f,
               MakeRgb(110, 75, 50));
    std::vector<Vec2> bell = BezierPoints(
        {bc.x - r.w * 0.05f, bc.y - r.h * 0.22f}, {bc.x - r.w * 0.06f, bc.y},
        {bc.x - r.w * 0.12f, bc.y + r.h * 0.1f}, {bc.x - r.w * 0.13f, bc.y + r.h * 0.2f}, 16);
    // The left side runs from crown to mouth and the right side from mouth to crown, so joining
    // them gives one continuous outline. With the right side in the other direction the outline
    // would cross itself.
    std::vector<Vec2> right = BezierPoints(
        {bc.x + r.w * 0.13f, bc.y + r.h * 0.2f}, {bc.x + r.w * 0.12f, bc.y + r.h * 0.1f},
        {bc.x + r.w * 0.06f, bc.y}, {bc.x + r.w * 0.05f, bc.y - r.h * 0.22f}, 16);
    bell.insert(bell.end(), right.begin(), right.end());
    p.FillPolygon(bell, bronze);
    p.Polyline(bell, r.h * 0.01f, ink, true);
    p.FillCircle({bc.x, bc.y + r.h * 0.24f}, r.h * 0.035f, MakeRgb(120, 90, 50));
    p.FillRect(bc.x - r.w * 0.13f, bc.y + r.h * 0.12f, r.w * 0.26f, r.h * 0.02f,
               MakeRgb(150, 115, 60));
    // Only the fields that differ are set; the others keep the values BustStyle starts with, so
    // changing those also affects these portraits.
    BustStyle hidalgo;
    hidalgo.hairStyle = Hair::Bald;
    hidalgo.hair = MakeRgb(235, 235, 230);
    DrawBust(p, r.At(0.17f, 1.0f), r.h * 0.78f, hidalgo);
    BustStyle morelos;
    morelos.hairStyle = Hair::Scarf;
    morelos.skin = MakeRgb(180, 130, 95);
    morelos.coat = MakeRgb(50, 45, 60);
    DrawBust(p, r.At(0.83f, 1.0f), r.h * 0.78f, morelos);
}

void Aguila(Painter& p, Region r, Rgba ink) {
    p.FillCircle(r.At(0.85f, 0.2f), r.h * 0.12f, MakeRgb(250, 220, 140, 0.8f));
    Rgba sand = MakeRgb(225, 190, 130);
    Rgba sandDark = MakeRgb(200, 160, 105);
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> dune;
        float v = 0.68f + i * 0.1f;
        for (int k = 0; k <= 40; ++k) {
            float u = k / 40.0f;
            // Each dune has its own frequency and phase, so the ridges do not run parallel. The
            // first one peaks at u = 1/3, where the sine is 1 and v is 0.62, and sinks to 0.74 at
            // the right edge.
            dune.push_back(r.At(u, v - 0.06f * std::sin(u * kPi * (1.5f + i) + i)));
        }
        // The ridge runs left to right, so the lower right corner must come before the lower left
        // one to close the shape without crossing.
        dune.push_back(r.At(1, 1));
        dune.push_back(r.At(0, 1));
        p.FillPolygon(dune, i % 2 ? sandDark : sand);
    }
    // Volcanic crater.
    p.StrokeEllipse(r.At(0.3f, 0.76f), r.w * 0.12f, r.h * 0.05f, r.h * 0.025f,
                    MakeRgb(110, 80, 60));
    Rgba cactus = MakeRgb(70, 120, 70);
    for (auto [u, s] : {std::pair{0.1f, 0.5f}, std::pair{0.62f, 0.62f}, std::pair{0.9f, 0.42f}}) {
        Vec2 base = r.At(u, 0.9f);
        float h = r.h * s;
        float w = r.w * 0.028f;
        p.FillRoundRect(base.x - w / 2, base.y - h, w, h, w / 2, cactus);
        p.FillRoundRect(base.x - w * 2, base.y - h * 0.7f, w * 0.8f, h * 0.35f, w * 0.4f, cactus);
        // The connecting piece ends 0.1 w inside the trunk and starts 0.05 h above the arm's lower
        // end, so the parts join without gaps. The right arm is built the same way, slightly
        // higher.
        p.FillRect(base.x - w * 2, base.y - h * 0.4f, w * 1.6f, w * 0.6f, cactus);
        p.FillRoundRect(base.x + w * 1.2f, base.y - h * 0.8f, w * 0.8f, h * 0.4f, w * 0.4f, cactus);
        p.FillRect(base.x + w * 0.4f, base.y - h * 0.45f, w * 1.6f, w * 0.6f, cactus);
    }
    DrawFlyingBird(p, r.At(0.45f, 0.32f), r.w * 0.55f, MakeRgb(95, 60, 35), MakeRgb(200, 150, 70),
                   MakeRgb(230, 190, 50));
    (void)ink;
}

void Juarez(Painter& p, Region r, Rgba ink) {
    // Carriage and horse.
    Rgba coach = MakeRgb(90, 40, 40);
    Vec2 c0 = r.At(0.5f, 0.35f);
    p.FillRoundRect(c0.x, c0.y, r.w * 0.26f, r.h * 0.28f, r.h * 0.05f, coach);
    p.FillRect(c0.x + r.w * 0.03f, c0.y + r.h * 0.05f, r.w * 0.08f, r.h * 0.1f,
               MakeRgb(200, 210, 220));
    p.FillRect(c0.x + r.w * 0.14f, c0.y + r.h * 0.05f, r.w * 0.08f, r.h * 0.1f,
               MakeRgb(200, 210, 220));
    DrawWheel(p, r.At(0.55f, 0.68f), r.h * 0.1f, ink, 6);
    DrawWheel(p, r.At(0.72f, 0.68f), r.h * 0.1f, ink, 6);
    Rgba horse = MakeRgb(120, 80, 50);
    Vec2 hb = r.At(0.88f, 0.5f);
    p.FillEllipse(hb, r.w * 0.07f, r.h * 0.07f, horse);
    p.FillPolygon({{hb.x + r.w * 0.04f, hb.y - r.h * 0.04f},
                   {hb.x + r.w * 0.09f, hb.y - r.h * 0.2f},
                   {hb.x + r.w * 0.11f, hb.y - r.h * 0.17f},
                   {hb.x + r.w * 0.07f, hb.y}},
                  horse);
    p.FillEllipse({hb.x + r.w * 0.105f, hb.y - r.h * 0.19f}, r.w * 0.025f, r.h * 0.03f, horse,
                  0.5f);
    for (float dx : {-0.05f, -0.03f, 0.03f, 0.05f}) {
        p.Line({hb.x + dx * r.w, hb.y + r.h * 0.04f}, {hb.x + dx * r.w, hb.y + r.h * 0.2f},
               r.h * 0.015f, horse);
    }
    // The shaft is tied to the coach's corner and the horse's centre, so it follows when either is
    // moved.
    p.Line({c0.x + r.w * 0.26f, c0.y + r.h * 0.2f}, {hb.x - r.w * 0.06f, hb.y}, r.h * 0.008f, ink);
    Crowd(p, r, 0.8f, 0.98f, 1867, 50);
    Flag(p, r.At(0.38f, 0.08f), r.h * 0.2f, false);
    BustStyle juarez;
    juarez.hairStyle = Hair::Parted;
    juarez.skin = MakeRgb(175, 125, 90);
    juarez.coat = MakeRgb(25, 25, 30);
    // Drawn after the crowd, which spreads over the full width and would otherwise cover the
    // portrait.
    DrawBust(p, r.At(0.2f, 1.0f), r.h * 0.9f, juarez);
    // The small triangle at the neck is placed by hand to match the bust at u 0.2; if the bust
    // moves or changes size, these values need adjusting too.
    p.FillPolygon({{r.At(0.2f, 0.7f).x - r.w * 0.02f, r.At(0, 0.67f).y},
                   {r.At(0.2f, 0.7f).x + r.w * 0.02f, r.At(0, 0.67f).y},
                   {r.At(0.2f, 0.7f).x, r.At(0, 0.7f).y}},
                  ink);
}

void Ballena(Painter& p, Region r, Rgba ink) {
    // Coast and sea.
    p.FillPolygon({r.At(0, 0.3f), r.At(0.12f, 0.12f), r.At(0.3f, 0.18f), r.At(0.42f, 0.3f)},
                  MakeRgb(170, 140, 100));
    Water(p, r, 0.3f, MakeRgb(90, 160, 200, 0.8f), MakeRgb(30, 70, 140, 0.95f),
          WithAlpha(kWhite, 0.4f));
    // Everything is measured in len, heights included, so the animal keeps its proportions
    // whatever the shape of the region. The snout points left, and tone blends between the two
    // greys.
    auto whale = [&](Vec2 c, float len, float tone) {
        Rgba grey = Mix(MakeRgb(110, 120, 130), MakeRgb(160, 170, 180), tone);
        std::vector<Vec2> top = BezierPoints(
            {c.x - len * 0.5f, c.y}, {c.x - len * 0.3f, c.y - len * 0.2f},
            {c.x + len * 0.2f, c.y - len * 0.16f}, {c.x + len * 0.5f, c.y - len * 0.02f}, 20);
        // Runs back from the tail to the snout, starting where the upper curve ends, so that
        // appending it closes the body's outline.
        std::vector<Vec2> bottom = BezierPoints(
            {c.x + len * 0.5f, c.y - len * 0.02f}, {c.x + len * 0.2f, c.y + len * 0.1f},
            {c.x - len * 0.3f, c.y + len * 0.12f}, {c.x - len * 0.5f, c.y}, 20);
        top.insert(top.end(), bottom.begin(), bottom.end());
        p.FillPolygon(top, grey);
        // Flukes.
        Vec2 t{c.x + len * 0.5f, c.y - len * 0.02f};
        p.FillPolygon({t,
                       {t.x + len * 0.14f, t.y - len * 0.1f},
                       {t.x + len * 0.08f, t.y},
                       {t.x + len * 0.14f, t.y + len * 0.08f}},
                      grey);
        p.FillEllipse({c.x - len * 0.15f, c.y + len * 0.08f}, len * 0.08f, len * 0.025f, grey,
                      0.5f);
        // The seed is the length cut to a whole number. In a region 1000 wide the whales are about
        // 620 and 320 long, so they get different spots, and the same whale drawn at another size
        // is speckled differently.
        Rng rng(static_cast<unsigned>(len));
        for (int i = 0; i < 18; ++i) {
            p.FillCircle({c.x + rng.Range(-0.4f, 0.35f) * len, c.y + rng.Range(-0.1f, 0.05f) * len},
                         len * rng.Range(0.008f, 0.018f), MakeRgb(220, 225, 230, 0.8f));
        }
        p.FillCircle({c.x - len * 0.38f, c.y - len * 0.01f}, len * 0.012f, ink);
    };
    whale(r.At(0.45f, 0.58f), r.w * 0.62f, 0.2f);
    whale(r.At(0.62f, 0.82f), r.w * 0.32f, 0.8f);
    // Spout.
    Vec2 s = r.At(0.22f, 0.45f);
    // Five jets fan out from one point, the middle one straight up. Each ends at 0.12 of the
    // height, lower than its last control point at 0.2, so the water bends over and falls.
    for (int i = -2; i <= 2; ++i) {
        p.Polyline(BezierPoints(s, {s.x + i * r.w * 0.01f, s.y - r.h * 0.15f},
                                {s.x + i * r.w * 0.03f, s.y - r.h * 0.2f},
                                {s.x + i * r.w * 0.05f, s.y - r.h * 0.12f}, 12),
                   r.h * 0.008f, WithAlpha(kWhite, 0.9f));
    }
}

void Revolucion(Painter& p, Region r, Rgba ink) {
    // Rails and locomotive.
    Vec2 rail = r.At(0.45f, 0.9f);
    for (int i = 0; i < 12; ++i) {
        Vec2 s{rail.x + i * r.w * 0.05f, rail.y};
        p.FillRect(s.x, s.y - r.h * 0.01f, r.w * 0.015f, r.h * 0.05f, MakeRgb(100, 70, 50));
    }
    // Painted after the sleepers so that the rail lies on top of them.
    p.Line(rail, r.At(1.0f, 0.9f), r.h * 0.012f, ink);
    Rgba iron = MakeRgb(40, 40, 45);
    p.FillRoundRect(r.At(0.5f, 0.5f).x, r.At(0, 0.5f).y, r.w * 0.3f, r.h * 0.22f, r.h * 0.06f,
                    iron);
    p.FillRect(r.At(0.78f, 0.3f).x, r.At(0, 0.3f).y, r.w * 0.16f, r.h * 0.42f, iron);
    p.FillRect(r.At(0.8f, 0.36f).x, r.At(0, 0.36f).y, r.w * 0.1f, r.h * 0.1f,
               MakeRgb(230, 200, 120));
    p.FillRect(r.At(0.56f, 0.32f).x, r.At(0, 0.32f).y, r.w * 0.035f, r.h * 0.2f, iron);
    p.FillPolygon({r.At(0.5f, 0.62f), r.At(0.44f, 0.86f), r.At(0.52f, 0.86f)}, iron);
    for (float u : {0.58f, 0.7f, 0.86f}) {
        DrawWheel(p, r.At(u, 0.8f), r.h * 0.085f, MakeRgb(170, 40, 40), 6);
    }
    Rng rng(1910);
    for (int i = 0; i < 6; ++i) {
        // The puffs drift left and upward from the chimney while growing and fading: the radius
        // goes from 0.04 to 0.1 of the height and the opacity from 0.7 to 0.3.
        p.FillCircle(r.At(0.57f - i * 0.05f, 0.25f - i * 0.03f), r.h * (0.04f + i * 0.012f),
                     MakeRgb(200, 200, 205, 0.7f - i * 0.08f));
    }
    BustStyle madero;
    madero.beard = true;
    madero.moustache = true;
    DrawBust(p, r.At(0.13f, 1.0f), r.h * 0.78f, madero);
    BustStyle galindo;
    galindo.hairStyle = Hair::Bun;
    galindo.coat = MakeRgb(70, 40, 60);
    galindo.skin = MakeRgb(200, 150, 115);
    // The three busts stand close together, so the drawing order settles which one is in front
    // where they overlap.
    DrawBust(p, r.At(0.29f, 0.96f), r.h * 0.7f, galindo);
    BustStyle serdan;
    serdan.hairStyle = Hair::Long;
    serdan.coat = MakeRgb(235, 230, 220);
    serdan.shirt = MakeRgb(200, 60, 60);
    DrawBust(p, r.At(0.43f, 1.0f), r.h * 0.74f, serdan);
}

void Jaguar(Painter& p, Region r, Rgba ink) {
    // The leaves use this generator first and the coat's markings later, so changing the number of
    // leaves rearranges the markings as well.
    Rng rng(606);
    for (int i = 0; i < 16; ++i) {
        Vec2 c = r.At(rng.Uniform(), rng.Range(0.0f, 0.35f));
        p.FillEllipse(c, r.w * 0.06f, r.h * 0.05f, i % 2 ? kLeaf : kLeafLight,
                      rng.Range(-1.2f, 1.2f));
    }
    // Maya pyramid.
    for (int i = 0; i < 6; ++i) {
        // Six steps shrink from 0.34 to 0.115 of the width and end at v 0.32. The stairway runs
        // from there down to 0.92, and the temple sits directly on top, from 0.22 to 0.32, all
        // centred on u 0.78.
        float w = r.w * (0.34f - i * 0.045f);
        Vec2 c = r.At(0.78f, 0.92f - i * 0.1f);
        p.FillRect(c.x - w / 2, c.y - r.h * 0.1f, w, r.h * 0.1f, i % 2 ? kStone : kStoneDark);
    }
    p.FillRect(r.At(0.75f, 0).x, r.At(0, 0.32f).y, r.w * 0.06f, r.h * 0.6f, MakeRgb(170, 155, 130));
    p.FillRect(r.At(0.74f, 0).x, r.At(0, 0.22f).y, r.w * 0.08f, r.h * 0.1f, kStone);
    // The jaguar.
    Rgba fur = MakeRgb(225, 165, 60);
    Vec2 body = r.At(0.36f, 0.62f);
    float bw = r.w * 0.2f;
    float bh = r.h * 0.13f;
    // Tail and legs begin inside the body's ellipse and are painted before it, so their ends are
    // hidden.
    p.Polyline(BezierPoints({body.x + bw * 0.9f, body.y - bh * 0.2f},
                            {body.x + bw * 1.4f, body.y - bh * 0.5f},
                            {body.x + bw * 1.5f, body.y + bh},
                            {body.x + bw * 1.3f, body.y + bh * 1.6f}, 16),
               r.h * 0.03f, fur);
    for (float dx : {-0.7f, -0.45f, 0.5f, 0.75f}) {
        p.FillRoundRect(body.x + dx * bw - r.w * 0.015f, body.y, r.w * 0.03f, r.h * 0.26f,
                        r.w * 0.012f, fur);
    }
    p.FillEllipse(body, bw, bh, fur);
    Vec2 head{body.x - bw * 1.05f, body.y - bh * 0.6f};
    p.FillCircle(head, bh * 0.75f, fur);
    p.FillCircle({head.x - bh * 0.45f, head.y - bh * 0.6f}, bh * 0.22f, fur);
    p.FillCircle({head.x + bh * 0.45f, head.y - bh * 0.6f}, bh * 0.22f, fur);
    p.FillCircle({head.x - bh * 0.25f, head.y - bh * 0.1f}, bh * 0.08f, ink);
    p.FillCircle({head.x + bh * 0.25f, head.y - bh * 0.1f}, bh * 0.08f, ink);
    p.FillCircle({head.x, head.y + bh * 0.25f}, bh * 0.1f, MakeRgb(120, 60, 50));
    for (int i = 0; i < 26; ++i) {
        float a = rng.Range(0, 2 * kPi);
        // The square root spreads the markings evenly over the area; without it they would crowd
        // at the centre. The factor 0.85 leaves room for the rings near the edge. A random 0.25
        // becomes 0.5 and then 0.425 of the way out.
        float d = std::sqrt(rng.Uniform()) * 0.85f;
        Vec2 s{body.x + std::cos(a) * d * bw, body.y + std::sin(a) * d * bh};
        p.StrokeEllipse(s, bh * 0.12f, bh * 0.1f, bh * 0.05f, MakeRgb(50, 35, 25));
    }
}

} // namespace

// Returns what follows the first "G_", so "aG_jaguar" gives "jaguar"; a stem without it comes back
// whole, and one ending in it gives an empty key. The result points into the caller's characters
// and is valid only as long as they are.
std::string_view MotifKey(std::string_view stem) {
    size_t at = stem.find("G_");
    return at == std::string_view::npos ? stem : stem.substr(at + 2);
}

void DrawMotif(Painter& p, std::string_view key, Region r, Rgba ink) {
    using Draw = std::function<void(Painter&, Region, Rgba)>;
    // Built once, on the first call, and only read afterwards. std::less<> lets find compare a
    // string_view directly, without building a std::string. A new scene needs a function with this
    // signature and an entry here; keys must match exactly, including case.
    static const std::map<std::string, Draw, std::less<>> motifs = {
        {"trigarante", Trigarante},
        {"manglar", Manglar},
        {"tenochtitlan", Tenochtitlan},
        {"ajolote", Ajolote},
        {"sor_juana", SorJuana},
        {"monarca", Monarca},
        {"hidalgo_morelos", HidalgoMorelos},
        {"aguila", Aguila},
        {"juarez", Juarez},
        {"ballena", Ballena},
        {"revolucion", Revolucion},
        {"jaguar", Jaguar},
    };
    auto it = motifs.find(key);
    if (it != motifs.end()) {
        it->second(p, r, ink);
        return;
    }
    // Reached for any key not in the table, an empty one included, so an unknown name still yields
    // a picture instead of an error.
    DrawRosette(p, r.At(0.5f, 0.5f), r.Min() * 0.45f, 7, 3, r.Min() * 0.006f, ink);
}

} // namespace assetgen
