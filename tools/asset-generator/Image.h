// An RGBA picture in linear floats (straight alpha) that the generator draws into, with the few
// whole-picture operations it needs: compositing, resampling, cropping and blurring.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgba MakeRgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
constexpr Rgba WithAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}
// Linear mix: t = 0 gives a, t = 1 gives b.
constexpr Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Composites c over the pixel with the given coverage (0..1); outside pixels are ignored.
    void Blend(int x, int y, Rgba c, float coverage);
    // Adds light: colour times amount, clamped, for glows.
    void AddLight(int x, int y, Rgba c, float amount);

    // Composites src over this picture with its top-left corner at (x, y).
    void Draw(const Image& src, int x, int y, float opacity = 1.0f);
    // Adds src's colour (times its alpha) to this picture, for glows.
    void AddDraw(const Image& src, int x, int y, float amount);

    Image Crop(int x, int y, int w, int h) const;
    // Averages factor x factor blocks (the pictures are drawn large and reduced: anti-aliasing).
    Image Downsample(int factor) const;
    // Bilinear resampling to any size.
    Image Resize(int w, int h) const;
    // Box blur of the given radius, applied twice (close to a Gaussian).
    Image Blur(int radius) const;

    // 8-bit RGBA rows, rounded; what the file writers take.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace assetgen
