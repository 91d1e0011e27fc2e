// Which part of a note side is drawn, and how large: the whole side for the note pictures, or
// the region of one element, larger, for its own picture (the very same drawing, so the element
// picture always matches its note).
#pragma once

#include "draw/Canvas.h"
#include "draw/Geometry.h"
#include "io/ShippedCatalogue.h"

namespace assetgen {

enum class Side { Front, Back };

struct NoteView {
    double scale = 1;        // pixels per layout unit
    Region window;           // part of the side to draw, in units (y down)
    int animatedElement = 0; // element drawn at `phase` instead of at rest (0: none)
    double phase = 0;
};

// The whole side at the given scale.
NoteView WholeSide(const NoteSpec& note, double scale);
// A canvas the size of the view, its context set to draw in the note's layout units.
Canvas MakeViewCanvas(const NoteView& view);
// The element's region in layout units, y down.
Region FeatureRegion(const FeatureSpec& f, int noteHeight);

} // namespace assetgen
