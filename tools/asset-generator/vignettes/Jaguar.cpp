// 1000 back: the jaguar before the rain forest of Calakmul and its Maya pyramid.
#include "draw/Rng.h"
#include "vignettes/VignetteKit.h"

namespace assetgen {

void DrawJaguar(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.4, k);
    FigureInks leaf = k.figure;
    leaf.deep = Mix(k.leaf, k.figure.ink, 0.2);
    DrawPyramid(cr, r.Sub(0.6, 0.2, 0.98, 0.9), 6, k.figure);
    // One generator with a fixed seed serves both the foliage and the rosettes. Each of the nine
    // plants takes three numbers from it, so changing their count or their draws also moves the
    // rosettes.
    Rng rng(606);
    for (int i = 0; i < 9; ++i) {
        DrawFoliage(cr, r.At(rng.Uniform(), rng.Range(0.0, 0.3)), r.h * rng.Range(0.12, 0.2),
                    606 + i, leaf);
    }
    Ground(cr, r, 0.86, Mix(k.leaf, kWhite, 0.35), k);
    DrawFoliage(cr, r.At(0.95, 0.85), r.h * 0.2, 77, leaf);
    // The jaguar walking left: body, legs, tail, head with ears.
    const Colour fur = Rgb(232, 170, 70);
    Engraving coat = EngravingFor(k.figure, 0.4, r.h, fur);
    const Vec2 body = r.At(0.36, 0.62);
    const double bw = r.w * 0.2, bh = r.h * 0.13;
    // The tail is the same curve stroked twice, wide in ink and then narrower in fur, which leaves
    // an ink rim of (0.036 - 0.024) / 2 = 0.006 of the height on either side. Both copies must
    // keep the same points. It starts inside the body ellipse, which later hides the root.
    MoveTo(cr, {body.x + bw * 0.9, body.y - bh * 0.2});
    CurveTo(cr, {body.x + bw * 1.4, body.y - bh * 0.5}, {body.x + bw * 1.5, body.y + bh},
            {body.x + bw * 1.3, body.y + bh * 1.6});
    Stroke(cr, k.figure.ink, r.h * 0.036);
    MoveTo(cr, {body.x + bw * 0.9, body.y - bh * 0.2});
    CurveTo(cr, {body.x + bw * 1.4, body.y - bh * 0.5}, {body.x + bw * 1.5, body.y + bh},
            {body.x + bw * 1.3, body.y + bh * 1.6});
    Stroke(cr, fur, r.h * 0.024);
    // The legs start at the body's centre line and are drawn before the body, so their tops
    // disappear under it. They end at v 0.62 + 0.27 = 0.89, a little below the ground's edge at
    // 0.86.
    for (double dx : {-0.72, -0.45, 0.5, 0.76}) {
        EngraveShape(
            cr,
            [&] {
                RoundRectPath(cr, {body.x + dx * bw - r.w * 0.016, body.y, r.w * 0.032, r.h * 0.27},
                              r.w * 0.012);
            },
            Linear({body.x, body.y}, {body.x, body.y + r.h * 0.27}, 0.3, 0.8), coat);
    }
    EngraveShape(
        cr, [&] { EllipsePath(cr, body, bw, bh); },
        Rounded({body.x, body.y - bh * 0.5}, bw * 1.1, bh * 1.4, 0.1, 0.9), coat);
    const Vec2 head{body.x - bw * 1.05, body.y - bh * 0.6};
    // Each ear's centre is exactly 0.75 bh from the head's centre (0.45 across, 0.6 up), which is
    // the head's radius. The head drawn afterwards hides the inner part.
    for (double side : {-1.0, 1.0}) {
        EngraveShape(
            cr,
            [&] {
                CirclePath(cr, {head.x + side * bh * 0.45, head.y - bh * 0.6}, bh * 0.22);
            },
            Flat(0.5), coat);
    }
    EngraveShape(
        cr, [&] { CirclePath(cr, head, bh * 0.75); },
        Rounded({head.x, head.y - bh * 0.2}, bh * 0.8, bh * 0.8, 0.05, 0.8), coat);
    for (double side : {-1.0, 1.0}) {
        EllipsePath(cr, {head.x + side * bh * 0.25, head.y - bh * 0.1}, bh * 0.09, bh * 0.06);
    }
    Fill(cr, k.figure.ink);
    PolygonPath(cr, {{head.x - bh * 0.12, head.y + bh * 0.2},
                     {head.x + bh * 0.12, head.y + bh * 0.2},
                     {head.x, head.y + bh * 0.33}});
    Fill(cr, k.figure.ink);
    // Rosettes of the coat.
    for (int i = 0; i < 34; ++i) {
        double a = rng.Range(0, 2 * kPi);
        // The square root spreads the spots evenly over the area; a plain uniform radius would
        // crowd them in the middle. A draw of 0.25 gives 0.5 * 0.85 = 0.425. The factor 0.85 holds
        // the centres inside the outline.
        double d = std::sqrt(rng.Uniform()) * 0.85;
        Vec2 s{body.x + std::cos(a) * d * bw, body.y + std::sin(a) * d * bh};
        EllipsePath(cr, s, bh * 0.13, bh * 0.1, a);
        Stroke(cr, k.figure.ink, bh * 0.06);
        CirclePath(cr, s, bh * 0.03);
        Fill(cr, k.figure.ink);
    }
}

} // namespace assetgen
