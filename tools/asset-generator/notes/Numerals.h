// The numerals of a note: the large value filled with guilloché lines, and the colour-shifting
// numeral whose ink turns from one colour to another, with a bright band rolling over it, as
// the note is tilted (phase 0..1 is one tilt and back).
#pragma once

#include "draw/Text.h"
#include "notes/NoteStyle.h"

namespace assetgen {

// The value with its baseline's left end at `at`; `seed` varies the fill from side to side.
void GuillocheNumeral(cairo_t* cr, const std::string& value, const TextStyle& style, Vec2 at,
                      const NoteStyle& s, std::uint64_t seed);
// Width of the large value at that style.
double NumeralWidth(cairo_t* cr, const std::string& value, const TextStyle& style);

// The colour-shifting numeral filling the region.
void ColourShiftNumeral(cairo_t* cr, Region r, const std::string& value, const NoteStyle& s,
                        double phase);

} // namespace assetgen
