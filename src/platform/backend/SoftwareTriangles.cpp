#include "platform/backend/SoftwareTriangles.h"

#include "platform/backend/TexelMixing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {
namespace {

std::uint32_t ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;
    }
    return static_cast<std::uint32_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

// x / 255 rounded, for x up to 255 * 255.
std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

// A canvas pixel with `alpha` of the colour r, g, b laid over it.
std::uint32_t Over(std::uint32_t under, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                   std::uint32_t alpha) {
    const std::uint32_t keep = 255 - alpha;
    return Pack(Div255(r * alpha + ((under >> 16) & 0xff) * keep),
                Div255(g * alpha + ((under >> 8) & 0xff) * keep),
                Div255(b * alpha + (under & 0xff) * keep));
}

// One side of a triangle as x along y, from its upper end (smaller y) to its lower one. Both
// triangles that share a side build it from the same two points in the same order, so they
// find the very same x on every row.
struct Side {
    float topY = 0.0f;
    float bottomY = 0.0f;
    float topX = 0.0f;
    float slope = 0.0f;

    bool Crosses(float y) const { return y >= topY && y < bottomY; }
    float XAt(float y) const { return topX + (y - topY) * slope; }
};

bool MakeSide(Vec2 a, Vec2 b, Side& side) {
    if (a.y == b.y) {
        return false; // a level side bounds no row
    }
    if (b.y < a.y) {
        std::swap(a, b);
    }
    side = {a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)};
    return true;
}

// A value that varies linearly across a triangle, as at the point (x, y).
struct Gradient {
    float origin = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    Vec2 from;

    float At(float x, float y) const { return origin + dx * (x - from.x) + dy * (y - from.y); }
};

Gradient MakeGradient(const std::array<Vec2, 3>& p, float f0, float f1, float f2, float twiceArea) {
    const Vec2 e1 = p[1] - p[0];
    const Vec2 e2 = p[2] - p[0];
    const float d1 = f1 - f0;
    const float d2 = f2 - f0;
    return {f0, (d1 * e2.y - d2 * e1.y) / twiceArea, (d2 * e1.x - d1 * e2.x) / twiceArea, p[0]};
}

struct Colour {
    std::uint32_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Colour&) const = default;
};

Colour ToColour(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// ceil(x) as a whole number, for x kept to a range a pixel position can mean (the library's
// ceil is a call of its own on this build, too slow for every row of every triangle).
int CeilToInt(float x) {
    x = std::clamp(x, -1.0e9f, 1.0e9f);
    const int whole = static_cast<int>(x);
    return whole + (static_cast<float>(whole) < x ? 1 : 0);
}

// Texel units: how far a start and a step along a row are kept, so that a degenerate
// triangle's huge or broken values step in range (16.16 fixed point in 64 bits).
constexpr float positionLimit = 1.0e9f;
constexpr float stepLimit = 1.0e6f;

// floor(value * 65536) within +-limit * 65536; a NaN is the lower limit.
std::int64_t ToFixed(float value, float limit) {
    if (!(value > -limit)) {
        value = -limit;
    } else if (value > limit) {
        value = limit;
    }
    const double fixed = static_cast<double>(value) * 65536.0;
    const auto whole = static_cast<std::int64_t>(fixed);
    return whole - (fixed < static_cast<double>(whole) ? 1 : 0);
}

// The texels of a picture, read between texel centres by linear filtering (as SDL's software
// renderer filters the pictures it stretches), clamped at the picture's edges. Positions are
// texel units in 16.16 fixed point, already moved half a texel back to the texel centres.
struct Texels {
    const std::uint32_t* texels = nullptr;
    std::int64_t width = 0;
    std::int64_t height = 0;

    // The steps i of positions `t` + i * `step` (0 <= i < `steps`) whose texel pairs both lie
    // inside `size` texels: [first, end), empty when first >= end. A line's positions meet the
    // picture in one run, so the pixels before and after it are the only ones to clamp.
    static std::pair<std::int64_t, std::int64_t> InsideRun(std::int64_t t, std::int64_t step,
                                                           std::int64_t steps, std::int64_t size) {
        // Inside: 0 <= t + i * step < (size - 1) << 16.
        const std::int64_t high = (size - 1) << 16;
        const std::int64_t last = t + step * (steps - 1);
        if (t >= 0 && t < high && last >= 0 && last < high) {
            return {0, steps}; // most rows: no division
        }
        if (step == 0) {
            return t >= 0 && t < high ? std::pair<std::int64_t, std::int64_t>{0, steps}
                                      : std::pair<std::int64_t, std::int64_t>{0, 0};
        }
        // The smallest i with t + i * step >= low, for a rising line.
        const auto firstAtLeast = [](std::int64_t t0, std::int64_t rise, std::int64_t low) {
            const std::int64_t gap = low - t0;
            return gap <= 0 ? 0 : (gap + rise - 1) / rise;
        };
        std::int64_t first = 0;
        std::int64_t end = steps;
        if (step > 0) {
            first = firstAtLeast(t, step, 0);
            end = firstAtLeast(t, step, high);
        } else {
            // Mirrored: -t rises.
            first = firstAtLeast(-t, -step, 1 - high);
            end = firstAtLeast(-t, -step, 1);
        }
        return {std::clamp<std::int64_t>(first, 0, steps), std::clamp<std::int64_t>(end, 0, steps)};
    }

    // For positions inside the picture by InsideRun.
    std::uint32_t Within(std::int64_t u, std::int64_t v) const {
        const std::uint32_t* top = texels + (v >> 16) * width + (u >> 16);
        const auto fu = static_cast<std::uint32_t>((u >> 8) & 0xff);
        const auto fv = static_cast<std::uint32_t>((v >> 8) & 0xff);
#if defined(__SSE2__)
        // The four channels of both texel pairs in 16-bit lanes: the rows mixed, then the pair.
        const __m128i zero = _mm_setzero_si128();
        const __m128i upper =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
        const __m128i lower =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + width)), zero);
        const __m128i rows = MixLanes(upper, lower, _mm_set1_epi16(static_cast<short>(fv)));
        const __m128i mixed =
            MixLanes(rows, _mm_srli_si128(rows, 8), _mm_set1_epi16(static_cast<short>(fu)));
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
        // The rows first, as with SSE2, for the same roundings.
        return Mix(Mix(top[0], top[width], fv), Mix(top[1], top[width + 1], fv), fu);
#endif
    }

    // Within for two positions at once (the first in the low half): one pass of the mixing
    // serves both, which halves most of its work.
    std::uint64_t WithinTwo(std::int64_t u0, std::int64_t v0, std::int64_t u1,
                            std::int64_t v1) const {
#if defined(__SSE2__)
        const std::uint32_t* a = texels + (v0 >> 16) * width + (u0 >> 16);
        const std::uint32_t* b = texels + (v1 >> 16) * width + (u1 >> 16);
        const auto pair = [](const std::uint32_t* at) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
        };
        const __m128i upper = _mm_unpacklo_epi64(pair(a), pair(b));
        const __m128i lower = _mm_unpacklo_epi64(pair(a + width), pair(b + width));
        const __m128i zero = _mm_setzero_si128();
        const auto weight = [](std::int64_t t) {
            return _mm_set1_epi16(static_cast<short>((t >> 8) & 0xff));
        };
        const __m128i rowsA =
            MixLanes(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero), weight(v0));
        const __m128i rowsB =
            MixLanes(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero), weight(v1));
        const __m128i across = _mm_unpacklo_epi64(weight(u0), weight(u1));
        const __m128i mixed =
            MixLanes(_mm_unpacklo_epi64(rowsA, rowsB), _mm_unpackhi_epi64(rowsA, rowsB), across);
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(mixed, mixed)));
#else
        return Within(u0, v0) | (static_cast<std::uint64_t>(Within(u1, v1)) << 32);
#endif
    }

    // Anywhere: texels beyond an edge are the edge's.
    std::uint32_t Clamped(std::int64_t u, std::int64_t v) const {
        const std::int64_t column = u >> 16;
        const std::int64_t row = v >> 16;
        const std::int64_t x0 = std::clamp<std::int64_t>(column, 0, width - 1);
        const std::int64_t x1 = std::clamp<std::int64_t>(column + 1, 0, width - 1);
        const std::uint32_t* top = texels + std::clamp<std::int64_t>(row, 0, height - 1) * width;
        const std::uint32_t* bottom =
            texels + std::clamp<std::int64_t>(row + 1, 0, height - 1) * width;
        const auto fu = static_cast<std::uint32_t>((u >> 8) & 0xff);
        const auto fv = static_cast<std::uint32_t>((v >> 8) & 0xff);
        return Mix(Mix(top[x0], bottom[x0], fv), Mix(top[x1], bottom[x1], fv), fu);
    }
};

// The pixels of one row a triangle covers, with where its values start and how they step.
struct Span {
    std::uint32_t* row = nullptr;
    int from = 0;
    int to = 0;
    float x = 0.0f; // the centre of the first pixel
    float y = 0.0f;
};

class TriangleDrawer {
public:
    TriangleDrawer(const PixelCanvas& canvas, const PixelRect& clip, const TexelGrid* picture,
                   TriangleBlend blend)
        : canvas(canvas), clip(clip), blend(blend) {
        if (picture != nullptr && picture->texels != nullptr && picture->width > 0 &&
            picture->height > 0) {
            texels = {picture->texels, picture->width, picture->height};
        }
        textured = picture != nullptr;
    }

    void Draw(const Vertex& a, const Vertex& b, const Vertex& c) {
        const std::array<Vec2, 3> p{a.position, b.position, c.position};
        for (const Vertex* v : {&a, &b, &c}) {
            if (!std::isfinite(v->position.x) || !std::isfinite(v->position.y) ||
                !std::isfinite(v->uv.x) || !std::isfinite(v->uv.y)) {
                return;
            }
        }
        if (textured && texels.texels == nullptr) {
            return; // a picture without pixels shows nothing, as an unsendable one would
        }
        const float twiceArea =
            (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (!(std::fabs(twiceArea) > 1e-6f)) {
            return;
        }
        std::array<Side, 3> sides;
        int sideCount = 0;
        for (int i = 0; i < 3; ++i) {
            if (MakeSide(p[i], p[(i + 1) % 3], sides[sideCount])) {
                ++sideCount;
            }
        }
        const float top = std::min({p[0].y, p[1].y, p[2].y});
        const float bottom = std::max({p[0].y, p[1].y, p[2].y});
        // Rows whose centre y + 0.5 lies in [top, bottom).
        const int firstRow = std::max(clip.y, CeilToInt(top - 0.5f));
        const int endRow = std::min(clip.y + clip.height, CeilToInt(bottom - 0.5f));
        if (firstRow >= endRow) {
            return;
        }

        const Colour c0 = ToColour(a.color);
        const Colour c1 = ToColour(b.color);
        const Colour c2 = ToColour(c.color);
        const bool oneColour = c0 == c1 && c1 == c2;
        const float tw = static_cast<float>(texels.width);
        const float th = static_cast<float>(texels.height);
        const Gradient u = MakeGradient(p, a.uv.x * tw, b.uv.x * tw, c.uv.x * tw, twiceArea);
        const Gradient v = MakeGradient(p, a.uv.y * th, b.uv.y * th, c.uv.y * th, twiceArea);
        std::array<Gradient, 4> shade;
        if (!oneColour) {
            const auto channel = [&](std::uint32_t Colour::*of) {
                return MakeGradient(p, static_cast<float>(c0.*of), static_cast<float>(c1.*of),
                                    static_cast<float>(c2.*of), twiceArea);
            };
            shade = {channel(&Colour::r), channel(&Colour::g), channel(&Colour::b),
                     channel(&Colour::a)};
        }

        for (int row = firstRow; row < endRow; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            float left = 0.0f;
            float right = 0.0f;
            int found = 0;
            for (int i = 0; i < sideCount; ++i) {
                if (sides[i].Crosses(y)) {
                    const float x = sides[i].XAt(y);
                    left = found == 0 ? x : std::min(left, x);
                    right = found == 0 ? x : std::max(right, x);
                    ++found;
                }
            }
            if (found < 2) {
                continue;
            }
            Span span;
            span.from = std::max(clip.x, CeilToInt(left - 0.5f));
            span.to = std::min(clip.x + clip.width, CeilToInt(right - 0.5f));
            if (span.from >= span.to) {
                continue;
            }
            span.row = canvas.pixels + static_cast<std::ptrdiff_t>(row) * canvas.stride;
            span.x = static_cast<float>(span.from) + 0.5f;
            span.y = y;
            if (oneColour) {
                DrawSpan(span, u, v, c0);
            } else {
                DrawShadedSpan(span, u, v, shade);
            }
        }
    }

private:
    void DrawSpan(const Span& span, const Gradient& u, const Gradient& v, const Colour& colour) {
        std::uint32_t* out = span.row;
        const bool replace = blend == TriangleBlend::Replace || colour.a == 255;
        if (!textured) {
            if (replace) {
                std::fill(out + span.from, out + span.to, Pack(colour.r, colour.g, colour.b));
                return;
            }
            for (int x = span.from; x < span.to; ++x) {
                out[x] = Over(out[x], colour.r, colour.g, colour.b, colour.a);
            }
            return;
        }
        // Texel coordinates in 16.16 fixed point, stepped along the row.
        std::int64_t tu = ToFixed(u.At(span.x, span.y) - 0.5f, positionLimit);
        std::int64_t tv = ToFixed(v.At(span.x, span.y) - 0.5f, positionLimit);
        const std::int64_t du = ToFixed(u.dx, stepLimit);
        const std::int64_t dv = ToFixed(v.dx, stepLimit);
        const std::int64_t count = span.to - span.from;
        std::uint32_t* const first = out + span.from;
        const bool plain = blend == TriangleBlend::Replace && colour == Colour{};
        const auto [uFirst, uEnd] = Texels::InsideRun(tu, du, count, texels.width);
        const auto [vFirst, vEnd] = Texels::InsideRun(tv, dv, count, texels.height);
        const std::int64_t runFirst = std::max(uFirst, vFirst);
        const std::int64_t runEnd = std::max(runFirst, std::min(uEnd, vEnd));
        std::int64_t i = 0;
        for (; i < runFirst; ++i, tu += du, tv += dv) {
            Put(first[i], texels.Clamped(tu, tv), colour);
        }
        // Two pixels at a time, then the one left over.
        if (plain) {
            // The common case, an opaque picture untinted.
            for (; i + 1 < runEnd; i += 2, tu += 2 * du, tv += 2 * dv) {
                const std::uint64_t two =
                    texels.WithinTwo(tu, tv, tu + du, tv + dv) | 0xff000000ff000000u;
                std::memcpy(first + i, &two, sizeof two);
            }
        } else {
            for (; i + 1 < runEnd; i += 2, tu += 2 * du, tv += 2 * dv) {
                const std::uint64_t two = texels.WithinTwo(tu, tv, tu + du, tv + dv);
                Put(first[i], static_cast<std::uint32_t>(two), colour);
                Put(first[i + 1], static_cast<std::uint32_t>(two >> 32), colour);
            }
        }
        for (; i < runEnd; ++i, tu += du, tv += dv) {
            Put(first[i], texels.Within(tu, tv), colour);
        }
        for (; i < count; ++i, tu += du, tv += dv) {
            Put(first[i], texels.Clamped(tu, tv), colour);
        }
    }

    void DrawShadedSpan(const Span& span, const Gradient& u, const Gradient& v,
                        const std::array<Gradient, 4>& shade) {
        for (int x = span.from; x < span.to; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            Colour colour;
            std::uint32_t* channels[4] = {&colour.r, &colour.g, &colour.b, &colour.a};
            for (int k = 0; k < 4; ++k) {
                *channels[k] = static_cast<std::uint32_t>(
                    std::clamp(std::lround(shade[k].At(px, span.y)), 0L, 255L));
            }
            if (textured) {
                Put(span.row[x],
                    texels.Clamped(ToFixed(u.At(px, span.y) - 0.5f, positionLimit),
                                   ToFixed(v.At(px, span.y) - 0.5f, positionLimit)),
                    colour);
            } else if (blend == TriangleBlend::Replace || colour.a == 255) {
                span.row[x] = Pack(colour.r, colour.g, colour.b);
            } else {
                span.row[x] = Over(span.row[x], colour.r, colour.g, colour.b, colour.a);
            }
        }
    }

    // A texel tinted by `colour`, written or laid over the pixel.
    void Put(std::uint32_t& pixel, std::uint32_t t, const Colour& colour) const {
        if (colour == Colour{} && blend == TriangleBlend::Blend) {
            // Untinted: most texels of a cut-out picture are wholly in or wholly out.
            const std::uint32_t alpha = t >> 24;
            if (alpha == 255) {
                pixel = t;
            } else if (alpha != 0) {
                pixel = Over(pixel, (t >> 16) & 0xff, (t >> 8) & 0xff, t & 0xff, alpha);
            }
            return;
        }
        const std::uint32_t r = Div255(((t >> 16) & 0xff) * colour.r);
        const std::uint32_t g = Div255(((t >> 8) & 0xff) * colour.g);
        const std::uint32_t b = Div255((t & 0xff) * colour.b);
        if (blend == TriangleBlend::Replace) {
            pixel = Pack(r, g, b);
            return;
        }
        const std::uint32_t alpha = Div255((t >> 24) * colour.a);
        if (alpha == 255) {
            pixel = Pack(r, g, b);
        } else if (alpha != 0) {
            pixel = Over(pixel, r, g, b, alpha);
        }
    }

    const PixelCanvas& canvas;
    PixelRect clip;
    TriangleBlend blend;
    Texels texels;
    bool textured = false;
};

} // namespace

void DrawSoftwareTriangles(const PixelCanvas& canvas, const PixelRect& clip,
                           const TexelGrid* picture, std::span<const Vertex> vertices,
                           TriangleBlend blend) {
    if (canvas.pixels == nullptr) {
        return;
    }
    PixelRect area;
    area.x = std::max(clip.x, 0);
    area.y = std::max(clip.y, 0);
    area.width = std::min(clip.x + clip.width, canvas.width) - area.x;
    area.height = std::min(clip.y + clip.height, canvas.height) - area.y;
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    TriangleDrawer drawer(canvas, area, picture, blend);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        drawer.Draw(vertices[i], vertices[i + 1], vertices[i + 2]);
    }
}

int ShrinkLevel(std::span<const Vertex> vertices, int width, int height) {
    double texels = 0.0;
    double pixels = 0.0;
    const auto twiceArea = [](Vec2 a, Vec2 b, Vec2 c) {
        return std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                         static_cast<double>(c.x - a.x) * (b.y - a.y));
    };
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vertex& a = vertices[i];
        const Vertex& b = vertices[i + 1];
        const Vertex& c = vertices[i + 2];
        texels += twiceArea(a.uv, b.uv, c.uv);
        pixels += twiceArea(a.position, b.position, c.position);
    }
    texels *= static_cast<double>(width) * height;
    if (!(pixels > 0.0) || !(texels > 0.0) || !std::isfinite(texels / pixels)) {
        return 0;
    }
    // Each halving holds a quarter of the texels.
    int level = 0;
    double perPixel = texels / pixels;
    while (perPixel >= 4.0 && (width > 1 || height > 1)) {
        perPixel /= 4.0;
        width = (width + 1) / 2;
        height = (height + 1) / 2;
        ++level;
    }
    return level;
}

std::vector<std::uint32_t> HalvePicture(const TexelGrid& picture) {
    const int width = (picture.width + 1) / 2;
    const int height = (picture.height + 1) / 2;
    std::vector<std::uint32_t> halved(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int y0 = 2 * y;
        const int y1 = std::min(2 * y + 1, picture.height - 1);
        for (int x = 0; x < width; ++x) {
            const int x0 = 2 * x;
            const int x1 = std::min(2 * x + 1, picture.width - 1);
            std::uint32_t sum[4] = {0, 0, 0, 0}; // alpha, and red, green, blue times alpha
            int count = 0;
            for (const int sy : {y0, y1}) {
                for (const int sx : {x0, x1}) {
                    const std::uint32_t t =
                        picture.texels[static_cast<std::size_t>(sy) * picture.width + sx];
                    const std::uint32_t alpha = t >> 24;
                    sum[0] += alpha;
                    sum[1] += ((t >> 16) & 0xff) * alpha;
                    sum[2] += ((t >> 8) & 0xff) * alpha;
                    sum[3] += (t & 0xff) * alpha;
                    ++count;
                }
            }
            // On an odd side the last texel stands in for the one missing beyond it.
            const std::uint32_t alpha = (sum[0] + count / 2) / count;
            std::uint32_t colour = 0;
            if (sum[0] > 0) {
                for (int k = 1; k < 4; ++k) {
                    colour = (colour << 8) | ((sum[k] + sum[0] / 2) / sum[0]);
                }
            }
            halved[static_cast<std::size_t>(y) * width + x] = (alpha << 24) | colour;
        }
    }
    return halved;
}

} // namespace platform
