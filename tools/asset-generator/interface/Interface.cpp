/*
 * Builds the list of jobs that draw the interface pictures and write them as PNG files below the
 * resources directory. Nothing is drawn when the list is made; each job renders and writes its own
 * group of files when it is called. Flip-book frames are computed from their index and the frame
 * count alone, so no frame depends on the one before it. The drawing helpers return a finished
 * Canvas, which the job turns into pixels for WritePng.
 */
#include "interface/Interface.h"

#include "draw/Guilloche.h"
#include "draw/Rng.h"
#include "draw/Text.h"
#include "interface/Glyphs.h"
#include "io/ImageFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// The index is padded to two digits, so names sort in frame order up to 99: ("Swipe", 7) gives
// Swipe_07.png. Names longer than 31 characters would be cut by snprintf.
std::string Numbered(const char* prefix, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d.png", prefix, i);
    return name;
}

// The swipe hint: a fingertip with its trail moving left (drawn in 256 x 128 units).
Canvas SwipeHintFrame(int i, int count) {
    // Runs from 0 on the first frame to exactly 1 on the last, so count must be at least 2.
    const double t = static_cast<double>(i) / (count - 1);
    // Cubic ease-out: most of the way is covered early. At t = 0.5 eased is already 0.875, which
    // puts x at 77.5 on its way from 200 to 60.
    const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
    // Fades in from 0.2 to full by t = 0.2, holds, then falls back to 0.2 from t = 0.8 on.
    const double alpha = std::min({1.0, t * 4 + 0.2, (1 - t) * 4 + 0.2});
    Canvas canvas(512, 256);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, 2, 2);
    const double x = 200 - 140 * eased;
    // The trail is 90 units long but may not pass x = 240, so at the start (x = 200) it is only 40
    // long. The rectangle below uses the same limit, which keeps shape and gradient in step.
    cairo_pattern_t* trail = cairo_pattern_create_linear(x, 0, std::min(240.0, x + 90), 0);
    cairo_pattern_add_color_stop_rgba(trail, 0, 1, 1, 1, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(trail, 1, 1, 1, 1, 0);
    RoundRectPath(cr, {x, 58, std::min(240.0, x + 90) - x, 12}, 6);
    cairo_set_source(cr, trail);
    cairo_fill(cr);
    cairo_pattern_destroy(trail);
    PolygonPath(cr, {{x - 44, 64}, {x - 18, 46}, {x - 18, 82}});
    Fill(cr, WithAlpha(kWhite, alpha));
    CirclePath(cr, {x + 8, 64}, 18);
    Stroke(cr, WithAlpha(kWhite, alpha), 6);
    CirclePath(cr, {x + 8, 64}, 8);
    Fill(cr, WithAlpha(kWhite, alpha));
    return canvas;
}

// The gold frame drawn stroke by stroke; the last frame is complete, with corner rosettes.
Canvas FrameDrawing(int i, int count) {
    // Counting from i + 1 gives the first frame a visible piece and the last one the whole
    // outline. Frame 0 of 10 has part = 0.1 and n = 40, a tenth of the 400 steps.
    const double part = static_cast<double>(i + 1) / count;
    Canvas canvas(512, 512);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, 2, 2);
    const Colour gold = Rgb(255, 215, 90);
    Outline outline = RoundRectOutline({12, 12, 232, 232}, 24);
    std::vector<Vec2> drawn;
    const int n = static_cast<int>(400 * part);
    for (int k = 0; k <= n; ++k) {
        drawn.push_back(outline(k / 400.0).at);
    }
    PolylinePath(cr, drawn);
    Stroke(cr, gold, 7);
    PolylinePath(cr, drawn);
    Stroke(cr, Rgb(255, 245, 200, 0.8), 1.5);
    // Each disc has radius 10 around a point 12 units from the edges, so it stays inside the
    // picture.
    if (i == count - 1) {
        for (Vec2 c : {Vec2{12, 12}, Vec2{244, 12}, Vec2{12, 244}, Vec2{244, 244}}) {
            CirclePath(cr, c, 10);
            Fill(cr, gold);
            RosetteStyle rs;
            rs.outer = 8;
            rs.inner = 3;
            rs.lobes = 6;
            rs.copies = 6;
            rs.width = 0.5;
            rs.ink = Rgb(150, 100, 20);
            Rosette(cr, c, rs);
        }
    }
    return canvas;
}

// Painted from back to front in 512 units on 1024 pixels: ground, waves, border, three notes,
// title.
Canvas PreviousFamiliesCard() {
    Canvas canvas(1024, 1024);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, 2, 2);
    RoundRectPath(cr, {16, 16, 480, 480}, 40);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 16, 0, 496);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.18, 0.23, 0.34);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.1, 0.13, 0.22);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);
    // The clip belongs inside Saved, so that it limits the waves and not what is drawn after them.
    Saved(cr, [&] {
        RoundRectPath(cr, {16, 16, 480, 480}, 40);
        cairo_clip(cr);
        FieldStyle f;
        f.spacing = 6;
        f.amplitude = 8;
        f.wavelength = 120;
        f.angle = 0.2;
        f.width = 0.6;
        f.ink = Rgb(200, 190, 150, 0.15);
        WaveField(cr, {16, 16, 480, 480}, f);
    });
    RoundRectPath(cr, {28, 28, 456, 456}, 30);
    Stroke(cr, Rgb(200, 190, 150), 3);
    const Colour olds[] = {Rgb(150, 120, 80), Rgb(100, 124, 90), Rgb(92, 112, 152)};
    for (int i = 0; i < 3; ++i) {
        // Each note sets its own origin and rotation inside Saved, so the transforms do not add
        // up. The centres run (230, 200), (256, 184), (282, 168) and the angles -0.25, -0.07,
        // 0.11, with later notes on top.
        Saved(cr, [&] {
            cairo_translate(cr, 256 + (i - 1) * 26, 200 - i * 16);
            cairo_rotate(cr, -0.25 + i * 0.18);
            RoundRectPath(cr, {-150, -70, 300, 140}, 8);
            FillStroke(cr, olds[i], Rgb(240, 230, 200, 0.8), 3);
            RosetteStyle rs;
            rs.outer = 44;
            rs.inner = 16;
            rs.lobes = 9;
            rs.copies = 12;
            rs.width = 0.8;
            rs.ink = Rgb(240, 230, 200, 0.65);
            Rosette(cr, {-80, 0}, rs);
            RoundRectPath(cr, {-140, -60, 280, 120}, 6);
            Stroke(cr, Rgb(240, 230, 200, 0.5), 1);
        });
    }
    TextStyle title{Typeface::SerifBold, 54, 0.06};
    TextPath(cr, "FAMILIAS", title, {256, 360}, Align::Centre);
    Fill(cr, kWhite);
    TextPath(cr, "ANTERIORES", title, {256, 424}, Align::Centre);
    Fill(cr, kWhite);
    return canvas;
}

// The seed is also the switch: 0 gives a plain disc, so it cannot be used as a seed for noise.
Canvas Disc(int size, std::uint64_t noiseSeed) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    const double c = size / 2.0;
    if (noiseSeed == 0) {
        CirclePath(cr, {c, c}, c - 2);
        Fill(cr, kWhite);
        return canvas;
    }
    Rng rng(noiseSeed);
    for (int i = 0; i < size * 6; ++i) {
        double a = rng.Range(0, 2 * kPi);
        // The square root spreads the dots evenly over the area. Without it they would crowd at
        // the centre; with it a quarter of them fall within half the radius, which is a quarter of
        // the area.
        double d = std::sqrt(rng.Uniform()) * (c - 4);
        // Dot radii grow with the picture: 1 to 3 pixels at size 256, 4 to 12 at 1024. The order
        // of the random draws is part of the picture, so an extra draw would change the dots after
        // it.
        CirclePath(cr, Polar({c, c}, d, a), rng.Range(1, 3) * size / 256.0);
        Fill(cr, WithAlpha(kWhite, rng.Range(0.3, 1.0)));
    }
    return canvas;
}

} // namespace

std::vector<std::function<void()>> InterfaceJobs(const OutputDirs& out) {
    // Copied here and again into each job, because the jobs run after this function has returned.
    const auto res = out.resources;
    std::vector<std::function<void()>> jobs;
    jobs.push_back([res] {
        for (const NamedGlyph& icon : IconGlyphs()) {
            // FocusSquare is picked out by its name and drawn at 512 pixels instead of 256;
            // renaming the glyph would lose the larger size.
            WritePng(res / "Icons" / (icon.name + ".png"),
                     RenderGlyph(icon.draw, icon.name == "FocusSquare" ? 2 * kIconSize : kIconSize)
                         .ToPixels());
        }
    });
    jobs.push_back([res] {
        for (const NamedGlyph& icon : TutorialGlyphs()) {
            WritePng(res / "Tutorial" / (icon.name + ".png"),
                     RenderGlyph(icon.draw, kTutorialIconSize).ToPixels());
        }
        WritePng(res / "Tutorial/PlainCircle.png", Disc(1024, 0).ToPixels());
        WritePng(res / "Tutorial/NoiseCircle.png", Disc(1024, 7).ToPixels());
        WritePng(res / "UI/Circle.png", Disc(256, 0).ToPixels());
    });
    jobs.push_back([res] {
        // The same count drives the loop and the frame function, which needs it to know where the
        // movement ends.
        const int swipeFrames = 12;
        for (int i = 0; i < swipeFrames; ++i) {
            WritePng(res / "Frames/SwipeHint" / Numbered("Swipe", i),
                     SwipeHintFrame(i, swipeFrames).ToPixels());
        }
        const int marcoFrames = 10;
        for (int i = 0; i < marcoFrames; ++i) {
            WritePng(res / "Frames/Marco" / Numbered("Marco", i),
                     FrameDrawing(i, marcoFrames).ToPixels());
        }
    });
    jobs.push_back([res] {
        WritePng(res / "Materials/General/BotonFamPasadas1.png", PreviousFamiliesCard().ToPixels());
    });
    return jobs;
}

} // namespace assetgen
