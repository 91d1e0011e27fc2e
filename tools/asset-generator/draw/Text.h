// Text as paths in real typefaces: placed, aligned, fitted to a width, repeated as microtext
// lines, and set along a curve (rosettes, seals, borders). Every function adds glyph outlines to
// the current path, so text can be filled, stroked, hatched or used as a clip.
#pragma once

#include "draw/Fonts.h"
#include "draw/Geometry.h"

#include <string>
#include <string_view>

namespace assetgen {

enum class Align { Left, Centre, Right };

struct TextStyle {
    Typeface face = Typeface::Sans;
    double size = 10;    // em size in user units
    double tracking = 0; // extra space after each letter, in ems
};

// Advance width of the text.
double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
// Height of a capital letter above the baseline.
double CapHeight(cairo_t* cr, const TextStyle& style);
// The largest size, not above style.size, at which the text fits in maxWidth.
TextStyle Fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth);

// Adds the text with its baseline at y; x is its left end, centre or right end.
void TextPath(cairo_t* cr, std::string_view text, const TextStyle& style, Vec2 at,
              Align align = Align::Left);
// Adds the text so that its capitals are centred vertically on `centre`.
void TextPathCentred(cairo_t* cr, std::string_view text, const TextStyle& style, Vec2 centre);

// Adds the text along a polyline (letters upright on its left side as it runs), starting at
// distance `offset` from the first point; letters past the end are left out.
void TextAlongPath(cairo_t* cr, std::string_view text, const TextStyle& style,
                   const std::vector<Vec2>& line, double offset = 0);
// Adds the text around a circle, clockwise from `startAngle`, letters standing outward.
void TextOnCircle(cairo_t* cr, std::string_view text, const TextStyle& style, Vec2 centre,
                  double radius, double startAngle);

// The text repeated until it is at least `length` long ("MUESTRA MUESTRA ...").
std::string Repeated(std::string_view unit, cairo_t* cr, const TextStyle& style, double length);

} // namespace assetgen
