// Draws a specimen of a note side (front, back, back under ultraviolet light) from the shipped
// catalogue: background, guilloché, themes, the features of its elements in place, numerals,
// texts and a large "MUESTRA" mark. Any part of the side can be drawn at any scale, which is how
// the element pictures get their detail.
#pragma once

#include "Figures.h"
#include "ShippedCatalogue.h"

namespace assetgen {

enum class Side { Front, Back };

struct NoteView {
    float scale = 1;         // pixels per layout unit
    Region window;           // part of the side to draw, in units (y down)
    int animatedElement = 0; // element drawn at `phase` instead of at rest (0: none)
    float phase = 0;
};

// The whole side at the given scale.
NoteView WholeSide(const NoteSpec& note, float scale);

Image DrawNoteSide(const NoteSpec& note, Side side, const NoteView& view);
// The back under ultraviolet light: dark violet, fluorescent fibres, glowing marks.
Image DrawUltraviolet(const NoteSpec& note, const NoteView& view);

} // namespace assetgen
