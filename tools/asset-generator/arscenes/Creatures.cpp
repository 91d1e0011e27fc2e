/*
 * Draws animals, people and a bell with cairo, placing parts as fractions of a size passed in so
 * that a figure scales as a whole. Joints become an outline through LimbPath, and Engraved shades
 * that or another path with the figure's inks. Painting runs from back to front, so the order of
 * calls decides what hides what. y grows downwards, and figures seen from the side face +x. Coat
 * and skin markings use generators with fixed seeds, while a crowd advances the generator it is
 * given.
 */
#include "arscenes/Creatures.h"

#include "draw/Rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A vector shorter than 1e-9 gives +x instead of a division by zero, so coinciding joints still
// yield a usable direction.
Vec2 Unit(Vec2 v) {
    const double l = Length(v);
    return l > 1e-9 ? v * (1.0 / l) : Vec2{1, 0};
}

double Dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// With y down, a positive angle turns +x towards +y: a positive tilt lowers the front of a figure
// that faces +x.
Vec2 Rotate(Vec2 v, double a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// A point `length` along the direction `angle` (0 straight down, + towards +x) from `from`.
Vec2 Swing(Vec2 from, double angle, double length) {
    // Sine drives x and cosine drives y because the angle starts at straight down: kPi / 2 moves
    // the point by length along +x.
    return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// path just lays out the outline, and the painting is left to EngraveShape. cross overwrites
// whatever EngravingFor put there, so a call that omits it gets 0.
void Engraved(cairo_t* cr, const std::function<void()>& path, const Shade& shade,
              const FigureInks& f, double angle, double size, Colour tint, double cross = 0) {
    Engraving e = EngravingFor(f, angle, size, tint);
    e.cross = cross;
    EngraveShape(cr, path, shade, e);
}

} // namespace

// Turns a chain of joints into one closed, smooth outline: each joint is pushed out to both sides
// by half its width, and the two sides are joined through a cap point at each end. It adds a path
// and paints nothing. Fewer than two joints add no path at all. w needs at least one entry, since
// w.size() - 1 and w.back() are used unchecked.
void LimbPath(cairo_t* cr, const std::vector<Vec2>& p, const std::vector<double>& w) {
    const size_t n = p.size();
    if (n < 2) {
        return;
    }
    std::vector<Vec2> left, right;
    std::vector<Vec2> dirs(n);
    for (size_t i = 0; i < n; ++i) {
        // An inner joint takes its direction from the neighbours on both sides, which splits the
        // bend evenly: for joints (0,0), (1,0), (1,1) the middle direction is the diagonal. At
        // either end the joint stands in for its absent neighbour, leaving the direction of the
        // end segment.
        const Vec2 a = p[i == 0 ? 0 : i - 1];
        const Vec2 b = p[i + 1 < n ? i + 1 : n - 1];
        dirs[i] = Unit(b - a);
        const Vec2 normal{-dirs[i].y, dirs[i].x};
        // Joints beyond the end of w reuse its last width.
        const double half = w[std::min(i, w.size() - 1)] * 0.5;
        left.push_back(p[i] + normal * half);
        right.push_back(p[i] - normal * half);
    }
    std::vector<Vec2> outline = left;
    // The cap point lies past the last joint, so a limb reaches a little further than its joints
    // say: with a last width of 10 it ends about 4.5 beyond. The first end gets a flatter cap of
    // 0.3 widths.
    outline.push_back(p[n - 1] + dirs[n - 1] * (w.back() * 0.45));
    // The right side goes in backwards so that the outline runs round the limb once; in forward
    // order it would cross itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    outline.push_back(p[0] - dirs[0] * (w.front() * 0.3));
    SmoothPath(cr, outline, true);
}

// One trot cycle takes four phases of a quarter turn, so phase 4 repeats phase 0. Diagonal legs
// swing together: at phase 1, where s = 1, the near front leg is at 0.35 and the far hind leg at
// 0.3, while the other two are at -0.35 and -0.3.
FelinePose TrotPose(int phase) {
    FelinePose p;
    const double s = std::sin(phase * kPi / 2);
    const double c = std::cos(phase * kPi / 2);
    // This height fits the horse's build in DrawFeline: the hip lies 0.78 - 0.15 = 0.63 lengths
    // above the ground and a straight leg measures 0.3 + 0.32 = 0.62.
    p.back = 0.78;
    p.frontNear[0] = 0.35 * s;
    // The second angle adds to the first. A leg swinging forward folds back at the knee, at s = 1
    // to 0.35 - 0.6 = -0.25 for the lower part; otherwise it stays nearly straight at 0.05. The
    // far leg does the same when s is negative.
    p.frontNear[1] = s > 0 ? -0.6 * s : 0.05;
    p.frontFar[0] = -0.35 * s;
    p.frontFar[1] = s < 0 ? 0.6 * s : 0.05;
    p.hindNear[0] = -0.3 * s;
    // Hind legs keep a bend of 0.25, which grows to 0.55 at the end of one half of the cycle, for
    // the near leg at s = 1 and for the far leg at s = -1.
    p.hindNear[1] = 0.25 + 0.3 * std::max(0.0, s);
    p.hindFar[0] = 0.3 * s;
    p.hindFar[1] = 0.25 + 0.3 * std::max(0.0, -s);
    // Cosine puts the nod a quarter turn out of step with the legs: highest at phase 0 and lowest
    // at phase 2.
    p.head = 0.05 * c;
    p.tail = 0.1;
    return p;
}

// Draws a big cat, or a horse when horse is set, standing on the ground point base. One pose
// drives both; the flag changes proportions, colours, tail, feet and head. Far legs come first,
// then tail, body, neck and head, and the near legs last.
void DrawFeline(cairo_t* cr, Vec2 base, double length, const FelinePose& pose, const SceneInks& k,
                bool horse) {
    // pose.stretch lengthens the trunk alone. The depth T and the limbs use the plain length, so a
    // stretched stride does not enlarge them.
    const double L = length * pose.stretch;
    const double T = length * (horse ? 0.3 : 0.34);
    // Centre of the trunk, set half its depth below the back line, which lies pose.back lengths
    // above the ground.
    const Vec2 c{base.x, base.y - pose.back * length + T * 0.5};
    // Maps trunk coordinates, x forward and y down from the centre, to the picture with the tilt
    // applied. Joints placed through P follow the tilt; leg angles stay measured from the
    // vertical.
    const auto P = [&](double x, double y) { return c + Rotate({x, y}, pose.tilt); };
    const Colour coat = horse ? Rgb(132, 78, 44) : Rgb(226, 164, 64);
    const Colour coatDeep = horse ? Rgb(70, 38, 22) : Rgb(170, 100, 34);
    const Colour belly = horse ? Rgb(150, 96, 60) : Rgb(246, 226, 180);
    const FigureInks f = Tinted(k, coat, coatDeep);
    const double upper = length * (horse ? 0.3 : 0.22);
    const double lower = length * (horse ? 0.32 : 0.2);

    const auto leg = [&](Vec2 joint, const double angles[2], bool hind, bool far) {
        Vec2 knee = Swing(joint, angles[0], upper);
        // The lower part's angle is relative to the upper part, hence the sum. Nothing pins the
        // paw to the ground, so the pose has to match pose.back.
        Vec2 paw = Swing(knee, angles[0] + angles[1], lower);
        // Lying down ignores the leg angles and places knee and paw relative to base.y, just above
        // the ground: the forepaw 0.42 lengths ahead of its joint, the hind paw 0.28.
        if (pose.lying && !hind) {
            // Stretched out in front, on the ground.
            knee = {joint.x + length * 0.2, base.y - length * 0.05};
            paw = {joint.x + length * 0.42, base.y - length * 0.035};
        } else if (pose.lying) {
            knee = {joint.x + length * 0.12, base.y - length * 0.06};
            paw = {joint.x + length * 0.28, base.y - length * 0.03};
        }
        const double top = length * (hind ? 0.2 : 0.16);
        const Colour tint = far ? Mix(coat, coatDeep, 0.45) : coat;
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {joint, knee, paw}, {top, length * 0.075, length * 0.065});
            },
            Linear(joint, paw, 0.3, far ? 0.95 : 0.75), f, 1.3, length, tint);
        if (horse) {
            // The hoof.
            RoundRectPath(
                cr, {paw.x - length * 0.04, paw.y - length * 0.01, length * 0.075, length * 0.05},
                length * 0.01);
            FillStroke(cr, Rgb(40, 30, 26), k.ink, length * 0.006);
        } else {
            EllipsePath(cr, {paw.x + length * 0.025, paw.y}, length * 0.05, length * 0.028);
            FillStroke(cr, Mix(coat, kWhite, 0.2), k.ink, length * 0.006);
        }
    };
    // The near joints sit 0.03 L ahead of the far ones, so that the far legs are not wholly hidden
    // in a matching pose. The horse's reins also end above this shoulder.
    const Vec2 shoulder = P(L * 0.3, T * 0.05);
    const Vec2 hip = P(-L * 0.33, 0);
    // The far legs behind the body.
    leg(P(L * 0.27, T * 0.05), pose.frontFar, false, true);
    leg(P(-L * 0.36, 0), pose.hindFar, true, true);

    // The tail.
    const Vec2 root = P(-L * 0.5, -T * 0.25);
    if (horse) {
        Engraved(
            cr,
            [&] {
                LimbPath(cr,
                         {root,
                          {root.x - length * 0.1, root.y + length * 0.12},
                          {root.x - length * 0.08, root.y + length * 0.42}},
                         {length * 0.06, length * 0.09, length * 0.05});
            },
            Flat(0.8), f, 1.5, length, Rgb(40, 28, 22));
    } else {
        // pose.tail lifts the tip more than the middle, which curls the tail. At 0.1 the tip is
        // 0.015 lengths below the root; at 1 it is 0.3 above, while the middle is just 0.02 above.
        const Vec2 mid{root.x - length * 0.25, root.y + length * (0.18 - pose.tail * 0.2)};
        const Vec2 tip{root.x - length * 0.42, root.y + length * (0.05 - pose.tail * 0.35)};
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {root, mid, tip}, {length * 0.06, length * 0.045, length * 0.04});
            },
            Linear(root, tip, 0.3, 0.7), f, 1.0, length, coat);
        CirclePath(cr, tip, length * 0.025);
        Fill(cr, k.ink);
    }

    // The body.
    const std::vector<Vec2> body = {P(-L * 0.5, -T * 0.05), P(-L * 0.42, -T * 0.46),
                                    P(-L * 0.1, -T * 0.5),  P(L * 0.22, -T * 0.5),
                                    P(L * 0.42, -T * 0.42), P(L * 0.53, T * 0.0),
                                    P(L * 0.4, T * 0.45),   P(0, T * 0.4),
                                    P(-L * 0.36, T * 0.46), P(-L * 0.52, T * 0.22)};
    Engraved(
        cr, [&] { SmoothPath(cr, body, true); }, TopLit(c, L * 0.5, T * 0.5, 0.05, 0.9), f, 0.45,
        length, coat, 1.0);
    // A lighter belly.
    Saved(cr, [&] {
        // The belly ellipse is centred near the lower edge and would spill below it without the
        // clip. The clip sits inside Saved so that it does not cut the neck and legs drawn later.
        SmoothPath(cr, body, true);
        cairo_clip(cr);
        EllipsePath(cr, P(0, T * 0.5), L * 0.42, T * 0.22, pose.tilt);
        Fill(cr, WithAlpha(belly, 0.75));
    });
    // Stroked after the belly, whose tint would otherwise cover the inner half of the line.
    SmoothPath(cr, body, true);
    Stroke(cr, k.ink, length * 0.008);
    if (!horse) {
        // Rosettes: rings of spots around a darker centre.
        Rng rng(HashName("rosettes"));
        // The generator restarts from the same seed on each call and the spots are placed through
        // P, so they keep their places on the coat from frame to frame. An extra random draw in
        // the loop would move the spots after it.
        Saved(cr, [&] {
            SmoothPath(cr, body, true);
            cairo_clip(cr);
            for (int i = 0; i < 26; ++i) {
                // The lower limit of 0.3 T keeps the centres above most of the pale belly; the
                // clip trims rosettes that cross the outline.
                const Vec2 s = P(rng.Range(-0.48, 0.46) * L, rng.Range(-0.45, 0.3) * T);
                const double r = length * rng.Range(0.028, 0.04);
                CirclePath(cr, s, r * 0.55);
                Fill(cr, WithAlpha(coatDeep, 0.7));
                for (int j = 0; j < 5; ++j) {
                    // Spots stand 1.257 radians apart, each shifted by up to 1 radian. As the
                    // shift is smaller than the step, they keep their order round the ring but
                    // leave uneven gaps, at least about 0.257.
                    const double a = j * 2 * kPi / 5 + rng.Range(0, 1);
                    EllipsePath(cr, Polar(s, r, a), r * 0.32, r * 0.2, a);
                }
                Fill(cr, WithAlpha(k.ink, 0.85));
            }
        });
    }

    // The neck and the head.
    const Vec2 neck = P(L * 0.46, -T * 0.25);
    if (horse) {
        // Poll and muzzle rise by the same amount, so the head lifts without turning. A pose.head
        // of 0.05 gives 0.2 T, or 0.06 lengths.
        const Vec2 poll = P(L * 0.66, -T * (1.25 + pose.head * 4));
        const Vec2 muzzle = P(L * 0.86, -T * (0.55 + pose.head * 4));
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {neck, poll}, {length * 0.2, length * 0.12});
            },
            Linear(neck, poll, 0.3, 0.8), f, 0.9, length, coat);
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {poll, muzzle}, {length * 0.12, length * 0.08});
            },
            TopLit(Lerp(poll, muzzle, 0.5), length * 0.1, length * 0.08), f, 0.9, length, coat);
        // Mane, ear and eye.
        for (int i = 0; i < 7; ++i) {
            // Seven locks start at steps of one seventh from the neck, the last at 6/7, short of
            // the poll. They gather in one path for the stroke below.
            const Vec2 a = Lerp(neck, poll, i / 7.0);
            MoveTo(cr, {a.x - length * 0.02, a.y - length * 0.06});
            CurveTo(cr, {a.x - length * 0.08, a.y - length * 0.02},
                    {a.x - length * 0.09, a.y + length * 0.04},
                    {a.x - length * 0.06, a.y + length * 0.08});
        }
        Stroke(cr, Rgb(30, 22, 18), length * 0.028);
        PolygonPath(cr, {{poll.x - length * 0.02, poll.y - length * 0.03},
                         {poll.x + length * 0.01, poll.y - length * 0.12},
                         {poll.x + length * 0.04, poll.y - length * 0.02}});
        FillStroke(cr, coat, k.ink, length * 0.006);
        CirclePath(cr, Lerp(poll, muzzle, 0.25) + Vec2{0, length * 0.01}, length * 0.012);
        Fill(cr, k.ink);
        // The bridle.
        MoveTo(cr, Lerp(poll, muzzle, 0.15));
        // One line runs from near the poll along the cheek and on to a point above the shoulder,
        // so bridle and rein share a stroke.
        LineTo(cr, Lerp(poll, muzzle, 0.8));
        LineTo(cr, {shoulder.x, shoulder.y - T * 0.6});
        Stroke(cr, Rgb(70, 40, 24), length * 0.01);
    } else {
        const Vec2 head = P(L * 0.62, -T * (0.55 + pose.head * 4));
        const double hr = length * 0.15;
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {neck, head}, {length * 0.2, hr * 1.4});
            },
            Linear(neck, head, 0.3, 0.7), f, 0.9, length, coat);
        // The ears go in before the head, which covers their lower parts.
        for (double side : {-0.45, 0.25}) {
            CirclePath(cr, {head.x + side * hr, head.y - hr * 0.85}, hr * 0.28);
            FillStroke(cr, Mix(coat, coatDeep, 0.4), k.ink, length * 0.006);
        }
        Engraved(
            cr, [&] { EllipsePath(cr, head, hr * 1.05, hr * 0.88); },
            TopLit(head, hr, hr, 0.05, 0.8), f, 0.9, length, coat);
        // Muzzle, nose, eye and mouth.
        const Vec2 snout{head.x + hr * 0.75, head.y + hr * 0.25};
        // From here the face is built from head and hr without P, so a tilted body moves the head
        // but leaves the features level.
        EllipsePath(cr, snout, hr * 0.45, hr * 0.32);
        FillStroke(cr, Mix(belly, coat, 0.2), k.ink, length * 0.006);
        EllipsePath(cr, {snout.x + hr * 0.3, snout.y - hr * 0.12}, hr * 0.12, hr * 0.08);
        Fill(cr, Rgb(120, 60, 50));
        EllipsePath(cr, {head.x + hr * 0.25, head.y - hr * 0.25}, hr * 0.14, hr * 0.1);
        FillStroke(cr, Rgb(210, 190, 60), k.ink, length * 0.005);
        CirclePath(cr, {head.x + hr * 0.28, head.y - hr * 0.25}, hr * 0.05);
        Fill(cr, k.ink);
        // At 0 the muzzle alone stands for a closed mouth. Otherwise the gap scales with the pose:
        // length 100 gives hr = 15, and a mouth of 1 opens by 8.25. The fangs hang 0.4 of that
        // gap, so they shorten as it closes.
        if (pose.mouth > 0) {
            const double open = pose.mouth * hr * 0.55;
            PolygonPath(cr, {{snout.x - hr * 0.2, snout.y + hr * 0.15},
                             {snout.x + hr * 0.5, snout.y + hr * 0.12},
                             {snout.x + hr * 0.35, snout.y + hr * 0.15 + open},
                             {snout.x - hr * 0.15, snout.y + hr * 0.2 + open * 0.6}});
            FillStroke(cr, Rgb(140, 30, 40), k.ink, length * 0.006);
            for (double t : {0.1, 0.45}) {
                PolygonPath(cr, {{snout.x + hr * t, snout.y + hr * 0.14},
                                 {snout.x + hr * (t + 0.06), snout.y + hr * 0.14 + open * 0.4},
                                 {snout.x + hr * (t + 0.12), snout.y + hr * 0.14}});
                Fill(cr, kWhite);
            }
        }
        // Spots on the head.
        for (int i = 0; i < 8; ++i) {
            // Eight spots cover the arc from -2.6 to -0.15 radians, not a full ring, which leaves
            // the rest of the head free.
            CirclePath(cr, Polar(head, hr * 0.6, -2.6 + i * 0.35), hr * 0.06);
        }
        Fill(cr, WithAlpha(k.ink, 0.8));
    }
    // The near legs in front of the body.
    leg(shoulder, pose.frontNear, false, false);
    // The near legs come last because their thick upper ends must lie over the trunk.
    leg(hip, pose.hindNear, true, false);
}

// Draws a bird in flight from the side, with c at the middle of the body and wing giving the point
// of the beat from 0 to 1. The far wing is laid first and the near wing last, with tail, body and
// head between them.
void DrawFlyingBird(cairo_t* cr, Vec2 c, double span, double wing, BirdKind kind,
                    const SceneInks& k) {
    const bool eagle = kind == BirdKind::Eagle;
    const double h = span / 2;
    const Colour plume = eagle ? Rgb(96, 62, 34) : Rgb(236, 236, 232);
    const Colour plumeDeep = eagle ? Rgb(54, 34, 20) : Rgb(170, 176, 180);
    const FigureInks f = Tinted(k, plume, plumeDeep);
    // Wing tips: up at 0, level at 0.6, down at 1.
    const double tipY = h * (-1.0 + 1.6 * wing);
    // The wrist travels less than the tip, so the wing bends as it beats. With h = 100 the wrist
    // goes from -40 to 15 while the tip goes from -100 to 60; negative is up.
    const double bend = h * (-0.4 + 0.55 * wing);
    // scale reduces the up and down travel of wrist and tip, and back shifts the whole wing
    // towards the tail. The far wing passes a negative back, which moves it slightly ahead so that
    // it shows beside the near one.
    const auto drawWing = [&](double scale, double back, bool far) {
        // Leading edge from the shoulder over the wrist to the tip; the trailing edge back to
        // the body in scallops, the long primaries at the tip.
        const Vec2 shoulder{c.x + h * 0.14 - back, c.y - h * 0.06};
        const Vec2 root{c.x - h * 0.24 - back, c.y + h * 0.02};
        const Vec2 wrist{c.x - h * 0.02 - back, c.y + bend * scale};
        const Vec2 tip{c.x - h * 0.42 - back, c.y + tipY * scale};
        const Vec2 along = Unit(root - tip);
        // A normal to the line from tip to root, turned below to point away from the wrist, so
        // that the feathers grow from the trailing side. The test is needed because the tip passes
        // from above the body to below it: at wing 0 the normal is flipped, at wing 1 it is kept.
        Vec2 out{along.y, -along.x};
        if (Dot2(out, wrist - tip) > 0) {
            out = out * -1.0;
        }
        std::vector<Vec2> trailing;
        constexpr int n = 8;
        for (int i = 0; i <= n; ++i) {
            const double u = static_cast<double>(i) / n;
            // Feather depth along the trailing edge, from tip (u = 0) to root (u = 1). It starts
            // at about 0.62 of the full depth, peaks near u = 0.41 and fades to nothing at the
            // root, so the wing meets the body without a step.
            const double depth =
                h * (eagle ? 0.22 : 0.16) * std::pow(std::sin(kPi * (0.15 + 0.85 * u)), 0.6);
            trailing.push_back(Lerp(tip, root, u) + out * depth);
        }
        Engraved(
            cr,
            [&] {
                MoveTo(cr, shoulder);
                CurveTo(cr, Lerp(shoulder, wrist, 0.5) + Vec2{0, -h * 0.08}, wrist,
                        Lerp(wrist, tip, 0.5));
                LineTo(cr, tip);
                // The pen is still at the tip, so the first curve runs from there to trailing[1];
                // trailing[0] just helps to set its bulge. For an eagle the first three curves
                // bulge more, which sets the long outer feathers apart.
                for (int i = 1; i <= n; ++i) {
                    const Vec2 a = trailing[static_cast<size_t>(i - 1)];
                    const Vec2 b = trailing[static_cast<size_t>(i)];
                    const Vec2 bulge = Lerp(a, b, 0.5) + out * (h * (i < 4 && eagle ? 0.05 : 0.03));
                    CurveTo(cr, bulge, bulge, b);
                }
                LineTo(cr, root);
                cairo_close_path(cr);
            },
            Linear(shoulder, tip, 0.25, far ? 1.0 : 0.8), f, 1.1, span,
            far ? Mix(plume, plumeDeep, 0.5) : plume, 0.8);
        // Coverts: a paler band along the leading edge.
        MoveTo(cr, Lerp(shoulder, root, 0.2));
        CurveTo(cr, wrist + out * (h * 0.06), wrist + out * (h * 0.06),
                Lerp(wrist, tip, 0.5) + out * (h * 0.05));
        Stroke(cr, WithAlpha(eagle ? Rgb(160, 110, 60) : Rgb(200, 204, 210), 0.8), h * 0.05);
    };
    // The far wing beats through 0.8 of the near wing's travel and is darker, which reads as
    // distance.
    drawWing(0.8, -h * 0.05, true);
    // Tail.
    Engraved(
        cr,
        [&] {
            PolygonPath(cr, {{c.x - h * 0.3, c.y - h * 0.03},
                             {c.x - h * (eagle ? 0.62 : 0.5), c.y - h * 0.1},
                             {c.x - h * (eagle ? 0.65 : 0.52), c.y + h * 0.06},
                             {c.x - h * 0.3, c.y + h * 0.06}});
        },
        Flat(0.6), f, 0.2, span, plume);
    if (!eagle) {
        // Long legs trailing behind.
        MoveTo(cr, {c.x - h * 0.2, c.y + h * 0.05});
        // The same line is stroked twice, wide in ink and then narrower in yellow, leaving an ink
        // edge of 0.0075 h on each side. Both passes must keep the same end points.
        LineTo(cr, {c.x - h * 0.85, c.y + h * 0.1});
        Stroke(cr, k.ink, h * 0.035);
        MoveTo(cr, {c.x - h * 0.2, c.y + h * 0.05});
        LineTo(cr, {c.x - h * 0.85, c.y + h * 0.1});
        Stroke(cr, Rgb(210, 170, 60), h * 0.02);
    }
    // Body.
    Engraved(
        cr,
        [&] {
            EllipsePath(cr, {c.x, c.y}, h * 0.36, h * 0.11, 0.04);
        },
        TopLit(c, h * 0.36, h * 0.11), f, 0.3, span, plume);
    // Head: the eagle's golden nape and hooked beak, the heron's folded neck and long bill.
    if (eagle) {
        const Vec2 head{c.x + h * 0.4, c.y - h * 0.05};
        Engraved(
            cr, [&] { CirclePath(cr, head, h * 0.1); }, TopLit(head, h * 0.1, h * 0.1), f, 0.3,
            span, Rgb(206, 156, 60));
        MoveTo(cr, {head.x + h * 0.07, head.y - h * 0.04});
        // The curve swings out to the front and comes back down and inwards, which makes the hook.
        CurveTo(cr, {head.x + h * 0.2, head.y - h * 0.05}, {head.x + h * 0.2, head.y + h * 0.03},
                {head.x + h * 0.15, head.y + h * 0.06});
        LineTo(cr, {head.x + h * 0.08, head.y + h * 0.03});
        cairo_close_path(cr);
        FillStroke(cr, Rgb(236, 196, 60), k.ink, h * 0.012);
        CirclePath(cr, {head.x + h * 0.04, head.y - h * 0.03}, h * 0.018);
        Fill(cr, k.ink);
        // Tucked talons.
        EllipsePath(cr, {c.x - h * 0.05, c.y + h * 0.12}, h * 0.06, h * 0.03);
        FillStroke(cr, Rgb(236, 196, 60), k.ink, h * 0.01);
    } else {
        // The neck's middle joint, at 0.44 h, lies ahead of both ends, at 0.30 and 0.36, and so
        // folds the neck into a bend.
        const Vec2 neck{c.x + h * 0.3, c.y - h * 0.04};
        const Vec2 head{c.x + h * 0.36, c.y - h * 0.14};
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {neck, {c.x + h * 0.44, c.y - h * 0.0}, head},
                         {h * 0.12, h * 0.08, h * 0.07});
            },
            Flat(0.2), f, 0.3, span, plume);
        PolygonPath(cr, {{head.x + h * 0.02, head.y - h * 0.02},
                         {head.x + h * 0.34, head.y + h * 0.02},
                         {head.x + h * 0.02, head.y + h * 0.03}});
        FillStroke(cr, Rgb(226, 176, 50), k.ink, h * 0.008);
        CirclePath(cr, {head.x, head.y - h * 0.01}, h * 0.015);
        Fill(cr, k.ink);
        MoveTo(cr, {head.x - h * 0.02, head.y - h * 0.03});
        LineTo(cr, {head.x - h * 0.16, head.y - h * 0.05});
        Stroke(cr, Rgb(40, 40, 50), h * 0.012);
    }
    // Drawn last so that the near wing's base lies over the body.
    drawWing(1.0, 0, false);
}

// Draws an eagle from the front with both wings open, centred on c; the head turns to +x. Wings
// come first, then tail, body, feet and head, each covering the ends of the parts beneath.
void DrawSpreadEagle(cairo_t* cr, Vec2 c, double span, double wing, const SceneInks& k) {
    const double h = span / 2;
    const Colour brown = Rgb(98, 64, 36), deep = Rgb(52, 34, 20), gold = Rgb(206, 156, 60);
    const FigureInks f = Tinted(k, brown, deep);
    // Measured upwards: wing 0 lifts the tips by 0.75 h and 0.15 by 0.585 h, while 1 drops them by
    // 0.35 h.
    const double lift = h * (0.75 - 1.1 * wing); // how far the tips rise above the shoulders
    // side mirrors the wing, so an x offset in this loop must carry it; one without it would shift
    // both wings the same way.
    for (double side : {-1.0, 1.0}) {
        const Vec2 shoulder{c.x + side * h * 0.1, c.y - h * 0.12};
        const Vec2 wrist{c.x + side * h * 0.5, c.y - h * 0.12 - lift * 0.55};
        const Vec2 tip{c.x + side * h * 0.98, c.y - h * 0.05 - lift};
        const Vec2 back{c.x + side * h * 0.12, c.y + h * 0.12};
        // The angles 1.2 and 1.9 lie almost evenly about kPi / 2, so the hatching of the two wings
        // nearly mirrors.
        Engraved(
            cr,
            [&] {
                MoveTo(cr, shoulder);
                CurveTo(cr, Lerp(shoulder, wrist, 0.5) + Vec2{0, -h * 0.08}, wrist, wrist);
                LineTo(cr, Lerp(wrist, tip, 0.6) + Vec2{0, -h * 0.03});
                // Five fingered primaries.
                for (int i = 0; i < 5; ++i) {
                    // u walks the feather bases from the tip halfway to a point inside the wing.
                    // Each finger goes out to a point and back to a notch below its base; towards
                    // the body the fingers reach less far sideways, from 0.12 h to 0.07 h, and
                    // droop more, from 0.02 h to 0.09 h.
                    const double u = i / 4.0;
                    const Vec2 base =
                        Lerp(tip, Lerp(wrist, back, 0.45), u * 0.5) + Vec2{0, h * 0.06};
                    const Vec2 finger =
                        base + Vec2{side * h * (0.12 - u * 0.05), h * (0.02 + u * 0.07)};
                    LineTo(cr, finger);
                    LineTo(cr, base + Vec2{0, h * 0.04});
                }
                // Scalloped secondaries back to the body.
                const Vec2 from = Lerp(tip, Lerp(wrist, back, 0.45), 0.5) + Vec2{0, h * 0.12};
                for (int i = 1; i <= 5; ++i) {
                    const Vec2 a = Lerp(from, back, (i - 1) / 5.0);
                    const Vec2 b = Lerp(from, back, i / 5.0);
                    // Both control points sit at the same place, 0.06 h below the middle of the
                    // chord, so each curve is an even scallop.
                    const Vec2 bulge = Lerp(a, b, 0.5) + Vec2{0, h * 0.06};
                    CurveTo(cr, bulge, bulge, b);
                }
                // The closing edge from back to shoulder falls within the body ellipse drawn
                // later, which hides the joint.
                cairo_close_path(cr);
            },
            Linear(shoulder, tip, 0.2, 0.85), f, side > 0 ? 1.2 : 1.9, span, brown, 0.9);
        // Golden coverts along the leading edge.
        MoveTo(cr, Lerp(shoulder, back, 0.3));
        CurveTo(cr, Lerp(shoulder, wrist, 0.5) + Vec2{0, h * 0.02}, wrist + Vec2{0, h * 0.06},
                Lerp(wrist, tip, 0.35) + Vec2{0, h * 0.05});
        Stroke(cr, WithAlpha(Mix(gold, brown, 0.5), 0.6), h * 0.04);
    }
    // Tail fan with its pale band, body, legs, head.
    Engraved(
        cr,
        [&] {
            MoveTo(cr, {c.x - h * 0.08, c.y + h * 0.2});
            LineTo(cr, {c.x - h * 0.2, c.y + h * 0.58});
            CurveTo(cr, {c.x - h * 0.07, c.y + h * 0.64}, {c.x + h * 0.07, c.y + h * 0.64},
                    {c.x + h * 0.2, c.y + h * 0.58});
            LineTo(cr, {c.x + h * 0.08, c.y + h * 0.2});
            cairo_close_path(cr);
        },
        Linear({c.x, c.y + h * 0.2}, {c.x, c.y + h * 0.6}, 0.3, 0.9), f, kPi / 2, span, brown);
    // The band is 0.3 h wide where the fan is about 0.32 h across, so it stays inside the tail.
    // The tail's width and this line depend on each other.
    MoveTo(cr, {c.x - h * 0.15, c.y + h * 0.45});
    LineTo(cr, {c.x + h * 0.15, c.y + h * 0.45});
    Stroke(cr, WithAlpha(Rgb(230, 220, 200), 0.8), h * 0.04);
    // The body ellipse reaches down to 0.28 h and so covers the tail's narrow top at 0.2 h as well
    // as the wing roots.
    Engraved(
        cr,
        [&] {
            EllipsePath(cr, {c.x, c.y + h * 0.02}, h * 0.14, h * 0.26);
        },
        TopLit({c.x, c.y}, h * 0.14, h * 0.26), f, kPi / 2, span, brown, 1.0);
    for (double side : {-1.0, 1.0}) {
        EllipsePath(cr, {c.x + side * h * 0.06, c.y + h * 0.28}, h * 0.04, h * 0.06);
        FillStroke(cr, Rgb(236, 196, 60), k.ink, h * 0.01);
    }
    const Vec2 head{c.x + h * 0.02, c.y - h * 0.3};
    Engraved(
        cr, [&] { EllipsePath(cr, head, h * 0.1, h * 0.09); }, TopLit(head, h * 0.1, h * 0.09), f,
        0.5, span, gold);
    MoveTo(cr, {head.x + h * 0.07, head.y - h * 0.04});
    CurveTo(cr, {head.x + h * 0.2, head.y - h * 0.05}, {head.x + h * 0.21, head.y + h * 0.03},
            {head.x + h * 0.16, head.y + h * 0.07});
    LineTo(cr, {head.x + h * 0.08, head.y + h * 0.03});
    cairo_close_path(cr);
    FillStroke(cr, Rgb(236, 196, 60), k.ink, h * 0.012);
    CirclePath(cr, {head.x + h * 0.05, head.y - h * 0.02}, h * 0.018);
    Fill(cr, k.ink);
}

// Draws a heron standing on the ground point b, with s as its scale. alert changes neck and head
// but leaves body and legs alone.
void DrawStandingHeron(cairo_t* cr, Vec2 b, double s, bool alert, const SceneInks& k) {
    const FigureInks f = Tinted(k, Rgb(238, 238, 234), Rgb(170, 178, 184));
    for (double dx : {-0.025, 0.035}) {
        // Each leg narrows its sideways offset as it rises, from dx at the foot to 0.4 dx at the
        // joint and 0.2 dx at the top, so the two meet under the body. It is stroked wide in ink,
        // then narrower in yellow for an edge.
        MoveTo(cr, {b.x + dx * s, b.y});
        LineTo(cr, {b.x + dx * s * 0.4, b.y - s * 0.2});
        LineTo(cr, {b.x + dx * s * 0.2, b.y - s * 0.4});
        Stroke(cr, k.ink, s * 0.02);
        MoveTo(cr, {b.x + dx * s, b.y});
        LineTo(cr, {b.x + dx * s * 0.4, b.y - s * 0.2});
        LineTo(cr, {b.x + dx * s * 0.2, b.y - s * 0.4});
        Stroke(cr, Rgb(210, 170, 60), s * 0.011);
        MoveTo(cr, {b.x + dx * s - s * 0.05, b.y});
        LineTo(cr, {b.x + dx * s + s * 0.06, b.y});
        Stroke(cr, k.ink, s * 0.008);
    }
    const Vec2 body{b.x - s * 0.05, b.y - s * 0.5};
    Engraved(
        cr,
        [&] {
            MoveTo(cr, {body.x + s * 0.14, body.y - s * 0.06});
            CurveTo(cr, {body.x + s * 0.1, body.y + s * 0.12},
                    {body.x - s * 0.2, body.y + s * 0.12}, {body.x - s * 0.32, body.y + s * 0.06});
            CurveTo(cr, {body.x - s * 0.2, body.y - s * 0.06}, {body.x, body.y - s * 0.13},
                    {body.x + s * 0.14, body.y - s * 0.06});
            cairo_close_path(cr);
        },
        TopLit(body, s * 0.2, s * 0.1), f, 0.7, s, Rgb(238, 238, 234), 0.9);
    // With the body 0.5 s above the ground, an alert head is 0.92 s up and a resting one 0.75 s.
    const Vec2 neckTop = alert ? Vec2{body.x + s * 0.16, body.y - s * 0.42}
                               : Vec2{body.x + s * 0.14, body.y - s * 0.25};
    // The middle joint stays ahead of both neck ends and gives the curve. At rest it leads the
    // head by 0.1 s, when alert by 0.06 s, so the raised neck is straighter.
    const Vec2 neckMid = alert ? Vec2{body.x + s * 0.22, body.y - s * 0.22}
                               : Vec2{body.x + s * 0.24, body.y - s * 0.12};
    Engraved(
        cr,
        [&] {
            LimbPath(cr, {{body.x + s * 0.1, body.y - s * 0.04}, neckMid, neckTop},
                     {s * 0.08, s * 0.045, s * 0.05});
        },
        Flat(0.15), f, 0.7, s, Rgb(240, 240, 236));
    // Bill, eye and crest are all offset from here, so they follow the neck in either stance.
    const Vec2 head = neckTop;
    EllipsePath(cr, head, s * 0.045, s * 0.032, 0.1);
    FillStroke(cr, Rgb(240, 240, 236), k.ink, s * 0.006);
    PolygonPath(cr, {{head.x + s * 0.03, head.y - s * 0.01},
                     {head.x + s * 0.2, head.y + s * 0.02},
                     {head.x + s * 0.03, head.y + s * 0.015}});
    FillStroke(cr, Rgb(226, 176, 50), k.ink, s * 0.005);
    CirclePath(cr, {head.x + s * 0.012, head.y - s * 0.008}, s * 0.009);
    Fill(cr, k.ink);
    MoveTo(cr, {head.x - s * 0.02, head.y - s * 0.02});
    LineTo(cr, {head.x - s * 0.12, head.y - s * 0.03});
    Stroke(cr, Rgb(40, 40, 50), s * 0.008);
}

void DrawMonkey(cairo_t* cr, Vec2 b, double s, MonkeyPose pose, const SceneInks& k) {
    const Colour fur = Rgb(110, 78, 56);
    const Colour face = Rgb(200, 160, 120);
    const FigureInks f = Tinted(k, fur, Rgb(60, 40, 30));
    const double w = s * 0.09; // limb width
    const bool upright = pose == MonkeyPose::Climb || pose == MonkeyPose::Hang;
    const Vec2 hip = upright ? Vec2{b.x, b.y - s * 0.45} : Vec2{b.x, b.y - s * 0.12};
    const Vec2 neck = upright ? Vec2{b.x + s * 0.04, b.y - s * 0.85}
                              : Vec2{b.x + s * (pose == MonkeyPose::Scared ? 0.12 : 0.05),
                                     b.y - s * (pose == MonkeyPose::Scared ? 0.42 : 0.55)};
    // Tail: long, curling.
    const Vec2 tailTip = pose == MonkeyPose::Scared ? Vec2{hip.x - s * 0.75, hip.y - s * 0.35}
                         : pose == MonkeyPose::Hang ? Vec2{hip.x - s * 0.2, hip.y - s * 0.85}
                                                    : Vec2{hip.x - s * 0.6, hip.y + s * 0.05};
    // The tail goes first, behind the rest. Its middle joint is the same in each pose, and the tip
    // decides the curl: 0.35 s above the hip when scared, 0.85 s above it when hanging, close to
    // the ground when sitting.
    Engraved(
        cr,
        [&] {
            LimbPath(cr, {hip, {hip.x - s * 0.35, hip.y + s * 0.02}, tailTip},
                     {w * 0.8, w * 0.55, w * 0.4});
        },
        Flat(0.6), f, 1.2, s, fur);
    // Legs.
    const auto limb = [&](std::vector<Vec2> joints, bool far) {
        // The three widths are meant for three joints. The shading reads the first and last joint,
        // so the list must not be empty.
        Engraved(
            cr,
            [&] {
                LimbPath(cr, joints, {w, w * 0.8, w * 0.7});
            },
            Linear(joints.front(), joints.back(), 0.3, far ? 0.95 : 0.7), f, 1.2, s,
            far ? Mix(fur, kBlack, 0.25) : fur);
    };
    // Upright legs end at offsets from the hip, free of the ground; sitting legs end at b.y so
    // that the feet rest on it whatever the hip's height.
    if (upright) {
        limb({hip, {hip.x + s * 0.2, hip.y + s * 0.15}, {hip.x + s * 0.12, hip.y + s * 0.4}}, true);
        limb({hip, {hip.x + s * 0.22, hip.y - s * 0.05}, {hip.x + s * 0.2, hip.y + s * 0.22}},
             false);
    } else {
        limb({hip, {hip.x + s * 0.22, hip.y - s * 0.05}, {hip.x + s * 0.2, b.y}}, true);
        limb({hip, {hip.x + s * 0.28, hip.y - s * 0.02}, {hip.x + s * 0.3, b.y}}, false);
    }
    // Far arm.
    const Vec2 shoulder{neck.x - s * 0.02, neck.y + s * 0.06};
    // The far arm is drawn ahead of the trunk, which covers its shoulder. The near arm has its own
    // switch after the head so that it lies in front.
    switch (pose) {
    case MonkeyPose::Climb:
    case MonkeyPose::Hang:
        limb({shoulder,
              {shoulder.x + s * 0.15, shoulder.y - s * 0.2},
              {shoulder.x + s * 0.12, shoulder.y - s * 0.45}},
             true);
        break;
    case MonkeyPose::Scared:
        limb({shoulder,
              {shoulder.x + s * 0.15, shoulder.y - s * 0.05},
              {shoulder.x + s * 0.14, shoulder.y - s * 0.2}},
             true);
        break;
    // This also serves Call: the far hand stays down, 0.02 s above the ground, while the near arm
    // is raised further on.
    default:
        limb({shoulder,
              {shoulder.x + s * 0.12, shoulder.y + s * 0.2},
              {shoulder.x + s * 0.18, b.y - s * 0.02}},
             true);
        break;
    }
    // Body.
    Engraved(
        cr,
        [&] {
            LimbPath(cr, {hip, neck}, {s * 0.24, s * 0.2});
        },
        TopLit(Lerp(hip, neck, 0.5), s * 0.15, s * 0.25), f, 1.0, s, fur, 0.9);
    // Head.
    const Vec2 head{neck.x + s * 0.05, neck.y - s * 0.1};
    const double hr = s * 0.12;
    Engraved(
        cr, [&] { CirclePath(cr, head, hr); }, TopLit(head, hr, hr), f, 1.0, s, fur);
    EllipsePath(cr, {head.x + hr * 0.3, head.y + hr * 0.15}, hr * 0.62, hr * 0.6);
    FillStroke(cr, face, k.ink, s * 0.006);
    for (double dx : {0.05, 0.5}) {
        // The eyes stand at 0.05 and 0.5 hr, both ahead of the head's centre, which turns the face
        // forwards. Fear enlarges the whites from 0.11 to 0.16 hr while the pupils stay at 0.07,
        // so they look wide open.
        CirclePath(cr, {head.x + hr * dx, head.y + hr * (pose == MonkeyPose::Scared ? -0.05 : 0.0)},
                   hr * (pose == MonkeyPose::Scared ? 0.16 : 0.11));
        Fill(cr, kWhite);
        CirclePath(cr, {head.x + hr * dx, head.y}, hr * 0.07);
        Fill(cr, k.ink);
    }
    if (pose == MonkeyPose::Call || pose == MonkeyPose::Scared) {
        EllipsePath(cr, {head.x + hr * 0.35, head.y + hr * 0.45}, hr * 0.18, hr * 0.15);
        FillStroke(cr, Rgb(120, 30, 40), k.ink, s * 0.005);
    } else {
        MoveTo(cr, {head.x + hr * 0.15, head.y + hr * 0.45});
        LineTo(cr, {head.x + hr * 0.5, head.y + hr * 0.42});
        Stroke(cr, k.ink, s * 0.008);
    }
    // Near arm.
    switch (pose) {
    case MonkeyPose::Call:
        limb({shoulder,
              {shoulder.x + s * 0.2, shoulder.y - s * 0.12},
              {shoulder.x + s * 0.3, shoulder.y - s * 0.35}},
             false);
        break;
    case MonkeyPose::Scared:
        limb({shoulder,
              {shoulder.x + s * 0.22, shoulder.y - s * 0.02},
              {shoulder.x + s * 0.2, shoulder.y - s * 0.25}},
             false);
        break;
    case MonkeyPose::Climb:
        limb({shoulder,
              {shoulder.x + s * 0.2, shoulder.y - s * 0.1},
              {shoulder.x + s * 0.2, shoulder.y - s * 0.3}},
             false);
        break;
    case MonkeyPose::Hang:
        limb({shoulder,
              {shoulder.x + s * 0.08, shoulder.y - s * 0.25},
              {shoulder.x + s * 0.06, shoulder.y - s * 0.5}},
             false);
        break;
    // Sitting poses without a gesture rest the near hand 0.04 s above the ground line, further
    // forward than the far hand.
    default:
        limb({shoulder,
              {shoulder.x + s * 0.15, shoulder.y + s * 0.22},
              {shoulder.x + s * 0.26, b.y - s * 0.04}},
             false);
        break;
    }
}

// Draws a whale from the side about the centre c. A positive tail raises the fluke and a negative
// one lowers it. The body outline serves twice, for the engraving and as the clip for the patches.
void DrawWhale(cairo_t* cr, Vec2 c, double len, double tail, const SceneInks& k) {
    const Colour grey = Rgb(128, 138, 148);
    const FigureInks f = Tinted(k, grey, Rgb(72, 80, 92));
    const double t = tail;
    const auto outline = [&] {
        // The outline starts at the snout, follows the back to the fluke and returns along the
        // belly to the same point. The tail term grows from 0.03 len at the root to 0.1 len at the
        // upper tip, so the tail bends instead of shifting: with len 100 and t = 1 they rise by 3
        // and 10.
        MoveTo(cr, {c.x + len * 0.48, c.y});
        CurveTo(cr, {c.x + len * 0.46, c.y - len * 0.13}, {c.x - len * 0.05, c.y - len * 0.15},
                {c.x - len * 0.32, c.y - len * 0.04 - t * len * 0.03});
        // The fluke.
        LineTo(cr, {c.x - len * 0.5, c.y - len * 0.12 - t * len * 0.1});
        CurveTo(cr, {c.x - len * 0.47, c.y - len * 0.03 - t * len * 0.05},
                {c.x - len * 0.47, c.y + len * 0.0 - t * len * 0.05},
                {c.x - len * 0.52, c.y + len * 0.1 - t * len * 0.08});
        LineTo(cr, {c.x - len * 0.3, c.y + len * 0.03 - t * len * 0.03});
        CurveTo(cr, {c.x - len * 0.05, c.y + len * 0.12}, {c.x + len * 0.35, c.y + len * 0.12},
                {c.x + len * 0.48, c.y});
        cairo_close_path(cr);
    };
    Engraved(cr, outline, Linear({c.x, c.y - len * 0.14}, {c.x, c.y + len * 0.12}, 0.15, 0.95), f,
             0.15, len * 0.6, grey, 1.0);
    // Mottled patches and barnacles.
    Rng rng(HashName("whale"));
    // The fixed seed above gives the same patches in each call, so they do not flicker between
    // frames. The clip trims those that fall outside the body.
    Saved(cr, [&] {
        outline();
        cairo_clip(cr);
        for (int i = 0; i < 40; ++i) {
            const Vec2 p{c.x + len * rng.Range(-0.35, 0.45), c.y - len * rng.Range(-0.08, 0.12)};
            CirclePath(cr, p, len * rng.Range(0.005, 0.014));
            // Each patch is filled by itself because the colour changes: the first and every third
            // after it are tan, 14 of the 40, and the rest white.
            Fill(cr, WithAlpha(i % 3 ? kWhite : Rgb(230, 210, 170), 0.85));
        }
        // A paler throat.
        EllipsePath(cr, {c.x + len * 0.2, c.y + len * 0.09}, len * 0.26, len * 0.04);
        Fill(cr, WithAlpha(Rgb(200, 206, 212), 0.6));
    });
    CirclePath(cr, {c.x + len * 0.36, c.y + len * 0.015}, len * 0.012);
    Fill(cr, k.ink);
    // The flipper.
    Engraved(
        cr,
        [&] {
            // The flipper turns with the tail, by 0.2 radians for a full unit of t. It is drawn
            // outside the clip because it reaches below the belly.
            EllipsePath(cr, {c.x + len * 0.18, c.y + len * 0.08}, len * 0.09, len * 0.025,
                        -0.5 - t * 0.2);
        },
        Flat(0.7), f, 0.2, len * 0.6, Mix(grey, kBlack, 0.2));
}

// Draws a swimming axolotl. phase counts whole cycles, so 0 and 1 give the same picture and a
// looping set of frames should stop one step short of 1.
void DrawAxolotl(cairo_t* cr, Vec2 c, double len, double phase, const SceneInks& k) {
    const Colour skin = Rgb(240, 160, 170);
    const Colour gills = Rgb(214, 70, 100);
    const FigureInks f = Tinted(k, skin, Rgb(200, 110, 120));
    const double wave = std::sin(phase * 2 * kPi);
    // Legs, far pair first.
    for (double u : {0.18, -0.12}) {
        const Vec2 root{c.x + u * len, c.y + len * 0.05};
        // The front and hind legs swing in opposition: at wave = 1 the front foot is 0.11 len
        // ahead of its root and the hind foot 0.01, and at -1 they change places.
        const Vec2 foot{root.x + len * (0.06 + 0.05 * wave * (u > 0 ? 1 : -1)),
                        root.y + len * 0.12};
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {root, foot}, {len * 0.05, len * 0.035});
            },
            Flat(0.5), f, 1.0, len, Mix(skin, kBlack, 0.1));
    }
    // Body and tail with its fin.
    std::vector<Vec2> spine;
    for (int i = 0; i <= 6; ++i) {
        const double u = i / 6.0;
        // The sway grows with the square of u: none at the head end, 0.02 len at most halfway
        // along and 0.08 len at the tail tip. The u * 3 term delays it along the body so that it
        // travels as a wave. Seven joints match the seven widths below.
        spine.push_back({c.x + len * (0.3 - u * 0.8),
                         c.y + len * 0.08 * u * u * std::sin(phase * 2 * kPi + u * 3)});
    }
    Engraved(
        cr,
        [&] {
            LimbPath(cr, spine,
                     {len * 0.2, len * 0.18, len * 0.15, len * 0.11, len * 0.08, len * 0.05,
                      len * 0.02});
        },
        TopLit(c, len * 0.4, len * 0.1), f, 0.3, len, skin);
    Saved(cr, [&] {
        // The fin is a second limb on the same spine, so it sways with the body. It is narrower
        // than the body over the first two joints and wider from the third on, where it shows as a
        // translucent rim.
        LimbPath(
            cr, spine,
            {len * 0.05, len * 0.12, len * 0.2, len * 0.22, len * 0.2, len * 0.14, len * 0.05});
        Fill(cr, WithAlpha(Rgb(250, 200, 206), 0.55));
    });
    // Head with its feathery gills.
    const Vec2 head{c.x + len * 0.36, c.y - len * 0.01};
    for (int g = 0; g < 3; ++g) {
        // Three stalks fan out 0.45 radians apart, at -2.4, -1.95 and -1.5.
        const double a = -2.4 + g * 0.45;
        const Vec2 from{head.x - len * 0.05, head.y - len * 0.03};
        const Vec2 to = Polar(from, len * 0.14, a);
        MoveTo(cr, from);
        LineTo(cr, to);
        Stroke(cr, gills, len * 0.02);
        for (int i = 1; i < 5; ++i) {
            const Vec2 p = Lerp(from, to, i / 5.0);
            MoveTo(cr, p);
            // Two barbs leave each of four points along the stalk, 1.2 radians to either side.
            // They gather in one path, stroked once per stalk.
            LineTo(cr, Polar(p, len * 0.03, a - 1.2));
            MoveTo(cr, p);
            LineTo(cr, Polar(p, len * 0.03, a + 1.2));
        }
        Stroke(cr, gills, len * 0.008);
    }
    // The head covers the stalks' roots, so the gills must come before it.
    Engraved(
        cr, [&] { EllipsePath(cr, head, len * 0.13, len * 0.09); },
        TopLit(head, len * 0.13, len * 0.09), f, 0.3, len, skin);
    CirclePath(cr, {head.x + len * 0.06, head.y - len * 0.02}, len * 0.014);
    Fill(cr, k.ink);
    MoveTo(cr, {head.x + len * 0.02, head.y + len * 0.04});
    CurveTo(cr, {head.x + len * 0.06, head.y + len * 0.06},
            {head.x + len * 0.1, head.y + len * 0.05}, {head.x + len * 0.12, head.y + len * 0.03});
    Stroke(cr, k.ink, len * 0.008);
}

// Draws a crocodile on the ground line b.y. jaw opens the mouth by raising the upper half of the
// head, while body, legs and lower jaw keep their places.
void DrawCrocodile(cairo_t* cr, Vec2 b, double len, double jaw, const SceneInks& k) {
    const Colour hide = Rgb(92, 104, 58);
    const FigureInks f = Tinted(k, hide, Rgb(50, 58, 30));
    const double lift = jaw * len * 0.05;
    // Legs.
    for (double u : {0.12, -0.22}) {
        const Vec2 root{b.x + u * len, b.y - len * 0.06};
        Engraved(
            cr,
            [&] {
                LimbPath(cr,
                         {root, {root.x + len * 0.05, b.y - len * 0.01}, {root.x + len * 0.1, b.y}},
                         {len * 0.06, len * 0.04, len * 0.04});
            },
            Flat(0.6), f, 1.0, len, hide);
    }
    // Body and tail.
    const std::vector<Vec2> back = {{b.x - len * 0.5, b.y - len * 0.02},
                                    {b.x - len * 0.3, b.y - len * 0.06},
                                    {b.x, b.y - len * 0.1},
                                    {b.x + len * 0.18, b.y - len * 0.08}};
    Engraved(
        cr,
        [&] {
            // Four widths for four joints, from a thin tail tip to the thickest part over b and
            // slightly less at the neck.
            LimbPath(cr, back, {len * 0.02, len * 0.07, len * 0.12, len * 0.1});
        },
        Linear({b.x, b.y - len * 0.16}, {b.x, b.y}, 0.3, 0.95), f, 0.2, len, hide, 1.0);
    // Scutes along the back.
    for (int i = 0; i < 14; ++i) {
        // The scutes follow the straight line from tail tip to neck, not the body's curve. Their
        // size factor grows from 0.5 to about 0.96 towards the head, and the triangles are filled
        // together after the loop.
        const Vec2 p = Lerp(back[0], back[3], i / 14.0);
        PolygonPath(cr, {{p.x - len * 0.012, p.y - len * 0.03 * (0.5 + i / 28.0)},
                         {p.x, p.y - len * 0.055 * (0.5 + i / 28.0)},
                         {p.x + len * 0.012, p.y - len * 0.03 * (0.5 + i / 28.0)}});
    }
    Fill(cr, Mix(hide, kBlack, 0.35));
    // Head: upper jaw raised by `jaw`, lower jaw on the ground.
    const Vec2 neck{b.x + len * 0.2, b.y - len * 0.07};
    Engraved(
        cr,
        [&] {
            // The two neck points stay put and the two snout points rise, so the jaw pivots at the
            // neck. With len 100 and jaw 1, lift is 5 and the snout rises by 8.
            PolygonPath(cr, {{neck.x, neck.y - len * 0.04},
                             {neck.x + len * 0.3, b.y - len * 0.03 - lift * 1.6},
                             {neck.x + len * 0.31, b.y - len * 0.005 - lift * 1.6},
                             {neck.x, b.y - len * 0.02}});
        },
        Linear({neck.x, neck.y - len * 0.06}, {neck.x, b.y}, 0.2, 0.8), f, 0.1, len, hide);
    Engraved(
        cr,
        [&] {
            PolygonPath(cr, {{neck.x, b.y - len * 0.02},
                             {neck.x + len * 0.3, b.y - len * 0.01},
                             {neck.x + len * 0.29, b.y},
                             {neck.x, b.y}});
        },
        Flat(0.5), f, 0.1, len, Mix(hide, Rgb(200, 190, 140), 0.4));
    // A nearly closed mouth gets neither throat nor teeth, since there is no gap to show them in.
    // The throat's first point stays at the hinge and its upper front point follows the raised jaw
    // by the same 1.6 lift.
    if (jaw > 0.05) {
        PolygonPath(cr, {{neck.x + len * 0.05, b.y - len * 0.02},
                         {neck.x + len * 0.3, b.y - len * 0.005 - lift * 1.6},
                         {neck.x + len * 0.3, b.y - len * 0.01}});
        Fill(cr, Rgb(200, 80, 80));
        for (int i = 0; i < 7; ++i) {
            // The teeth must follow the slope of the open jaw, so each takes a larger share of the
            // rise: 0.25 of it for the first and about 0.92 for the seventh.
            const Vec2 p{neck.x + len * (0.08 + i * 0.03),
                         b.y - len * 0.015 - lift * 1.6 * (0.25 + i / 9.0)};
            PolygonPath(cr, {p, {p.x + len * 0.006, p.y + len * 0.018}, {p.x + len * 0.012, p.y}});
        }
        Fill(cr, kWhite);
    }
    // Eye on a bump.
    const Vec2 eye{neck.x + len * 0.05, neck.y - len * 0.05 - lift * 0.4};
    // The eye rises by 0.4 of lift against the snout's 1.6, because it sits close to the hinge.
    CirclePath(cr, eye, len * 0.022);
    FillStroke(cr, hide, k.ink, len * 0.004);
    CirclePath(cr, eye, len * 0.01);
    Fill(cr, Rgb(220, 200, 60));
    EllipsePath(cr, eye, len * 0.003, len * 0.009);
    Fill(cr, k.ink);
}

// Draws a person on the ground point b, about h tall. stride is the leg swing: 0 stands still, and
// its sign picks the leg that leads. Far leg and arm come first, then skirt or near leg, coat,
// rifle, head and hat, and the near arm last.
void DrawPerson(cairo_t* cr, Vec2 b, double h, double stride, const PersonLook& look,
                const SceneInks& k) {
    const FigureInks f = Tinted(k, look.coat, Mix(look.coat, kBlack, 0.4));
    const double w = h * 0.07;
    const Vec2 hip{b.x, b.y - h * 0.47};
    const Vec2 neck{b.x + stride * h * 0.01, b.y - h * 0.8};
    const auto leg = [&](double swing, bool far) {
        const Vec2 knee = Swing(hip, swing * 0.45, h * 0.24);
        // This angle is measured from the vertical, not from the thigh. The leading leg drops
        // almost straight and the trailing one slopes back: swing 1 gives 0.05 and swing -1 gives
        // -0.35. Thigh and shin total 0.46 h, just short of the hip's 0.47.
        const Vec2 foot = Swing(knee, swing * 0.2 - std::fabs(swing) * 0.15, h * 0.22);
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {hip, knee, foot}, {w * 1.3, w, w * 0.9});
            },
            Linear(hip, foot, 0.3, far ? 0.95 : 0.7), f, 1.2, h,
            far ? Mix(look.trousers, kBlack, 0.2) : look.trousers);
        EllipsePath(cr, {foot.x + w * 0.4, foot.y}, w * 0.8, w * 0.35);
        Fill(cr, Rgb(50, 34, 24));
    };
    const auto arm = [&](double swing, bool far) {
        const Vec2 shoulder{neck.x, neck.y + h * 0.04};
        const Vec2 elbow = Swing(shoulder, -swing * 0.5, h * 0.17);
        // The sign of swing is reversed in both arm angles. The constant 0.3 bends the forearm
        // forwards even at rest, putting the hand about 0.044 h ahead of the shoulder.
        const Vec2 hand = Swing(elbow, -swing * 0.5 + 0.3, h * 0.15);
        Engraved(
            cr,
            [&] {
                LimbPath(cr, {shoulder, elbow, hand}, {w * 1.1, w * 0.9, w * 0.8});
            },
            Linear(shoulder, hand, 0.3, far ? 0.95 : 0.6), f, 1.0, h,
            far ? Mix(look.coat, kBlack, 0.25) : look.coat);
        CirclePath(cr, hand, w * 0.5);
        Fill(cr, look.skin);
    };
    leg(-stride, true);
    // With a rifle both arms keep fixed angles, 0 here and 0.15 for the near arm, whatever the
    // stride.
    arm(look.rifle ? 0.0 : stride, true);
    // The skirt takes the trousers' colour and replaces the near leg. The far leg is already drawn
    // and shows below the hem, which ends 0.08 h above the ground.
    if (look.skirt) {
        Engraved(
            cr,
            [&] {
                PolygonPath(cr, {{hip.x - w * 1.2, hip.y - h * 0.05},
                                 {hip.x + w * 1.2, hip.y - h * 0.05},
                                 {hip.x + w * 2.4, b.y - h * 0.08},
                                 {hip.x - w * 2.4, b.y - h * 0.08}});
            },
            Linear(hip, b, 0.2, 0.8), f, 1.4, h, look.trousers);
    } else {
        leg(stride, false);
    }
    // The coat.
    Engraved(
        cr,
        [&] {
            // The coat runs 0.04 h below the hip, so it covers the tops of the legs and the waist
            // of the skirt.
            PolygonPath(cr, {{neck.x - w * 1.4, neck.y},
                             {neck.x + w * 1.4, neck.y},
                             {hip.x + w * 1.6, hip.y + h * 0.04},
                             {hip.x - w * 1.6, hip.y + h * 0.04}});
        },
        TopLit(Lerp(neck, hip, 0.5), w * 1.5, h * 0.2), f, -0.7, h, look.coat, 0.9);
    if (look.rifle) {
        MoveTo(cr, {neck.x + w * 0.6, neck.y - h * 0.12});
        LineTo(cr, {neck.x - w * 0.8, hip.y + h * 0.02});
        Stroke(cr, Rgb(60, 40, 24), w * 0.45);
        // The barrel starts where the stock ends and is under half as thick. Both lie over the
        // coat, and the near arm crosses them later.
        MoveTo(cr, {neck.x + w * 0.6, neck.y - h * 0.12});
        LineTo(cr, {neck.x + w * 0.85, neck.y - h * 0.22});
        Stroke(cr, Rgb(90, 90, 100), w * 0.2);
    }
    // Head and hat.
    const Vec2 head{neck.x + w * 0.2, neck.y - h * 0.08};
    CirclePath(cr, head, h * 0.065);
    FillStroke(cr, look.skin, k.ink, h * 0.008);
    CirclePath(cr, {head.x + h * 0.03, head.y - h * 0.005}, h * 0.008);
    Fill(cr, k.ink);
    // Hats come after the head because they overlap it. Hat 0, like any other number without a
    // case, falls to the default and gets plain dark hair.
    switch (look.hat) {
    case 1: // shako
        RectPath(cr, {head.x - h * 0.05, head.y - h * 0.15, h * 0.1, h * 0.1});
        FillStroke(cr, Rgb(40, 40, 50), k.ink, h * 0.006);
        RectPath(cr, {head.x - h * 0.065, head.y - h * 0.06, h * 0.13, h * 0.02});
        Fill(cr, Rgb(200, 170, 60));
        break;
    case 2: // sombrero
        EllipsePath(cr, {head.x, head.y - h * 0.05}, h * 0.15, h * 0.025);
        FillStroke(cr, Rgb(210, 180, 120), k.ink, h * 0.006);
        EllipsePath(cr, {head.x, head.y - h * 0.09}, h * 0.055, h * 0.05);
        FillStroke(cr, Rgb(210, 180, 120), k.ink, h * 0.006);
        break;
    case 3: // rebozo
        // The shawl passes over the crown and falls behind the back to 0.1 h above the hip;
        // closing the path brings its edge up to the nape.
        MoveTo(cr, {head.x - h * 0.07, head.y + h * 0.05});
        CurveTo(cr, {head.x - h * 0.09, head.y - h * 0.1}, {head.x + h * 0.07, head.y - h * 0.1},
                {head.x + h * 0.06, head.y - h * 0.01});
        LineTo(cr, {neck.x - w * 1.6, hip.y - h * 0.1});
        cairo_close_path(cr);
        FillStroke(cr, Rgb(130, 40, 60), k.ink, h * 0.006);
        break;
    default:
        EllipsePath(cr, {head.x - h * 0.01, head.y - h * 0.04}, h * 0.065, h * 0.035);
        Fill(cr, Rgb(30, 24, 20));
        break;
    }
    // The near arm is drawn last so that it lies over the coat, rifle and shawl.
    arm(look.rifle ? 0.15 : -stride, false);
}

// Fills the region with two rows of fourteen people. The back row is drawn first and smaller, at
// 0.6 of the height against 0.75, and the front row stands on the region's bottom edge. coats must
// not be empty, or last becomes -1. The crowd depends on the state of rng and moves it on for the
// caller.
void DrawCrowd(cairo_t* cr, Region r, Rng& rng, std::span<const Colour> coats, double lean,
               const SceneInks& k) {
    const int last = static_cast<int>(coats.size()) - 1;
    for (int row = 0; row < 2; ++row) {
        for (int j = 0; j < 14; ++j) {
            PersonLook look;
            // The draws follow a fixed sequence for each person, so adding or removing one changes
            // everybody after it.
            look.coat = coats[rng.Int(0, last)];
            look.trousers = coats[rng.Int(0, last)];
            look.hat = rng.Int(0, 3);
            look.skirt = rng.Chance(0.4);
            // Row 1 is shifted by half a place so that its people stand in the gaps of row 0:
            // columns run from 0.034 to 0.931 in the back and from 0.069 to 0.966 in front. lean
            // limits the random stride either way and does not tilt anybody.
            DrawPerson(cr, r.At((j + 0.5 + row * 0.5) / 14.5, 0.75 + row * 0.25),
                       r.h * (0.6 + row * 0.15), rng.Range(-lean, lean), look, k);
        }
    }
}

// Draws a bell hanging from its yoke, with top at the middle of the yoke's upper edge. The whole
// height fits in h: the body starts at 0.18 h and the clapper ends at 0.99 h.
void DrawBell(cairo_t* cr, Vec2 top, double h, const SceneInks& k) {
    const Colour bronze = Rgb(168, 118, 52);
    const FigureInks f = Tinted(k, bronze, Rgb(96, 60, 28));
    const double w = h * 0.5;
    // The wooden yoke and its strap.
    RoundRectPath(cr, {top.x - w * 0.85, top.y, w * 1.7, h * 0.12}, h * 0.02);
    FillStroke(cr, Rgb(110, 70, 40), k.ink, h * 0.01);
    RectPath(cr, {top.x - w * 0.15, top.y + h * 0.1, w * 0.3, h * 0.1});
    FillStroke(cr, Mix(bronze, kBlack, 0.3), k.ink, h * 0.008);
    const double y0 = top.y + h * 0.18;
    const auto bell = [&] {
        // The outline goes down the left side, across the lip, up the right side and over the
        // crown. Left and right use mirrored offsets, so a change on one side needs its twin on
        // the other.
        MoveTo(cr, {top.x - w * 0.38, y0});
        CurveTo(cr, {top.x - w * 0.45, y0 + h * 0.4}, {top.x - w * 0.55, y0 + h * 0.62},
                {top.x - w * 0.98, y0 + h * 0.72});
        LineTo(cr, {top.x + w * 0.98, y0 + h * 0.72});
        CurveTo(cr, {top.x + w * 0.55, y0 + h * 0.62}, {top.x + w * 0.45, y0 + h * 0.4},
                {top.x + w * 0.38, y0});
        CurveTo(cr, {top.x + w * 0.3, y0 - h * 0.05}, {top.x - w * 0.3, y0 - h * 0.05},
                {top.x - w * 0.38, y0});
        cairo_close_path(cr);
    };
    Engraved(cr, bell, Linear({top.x - w * 0.5, y0}, {top.x + w, y0 + h * 0.7}, 0.1, 0.95), f,
             kPi / 2, h, bronze, 1.0);
    // A bright streak and the bands cast in relief.
    Saved(cr, [&] {
        // The bands below are plain rectangles as wide as the lip; this clip trims them to the
        // bell's narrowing sides and holds the bright streak inside too.
        bell();
        cairo_clip(cr);
        EllipsePath(cr, {top.x - w * 0.35, y0 + h * 0.35}, w * 0.1, h * 0.32, 0.1);
        Fill(cr, WithAlpha(Rgb(250, 220, 150), 0.7));
        for (double v : {0.12, 0.5, 0.64}) {
            RectPath(cr, {top.x - w, y0 + h * v, w * 2, h * 0.02});
        }
        Fill(cr, WithAlpha(Mix(bronze, kBlack, 0.4), 0.8));
    });
    // The outline is stroked once more, after the streak and bands, which would otherwise run over
    // its inner half.
    bell();
    Stroke(cr, k.ink, h * 0.012);
    // The clapper below the lip.
    CirclePath(cr, {top.x, y0 + h * 0.76}, h * 0.05);
    // Its centre lies 0.04 h below the lip and its radius is 0.05 h, so it just touches the rim
    // and is drawn over it.
    FillStroke(cr, Rgb(70, 60, 50), k.ink, h * 0.008);
}

} // namespace assetgen
