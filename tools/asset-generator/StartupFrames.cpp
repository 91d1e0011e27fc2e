/*
 * Builds the splash animation, a gold coin that turns on a transparent 512-pixel frame, along with
 * its backdrop, as a list of jobs; nothing is drawn until the caller runs them. Each animation job
 * paints both coin faces once, then derives angle, scale, opacity and height from the frame index,
 * composes the frame and writes it as a numbered PNG. The jobs share no images, so none needs
 * another to have run first. Part 1 ends on the same head-on, full-size coin that part 2 starts
 * from.
 */
#include "StartupFrames.h"

#include "BitmapFont.h"
#include "Figures.h"
#include "ImageFiles.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSize = 512;
constexpr int kFace = 360;

const Rgba kGold = MakeRgb(236, 190, 80);
const Rgba kGoldDark = MakeRgb(170, 120, 40);
const Rgba kGoldLight = MakeRgb(255, 230, 150);

// One face of the coin, seen straight on, drawn twice as large and reduced.
Image CoinFace(bool obverse) {
    Image big(kFace * 2, kFace * 2, {1, 1, 1, 0});
    Painter p(big, 2);
    Vec2 c{kFace / 2.0f, kFace / 2.0f};
    float r = kFace / 2.0f - 4;
    p.FillCircle(c, r, kGoldDark);
    p.FillCircle(c, r * 0.92f, kGold);
    p.StrokeEllipse(c, r * 0.8f, r * 0.8f, 3, kGoldDark);
    DrawRosette(p, c, r * 0.74f, 9, 2, 1.2f, WithAlpha(kGoldDark, 0.5f));
    if (obverse) {
        p.FillRoundRect(c.x - 80, c.y - 44, 160, 88, 10, kGoldLight);
        p.StrokeRoundRect(c.x - 80, c.y - 44, 160, 88, 10, 4, kGoldDark);
        DrawTextCentred(p, "G", c.x, c.y - 44, 9, kGoldDark);
    } else {
        DrawTextCentred(p, "$", c.x, c.y - 70, 14, kGoldDark);
    }
    return big.Downsample(2);
}

// The coin turned by `angle` about its vertical axis (0: obverse facing), scaled and faded.
void DrawCoin(Image& frame, const Image& obverse, const Image& reverse, float angle, float scale,
              float alpha, float centreY) {
    float c = std::cos(angle);
    int size = std::max(2, static_cast<int>(kFace * scale));
    // Turning narrows the face by the cosine: at 60 degrees a 360-pixel coin is about 180 wide,
    // and its rim is 8 pixels wider (10 * 0.87, cut to a whole number). Edge-on the cosine is
    // almost zero, so the floor of 2 keeps the width usable for Resize.
    int width = std::max(2, static_cast<int>(size * std::abs(c)));
    // The rim shows as a darker disc behind the face while the coin is turned.
    Image rim = obverse.Resize(
        std::max(2, width + static_cast<int>(10 * scale * std::abs(std::sin(angle)))), size);
    // Only the colour is replaced. The alpha of the resized obverse stays, so the rim keeps the
    // coin's round outline.
    for (int y = 0; y < rim.Height(); ++y) {
        for (int x = 0; x < rim.Width(); ++x) {
            Rgba& px = rim.At(x, y);
            px = {kGoldDark.r, kGoldDark.g, kGoldDark.b, px.a};
        }
    }
    Image face = (c >= 0 ? obverse : reverse).Resize(width, size);
    int cx = kSize / 2;
    int cy = static_cast<int>(centreY);
    frame.Draw(rim, cx - rim.Width() / 2, cy - size / 2, alpha);
    frame.Draw(face, cx - width / 2, cy - size / 2, alpha);
}

std::string FrameName(int part, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "Part%d_%02d.png", part, index);
    return name;
}

Image Background() {
    const int w = 720, h = 1280;
    Image image(w, h);
    Painter p(image);
    p.VerticalGradient(0, 0, w, h, MakeRgb(20, 70, 90), MakeRgb(60, 30, 90));
    DrawRosette(p, {w / 2.0f, h * 0.42f}, 320, 11, 5, 1.2f, MakeRgb(255, 255, 255, 0.12f));
    DrawRosette(p, {w / 2.0f, h * 0.42f}, 200, 7, 3, 1.0f, MakeRgb(255, 255, 255, 0.1f));
    return image;
}

} // namespace

std::vector<std::function<void()>> StartupFrameJobs(const OutputDirs& out) {
    // The jobs copy dir because they run after this function has returned, when out may no longer
    // exist.
    const auto dir = out.resources / "Frames/Splash";
    std::vector<std::function<void()>> jobs;
    // Part 1: the coin comes in edge-on and turns to face the viewer.
    jobs.push_back([dir] {
        Image obverse = CoinFace(true), reverse = CoinFace(false);
        for (int i = 0; i < kSplashPart1Frames; ++i) {
            float t = static_cast<float>(i + 1) / kSplashPart1Frames;
            Image frame(kSize, kSize, {1, 1, 1, 0});
            DrawCoin(frame, obverse, reverse, (1 - t) * kPi / 2, 0.3f + 0.7f * t, t, kSize / 2.0f);
            WritePng(dir / FrameName(1, i), frame);
        }
    });
    // Part 2: one full turn per loop, so the part repeats without a jump.
    jobs.push_back([dir] {
        Image obverse = CoinFace(true), reverse = CoinFace(false);
        for (int i = 0; i < kSplashPart2Frames; ++i) {
            // Dividing by the frame count leaves the last frame one step short of a full turn.
            // Frame 0 supplies that position, so it is not shown twice in a row.
            float angle = 2 * kPi * i / kSplashPart2Frames;
            Image frame(kSize, kSize, {1, 1, 1, 0});
            Painter p(frame);
            float pulse = 0.5f + 0.5f * std::cos(angle);
            // The ring goes under the coin and follows its turn: radius 212 and alpha 0.55 with
            // the obverse in front, 200 and 0.25 with the reverse.
            p.StrokeEllipse({kSize / 2.0f, kSize / 2.0f}, 200 + 12 * pulse, 200 + 12 * pulse, 3,
                            WithAlpha(kGoldLight, 0.25f + 0.3f * pulse));
            DrawCoin(frame, obverse, reverse, angle, 1, 1, kSize / 2.0f);
            WritePng(dir / FrameName(2, i), frame);
        }
    });
    // Part 3: the coin rises a little and the name appears under it.
    jobs.push_back([dir] {
        Image obverse = CoinFace(true), reverse = CoinFace(false);
        for (int i = 0; i < kSplashPart3Frames; ++i) {
            float t = static_cast<float>(i + 1) / kSplashPart3Frames;
            Image frame(kSize, kSize, {1, 1, 1, 0});
            // By the last frame the coin is about 252 pixels high and centred on y 186, so its
            // lower edge is near 312, clear of the name at 380.
            DrawCoin(frame, obverse, reverse, 0, 1 - 0.3f * t, 1, kSize / 2.0f - 70 * t);
            Painter p(frame);
            DrawTextCentred(p, "Fajovia", kSize / 2.0f, 380, 8,
                            WithAlpha(MakeRgb(255, 255, 255), t));
            WritePng(dir / FrameName(3, i), frame);
        }
    });
    jobs.push_back([dir] { WritePng(dir / "Background.png", Background()); });
    return jobs;
}

} // namespace assetgen
