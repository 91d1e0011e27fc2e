// A colour with straight alpha in 0..1, and the small mixes the drawings are made of.
#pragma once

#include <cairo.h>

namespace assetgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour Rgb(int r, int g, int b, double a = 1.0) {
    return {r / 255.0, g / 255.0, b / 255.0, a};
}
constexpr Colour WithAlpha(Colour c, double a) {
    return {c.r, c.g, c.b, a};
}
// Linear mix: t = 0 gives a, t = 1 gives b.
constexpr Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
constexpr Colour kWhite{1, 1, 1, 1};
constexpr Colour kBlack{0, 0, 0, 1};

inline void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

} // namespace assetgen
