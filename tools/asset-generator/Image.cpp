/*
 * Implements the pixel work of Image: compositing, adding light, cropping, resampling, blurring
 * and conversion to bytes. Colours are stored with straight alpha, so code that combines pixels
 * has to decide how much each colour counts. Blend and AddLight clip to the picture, and Draw and
 * AddDraw rely on them for sources that hang over the edge. The resampling methods and Crop leave
 * their source alone and return a new picture.
 */
#include "Image.h"

#include <cmath>

namespace assetgen {

// The cast comes before the multiplication so that the pixel count is computed in size_t rather
// than int.
Image::Image(int w, int h, Rgba fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

void Image::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    // Alpha and coverage multiply into one opacity: a colour with alpha 0.5 covering half the
    // pixel counts as 0.25.
    float sa = Clamp01(c.a * coverage);
    if (sa <= 0.0f) {
        return;
    }
    Rgba& d = At(x, y);
    float outA = sa + d.a * (1.0f - sa);
    if (outA <= 0.0f) {
        d = {0, 0, 0, 0};
        return;
    }
    // Dividing by outA turns the weighted sum back into straight alpha. White at 0.5 over opaque
    // black gives 0.5 grey with alpha 1; over an empty pixel it stays pure white with alpha 0.5.
    float k = d.a * (1.0f - sa);
    d.r = (c.r * sa + d.r * k) / outA;
    d.g = (c.g * sa + d.g * k) / outA;
    d.b = (c.b * sa + d.b * k) / outA;
    d.a = outA;
}

void Image::AddLight(int x, int y, Rgba c, float amount) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    Rgba& d = At(x, y);
    // Alpha of the target is left as it is, so light added to a fully transparent pixel changes
    // its colour but does not make it visible.
    float k = amount * c.a;
    d.r = Clamp01(d.r + c.r * k);
    d.g = Clamp01(d.g + c.g * k);
    d.b = Clamp01(d.b + c.b * k);
}

void Image::Draw(const Image& src, int x, int y, float opacity) {
    for (int j = 0; j < src.height; ++j) {
        for (int i = 0; i < src.width; ++i) {
            Blend(x + i, y + j, src.At(i, j), opacity);
        }
    }
}

void Image::AddDraw(const Image& src, int x, int y, float amount) {
    for (int j = 0; j < src.height; ++j) {
        for (int i = 0; i < src.width; ++i) {
            AddLight(x + i, y + j, src.At(i, j), amount);
        }
    }
}

Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Coordinates outside the picture are pulled to the nearest edge pixel, so an
            // overhanging crop repeats the border. The source must have at least one pixel.
            int sx = std::clamp(x + i, 0, width - 1);
            int sy = std::clamp(y + j, 0, height - 1);
            out.At(i, j) = At(sx, sy);
        }
    }
    return out;
}

Image Image::Downsample(int factor) const {
    // Whole blocks only: a width of 10 with factor 4 gives 2 columns, and the last 2 source
    // columns are dropped. factor must be at least 1.
    int w = width / factor;
    int h = height / factor;
    Image out(w, h);
    float n = static_cast<float>(factor * factor);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha-weighted average so transparent pixels do not darken edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    const Rgba& p = At(x * factor + i, y * factor + j);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            }
            Rgba& o = out.At(x, y);
            if (a > 0) {
                // Colour is divided by the summed alpha but alpha by the sample count. One opaque
                // red sample among four, the rest empty, gives pure red with alpha 0.25.
                o = {r / a, g / a, b / a, a / n};
            } else {
                o = {0, 0, 0, 0};
            }
        }
    }
    return out;
}

Image Image::Resize(int w, int h) const {
    Image out(w, h);
    float sx = static_cast<float>(width) / w;
    float sy = static_cast<float>(height) / h;
    for (int y = 0; y < h; ++y) {
        // Maps pixel centres onto pixel centres. Halving a width of 4 reads positions 0.5 and 2.5,
        // the middles of columns 0-1 and 2-3; enlarging would give a negative first position,
        // hence the limit at 0.
        float fy = std::max(0.0f, (y + 0.5f) * sy - 0.5f);
        int y0 = std::min(static_cast<int>(fy), height - 1);
        int y1 = std::min(y0 + 1, height - 1);
        float ty = fy - y0;
        for (int x = 0; x < w; ++x) {
            float fx = std::max(0.0f, (x + 0.5f) * sx - 0.5f);
            int x0 = std::min(static_cast<int>(fx), width - 1);
            int x1 = std::min(x0 + 1, width - 1);
            float tx = fx - x0;
            Rgba top = Mix(At(x0, y0), At(x1, y0), tx);
            Rgba bottom = Mix(At(x0, y1), At(x1, y1), tx);
            out.At(x, y) = Mix(top, bottom, ty);
        }
    }
    return out;
}

namespace {

// One horizontal and one vertical running-sum box pass.
Image BoxBlur(const Image& src, int radius) {
    int w = src.Width();
    int h = src.Height();
    Image tmp(w, h);
    Image out(w, h);
    // The window always holds 2 * radius + 1 samples, because positions beyond an edge count the
    // edge pixel again. The divisor is therefore the same everywhere.
    float n = static_cast<float>(2 * radius + 1);
    for (int y = 0; y < h; ++y) {
        Rgba sum{0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i) {
            const Rgba& p = src.At(std::clamp(i, 0, w - 1), y);
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
        for (int x = 0; x < w; ++x) {
            tmp.At(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            // Slides the window by one pixel, so the cost per pixel does not grow with the radius.
            // With radius 1 the window at x = 0 holds columns 0, 0, 1; adding 2 and dropping 0
            // leaves 0, 1, 2.
            const Rgba& add = src.At(std::min(x + radius + 1, w - 1), y);
            const Rgba& sub = src.At(std::max(x - radius, 0), y);
            sum = {sum.r + add.r - sub.r, sum.g + add.g - sub.g, sum.b + add.b - sub.b,
                   sum.a + add.a - sub.a};
        }
    }
    for (int x = 0; x < w; ++x) {
        Rgba sum{0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i) {
            const Rgba& p = tmp.At(x, std::clamp(i, 0, h - 1));
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
        for (int y = 0; y < h; ++y) {
            out.At(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            const Rgba& add = tmp.At(x, std::min(y + radius + 1, h - 1));
            const Rgba& sub = tmp.At(x, std::max(y - radius, 0));
            sum = {sum.r + add.r - sub.r, sum.g + add.g - sub.g, sum.b + add.b - sub.b,
                   sum.a + add.a - sub.a};
        }
    }
    return out;
}

} // namespace

Image Image::Blur(int radius) const {
    if (radius <= 0) {
        return *this;
    }
    // Two passes let colour spread up to 2 * radius pixels along each axis.
    return BoxBlur(BoxBlur(*this, radius), radius);
}

std::vector<std::uint8_t> Image::ToRgba8() const {
    std::vector<std::uint8_t> out(pixels.size() * 4);
    // Clamping first keeps values above 1 from wrapping round in a byte. 0.5 becomes 127.5 and
    // rounds to 128.
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < pixels.size(); ++i) {
        out[i * 4 + 0] = q(pixels[i].r);
        out[i * 4 + 1] = q(pixels[i].g);
        out[i * 4 + 2] = q(pixels[i].b);
        out[i * 4 + 3] = q(pixels[i].a);
    }
    return out;
}

} // namespace assetgen
