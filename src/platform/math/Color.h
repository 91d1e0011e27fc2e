// A colour as red, green, blue and alpha floats, each nominally 0..1 (alpha 1 is opaque).
#pragma once

#include "platform/math/MathUtil.h"

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // From 0..255 channels, as colours are usually written down.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

// t is clamped to 0..1, so the result stays between the two colours.
constexpr Color Lerp(Color from, Color to, float t) {
    const float u = Clamp01(t);
    return {Lerp(from.r, to.r, u), Lerp(from.g, to.g, u), Lerp(from.b, to.b, u),
            Lerp(from.a, to.a, u)};
}

} // namespace platform
