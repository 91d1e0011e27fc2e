// A picture being drawn: a cairo image surface with its context, set up for the generator's
// look (grey anti-aliasing, unhinted outlines: the same bytes on every run), plus the few
// whole-picture steps cairo lacks (blur, per-pixel recolouring).
#pragma once

#include "draw/Colour.h"
#include "draw/Geometry.h"
#include "draw/Pixels.h"

#include <cairo.h>
#include <cstdint>
#include <functional>

namespace assetgen {

class Canvas {
public:
    // A transparent picture; throws std::runtime_error when cairo cannot make it.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    cairo_t* Cr() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }

    // Draws src with its top-left corner at (x, y) pixels, with the given operator.
    void Paint(const Canvas& src, double x = 0, double y = 0, double opacity = 1,
               cairo_operator_t op = CAIRO_OPERATOR_OVER);
    // Three box blurs of the given radius in pixels (close to a Gaussian), for glows.
    void Blur(int radius);
    // Replaces every pixel: f gets and returns straight-alpha colour.
    void Recolour(const std::function<Colour(Colour)>& f);
    // A copy reduced or enlarged to w x h with good filtering.
    Canvas Scaled(int w, int h) const;
    Canvas Cropped(int x, int y, int w, int h) const;
    Canvas Copy() const { return Cropped(0, 0, width, height); }

    Pixels ToPixels() const;

private:
    int width = 0;
    int height = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

// Sets the generator's text and line options on a context (used for every canvas).
void SetDrawingOptions(cairo_t* cr);

} // namespace assetgen
