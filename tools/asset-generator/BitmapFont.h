// A tiny built-in 5x7 bitmap font (digits, capitals, the Spanish accented capitals and some
// punctuation) so that the pictures can carry texts without any font file. Lower-case letters
// are drawn as capitals.
#pragma once

#include "Painter.h"

#include <string_view>

namespace assetgen {

// One glyph cell is 6 x 10 font pixels: 5 x 7 for the letter, two rows above for accents and
// one column and row of spacing.
inline constexpr int kGlyphColumns = 6;
inline constexpr int kGlyphRows = 10;

// Width in units of text drawn with font pixels of the given size (no trailing spacing).
float TextWidth(std::string_view utf8, float pixel);
// Draws text with its cell's top-left corner at (x, y); characters without a glyph are drawn
// as a hollow box so that a missing glyph is visible on the pictures.
void DrawText(Painter& painter, std::string_view utf8, float x, float y, float pixel, Rgba colour);
// Draws text centred on x.
void DrawTextCentred(Painter& painter, std::string_view utf8, float centreX, float y, float pixel,
                     Rgba colour);
// Whether every character of the text has a glyph.
bool HasGlyphs(std::string_view utf8);

} // namespace assetgen
