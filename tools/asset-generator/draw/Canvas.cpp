/*
 * Owns a cairo image surface with its context, and reads or rewrites its pixels directly for the
 * steps that work on the whole picture. Drawing goes through the context, so these steps flush the
 * surface before they touch its memory and mark it dirty once they have written to it. Pixels are
 * 32-bit words with alpha in the top byte and colour already multiplied by alpha; Recolour and
 * ToPixels convert from that form to straight alpha, and Recolour converts back.
 */
#include "draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

void SetDrawingOptions(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(cr, 0.1);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without hinting of outlines or metrics, letter shapes and spacing are not snapped to whole
    // pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Sizes below 1 become 1, so the real size can differ from the one asked for.
Canvas::Canvas(int w, int h) : width(std::max(1, w)), height(std::max(1, h)) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the surface's status, not with a null pointer. The destructor
    // does not run when a constructor throws, so the surface is released here.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("cairo cannot make a " + std::to_string(width) + " x " +
                                 std::to_string(height) + " picture");
    }
    cr = cairo_create(surface);
    SetDrawingOptions(cr);
}

Canvas::~Canvas() {
    // Both handles are null in a canvas that has been moved from.
    if (cr) {
        cairo_destroy(cr);
    }
    if (surface) {
        cairo_surface_destroy(surface);
    }
}

Canvas::Canvas(Canvas&& o) noexcept
    : width(o.width), height(o.height), surface(std::exchange(o.surface, nullptr)),
      cr(std::exchange(o.cr, nullptr)) {}

// Swapping hands the old picture to `o`, whose destructor releases it.
Canvas& Canvas::operator=(Canvas&& o) noexcept {
    std::swap(width, o.width);
    std::swap(height, o.height);
    std::swap(surface, o.surface);
    std::swap(cr, o.cr);
    return *this;
}

void Canvas::Paint(const Canvas& src, double x, double y, double opacity, cairo_operator_t op) {
    cairo_surface_flush(src.surface);
    cairo_save(cr);
    // x and y are pixels of the target whatever transform or clip the caller has set;
    // cairo_restore brings both back.
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, src.surface, x, y);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

namespace {

// One horizontal box pass over premultiplied 32-bit pixels, from src rows into dst rows.
void BoxPass(const std::uint32_t* src, std::uint32_t* dst, int w, int h, int stride, int radius,
             bool vertical) {
    // A "line" is a row, or a column when `vertical` is set; `step` is the distance in words
    // between neighbours along it. Both buffers must have the same stride.
    const int lines = vertical ? w : h;
    const int length = vertical ? h : w;
    const int step = vertical ? stride : 1;
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const std::uint32_t* in = vertical ? src + line : src + static_cast<size_t>(line) * stride;
        std::uint32_t* out = vertical ? dst + line : dst + static_cast<size_t>(line) * stride;
        std::uint32_t sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Pixels beyond the ends count as transparent while the divisor stays the whole
            // window, so the picture fades towards its borders.
            if (i < 0 || i >= length) {
                return;
            }
            std::uint32_t p = in[static_cast<size_t>(i) * step];
            for (int c = 0; c < 4; ++c) {
                // With a sign of -1 the product wraps round, and so does the sum, which comes out
                // as a plain subtraction.
                sum[c] += sign * ((p >> (8 * c)) & 0xFF);
            }
        };
        // Loads all of the first window but its last pixel, which the main loop adds. With radius
        // 1 this takes -1 and 0; the loop then adds 1, writes the mean of -1 to 1 and drops -1.
        for (int i = -radius; i < radius; ++i) {
            add(i, 1);
        }
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c) {
                // Half a window is added to round to nearest. The sum is at most 255 times the
                // window, so the result fits its byte.
                p |= ((sum[c] + window / 2) / window) << (8 * c);
            }
            out[static_cast<size_t>(i) * step] = p;
            add(i - radius, -1);
        }
    }
}

} // namespace

void Canvas::Blur(int radius) {
    if (radius < 1) {
        return;
    }
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo gives the stride in bytes; BoxPass counts in 32-bit words.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    std::vector<std::uint32_t> tmp(static_cast<size_t>(stride) * height);
    for (int pass = 0; pass < 3; ++pass) {
        // Across into `tmp`, then down and back into the surface: source and target are never the
        // same buffer, and each pass ends with the result in place. Three passes carry a pixel up
        // to 3 times the radius.
        BoxPass(data, tmp.data(), width, height, stride, radius, false);
        BoxPass(tmp.data(), data, width, height, stride, radius, true);
    }
    cairo_surface_mark_dirty(surface);
}

void Canvas::Recolour(const std::function<Colour(Colour)>& f) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            double a = ((p >> 24) & 0xFF) / 255.0;
            Colour in{0, 0, 0, a};
            // Clear pixels have no colour to recover, so f gets them as black with alpha 0 and may
            // still paint them.
            if (a > 0) {
                in.r = ((p >> 16) & 0xFF) / 255.0 / a;
                in.g = ((p >> 8) & 0xFF) / 255.0 / a;
                in.b = (p & 0xFF) / 255.0 / a;
            }
            Colour out = f(in);
            // Multiplies by the new alpha, both clamped, so that a channel never exceeds alpha, as
            // cairo's format requires.
            auto channel = [&](double v) {
                return static_cast<std::uint32_t>(
                    std::lround(std::clamp(v, 0.0, 1.0) * std::clamp(out.a, 0.0, 1.0) * 255));
            };
            row[x] = static_cast<std::uint32_t>(std::lround(std::clamp(out.a, 0.0, 1.0) * 255))
                         << 24 |
                     channel(out.r) << 16 | channel(out.g) << 8 | channel(out.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

Canvas Canvas::Scaled(int w, int h) const {
    Canvas out(w, h);
    cairo_surface_flush(surface);
    cairo_t* c = out.cr;
    cairo_save(c);
    // Uses the real size of `out`, which is 1 where w or h was less.
    cairo_scale(c, static_cast<double>(out.width) / width,
                static_cast<double>(out.height) / height);
    cairo_set_source_surface(c, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_GOOD);
    // Repeats the edge pixels outwards, so that filtering does not mix transparency into the
    // borders.
    cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
    cairo_paint(c);
    cairo_restore(c);
    return out;
}

Canvas Canvas::Cropped(int x, int y, int w, int h) const {
    Canvas out(w, h);
    // The shift brings (x, y) to the corner; any part of the crop outside this picture stays
    // transparent.
    out.Paint(*this, -x, -y, 1, CAIRO_OPERATOR_SOURCE);
    return out;
}

Pixels Canvas::ToPixels() const {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Pixels px{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            unsigned a = (p >> 24) & 0xFF;
            std::uint8_t* o = &px.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                unsigned v = (p >> (16 - 8 * c)) & 0xFF;
                // Division by alpha, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128
                // = 128.
                o[c] =
                    a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
            }
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return px;
}

} // namespace assetgen
