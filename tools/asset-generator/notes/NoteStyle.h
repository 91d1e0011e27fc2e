// The look of each note of the family: its inks, its denomination in words and the titles of
// its two sides. Every denomination has its own palette, as the real family has.
#pragma once

#include "draw/Colour.h"

#include <string>

namespace assetgen {

struct NoteStyle {
    Colour paper;              // the unprinted paper or polymer
    Colour tintA, tintB;       // offset background, blended from one to the other across the note
    Colour line;               // fine guilloché of the background
    Colour ink;                // intaglio: vignettes, numerals, borders, texts
    Colour accent;             // metallic inks and threads
    Colour shiftFrom, shiftTo; // the colour-shifting numeral, seen straight and tilted
    Colour glow;               // what shines under ultraviolet light
    Colour glowAlt;            // the numeral under ultraviolet light
    bool polymer = false;      // polymer notes have a clear window instead of a watermark
    std::string words;         // "VEINTE PESOS"
    std::string frontTitle;    // theme of the front
    std::string backTitle;     // theme of the back
};

// Known denominations get their own colours; any other gets a neutral grey style.
NoteStyle StyleFor(int denomination);

} // namespace assetgen
