// The look of each note of the family: its colours, its denomination in words and the titles
// of its two sides.
#pragma once

#include "Image.h"

#include <string>

namespace assetgen {

struct NoteStyle {
    Rgba base;              // the note's main colour
    Rgba dark;              // lines, numerals, borders
    Rgba accent;            // metallic inks and threads
    Rgba glow;              // what shines under ultraviolet light
    Rgba glowAlt;           // the numeral under ultraviolet light
    std::string words;      // "VEINTE PESOS"
    std::string frontTitle; // theme of the front
    std::string backTitle;  // theme of the back
};

// Known denominations get their own colours; any other gets a neutral grey style.
NoteStyle StyleFor(int denomination);

} // namespace assetgen
