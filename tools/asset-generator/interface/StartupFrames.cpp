/*
 * Draws the frames of the start-up animation and its background picture, as a list of jobs that
 * each write their own files. Every frame starts as an empty canvas from NewFrame, and DrawCoin
 * puts the coin on it from an angle, a scale, an opacity and a height. The three stages join
 * without a jump because each starts near or at the pose in which the one before ends: facing
 * front, full size, fully opaque, centred.
 */
#include "interface/StartupFrames.h"

#include "draw/Canvas.h"
#include "draw/Guilloche.h"
#include "draw/Text.h"
#include "io/ImageFiles.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// Frames are drawn in 512 units, at twice that in pixels.
constexpr double kUnits = 512;
// In frame units: the coin is 360 wide in a 512 frame, which leaves room for the ring of stage 2
// at radius 200 to 212.
constexpr double kFaceRadius = 180;

const Colour kGold = Rgb(236, 190, 80);
const Colour kGoldDark = Rgb(160, 112, 36);
const Colour kGoldLight = Rgb(255, 232, 160);

// One face of the coin centred on the origin, seen straight on.
void CoinFace(cairo_t* cr, bool obverse) {
    // The layers go from back to front, and the order matters: the centre disc has to come after
    // the rosette and before the letter. All sizes are fractions of r, so the face follows
    // kFaceRadius.
    const double r = kFaceRadius;
    cairo_pattern_t* metal = cairo_pattern_create_linear(-r, -r, r, r);
    cairo_pattern_add_color_stop_rgb(metal, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(metal, 0.5, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(metal, 1, kGoldDark.r, kGoldDark.g, kGoldDark.b);
    CirclePath(cr, {0, 0}, r);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    CirclePath(cr, {0, 0}, r);
    Stroke(cr, kGoldDark, 6);
    // Milled rim.
    for (int i = 0; i < 120; ++i) {
        // One line every 3 degrees, gathered in a single path and stroked once after the loop.
        double a = 2 * kPi * i / 120;
        MoveTo(cr, Polar({0, 0}, r * 0.93, a));
        LineTo(cr, Polar({0, 0}, r * 0.99, a));
    }
    Stroke(cr, WithAlpha(kGoldDark, 0.8), 1.2);
    CirclePath(cr, {0, 0}, r * 0.9);
    Stroke(cr, kGoldDark, 2);
    RosetteStyle rs;
    rs.outer = r * 0.86;
    rs.inner = r * 0.5;
    rs.lobes = obverse ? 18 : 12;
    rs.copies = 16;
    rs.width = 0.9;
    rs.ink = WithAlpha(kGoldDark, 0.6);
    Rosette(cr, {0, 0}, rs);
    TextStyle ring{Typeface::SansBold, 14, 0.2};
    TextOnCircle(cr, "BILLETES DE MUESTRA · FAMILIA G · ", ring, {0, 0}, r * 0.72, -kPi * 0.98);
    Fill(cr, kGoldDark);
    // Same radius as the inner edge given to the rosette, so the letter stands on a calm ground.
    CirclePath(cr, {0, 0}, r * 0.5);
    FillStroke(cr, WithAlpha(kGoldLight, 0.85), kGoldDark, 3);
    TextPathCentred(cr, obverse ? "G" : "$", {Typeface::SerifBold, r * 0.7, 0}, {0, 0});
    SetColour(cr, kGoldDark);
    cairo_fill(cr);
}

// The coin turned by `angle` about its vertical axis (0: obverse facing), scaled and faded.
void DrawCoin(cairo_t* cr, double angle, double scale, double alpha, double centreY) {
    // The cosine gives both the visible width and the side: positive shows the obverse, negative
    // the reverse. At 60 degrees the coin is half as wide as it is high.
    const double c = std::cos(angle);
    // A width of zero would give cairo a matrix it cannot invert and put the context in an error
    // state, so an edge-on coin keeps 2% of its width.
    const double squeeze = std::max(0.02, std::abs(c));
    // Rim and face are drawn opaque into a group and faded together; fading them one by one would
    // let the dark rim show through the face.
    cairo_push_group(cr);
    // The rim shows as a darker disc behind the face while the coin is turned.
    Saved(cr, [&] {
        // The shift is applied before the squeeze, so it keeps its full size when the coin is
        // narrow. It is 0 when the coin faces front and up to 8 units near edge-on, and it changes
        // side with the visible face.
        cairo_translate(cr, kUnits / 2 + (c >= 0 ? 1 : -1) * 8 * scale * std::sin(angle), centreY);
        cairo_scale(cr, scale * squeeze, scale);
        CirclePath(cr, {0, 0}, kFaceRadius);
        Fill(cr, kGoldDark);
    });
    Saved(cr, [&] {
        cairo_translate(cr, kUnits / 2, centreY);
        cairo_scale(cr, scale * squeeze, scale);
        CoinFace(cr, c >= 0);
    });
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

Canvas NewFrame() {
    Canvas frame(kSplashFrameSize, kSplashFrameSize);
    // kUnits is a double, so the scale is a true fraction for any frame size; here it is 2.
    cairo_scale(frame.Cr(), kSplashFrameSize / kUnits, kSplashFrameSize / kUnits);
    return frame;
}

std::string FrameName(int part, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "Part%d_%02d.png", part, index);
    return name;
}

Canvas Background() {
    // Unlike the frames, this picture is drawn directly in pixels, without a scale.
    const int w = 1440, h = 2560;
    Canvas image(w, h);
    cairo_t* cr = image.Cr();
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(ground, 0, 20 / 255.0, 70 / 255.0, 90 / 255.0);
    cairo_pattern_add_color_stop_rgb(ground, 1, 60 / 255.0, 30 / 255.0, 90 / 255.0);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    FieldStyle f;
    f.spacing = 9;
    f.amplitude = 14;
    f.wavelength = 240;
    f.angle = 0.25;
    f.width = 1.0;
    f.ink = Rgb(255, 255, 255, 0.05);
    WaveField(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, f);
    // The same waves at the opposite angle cross the first set and make a net.
    f.angle = -0.25;
    WaveField(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, f);
    RosetteStyle big;
    big.outer = 640;
    big.inner = 300;
    big.lobes = 22;
    big.copies = 26;
    big.width = 1.6;
    big.ink = Rgb(255, 255, 255, 0.11);
    Rosette(cr, {w / 2.0, h * 0.42}, big);
    RosetteStyle small = big;
    // The small rosette ends where the big one begins, at radius 300, so together they fill one
    // figure.
    small.outer = 300;
    small.inner = 90;
    small.lobes = 9;
    small.copies = 18;
    Rosette(cr, {w / 2.0, h * 0.42}, small);
    return image;
}

} // namespace

std::vector<std::function<void()>> StartupFrameJobs(const OutputDirs& out) {
    const auto dir = out.resources / "Frames/Splash";
    std::vector<std::function<void()>> jobs;
    // Stage 1: the coin comes in edge-on and turns to face the viewer.
    jobs.push_back([dir] {
        for (int i = 0; i < kSplashPart1Frames; ++i) {
            // Never 0, so the first frame is not blank: there t = 1/12, which gives an angle of
            // 82.5 degrees, a scale of about 0.36 and an opacity of about 0.08.
            double t = static_cast<double>(i + 1) / kSplashPart1Frames;
            Canvas frame = NewFrame();
            DrawCoin(frame.Cr(), (1 - t) * kPi / 2, 0.3 + 0.7 * t, t, kUnits / 2);
            WritePng(dir / FrameName(1, i), frame.ToPixels());
        }
    });
    // Stage 2: one full turn per loop, so the stage repeats without a jump; in three jobs.
    for (int first = 0; first < kSplashPart2Frames; first += kSplashPart2Frames / 3) {
        // Each job takes ten frames: 0 to 9, 10 to 19 and 20 to 29. The frame count has to stay a
        // multiple of 3; with 31 a fourth job would start at 30 and run to 39.
        jobs.push_back([dir, first] {
            for (int i = first; i < first + kSplashPart2Frames / 3; ++i) {
                // Steps of 12 degrees from 0 to 348. Frame 30 would repeat frame 0, so leaving it
                // out keeps the loop even.
                double angle = 2 * kPi * i / kSplashPart2Frames;
                Canvas frame = NewFrame();
                // The ring is widest and brightest when the obverse faces front and weakest at the
                // half turn; it is drawn first, so it lies behind the coin.
                double pulse = 0.5 + 0.5 * std::cos(angle);
                CirclePath(frame.Cr(), {kUnits / 2, kUnits / 2}, 200 + 12 * pulse);
                Stroke(frame.Cr(), WithAlpha(kGoldLight, 0.25 + 0.3 * pulse), 3);
                DrawCoin(frame.Cr(), angle, 1, 1, kUnits / 2);
                WritePng(dir / FrameName(2, i), frame.ToPixels());
            }
        });
    }
    // Stage 3: the coin rises a little and the name appears under it.
    jobs.push_back([dir] {
        for (int i = 0; i < kSplashPart3Frames; ++i) {
            double t = static_cast<double>(i + 1) / kSplashPart3Frames;
            Canvas frame = NewFrame();
            // At the end the coin has scale 0.7 and its centre at 186, so its lower edge is at
            // 312, clear of the name at 440.
            DrawCoin(frame.Cr(), 0, 1 - 0.3 * t, 1, kUnits / 2 - 70 * t);
            TextPath(frame.Cr(), "Fajovia", {Typeface::SerifBold, 72, 0.02}, {kUnits / 2, 440},
                     Align::Centre);
            Fill(frame.Cr(), WithAlpha(kWhite, t));
            WritePng(dir / FrameName(3, i), frame.ToPixels());
        }
    });
    jobs.push_back([dir] { WritePng(dir / "Background.png", Background().ToPixels()); });
    return jobs;
}

} // namespace assetgen
