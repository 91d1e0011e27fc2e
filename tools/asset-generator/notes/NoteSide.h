// Draws a specimen of a note side from the shipped catalogue: the printed ground, the engraved
// vignette of its theme, the security features of its elements in place, the numerals, texts,
// rosettes and the large "MUESTRA" overprint. Any part of the side can be drawn at any scale,
// which is how the element pictures get their detail.
#pragma once

#include "io/ShippedCatalogue.h"
#include "notes/NoteStyle.h"
#include "notes/NoteView.h"
#include "vignettes/Vignettes.h"

namespace assetgen {

// What of the side to draw: everything, or, for the frames of an animated element, what lies
// below it, the element alone, or what lies above it (on a transparent ground).
enum class SideLayers { All, Below, Animated, Above };

Canvas DrawNoteSide(const NoteSpec& note, Side side, const NoteView& view,
                    SideLayers layers = SideLayers::All);

// The inks a note's vignettes are engraved in.
VignetteInks InksFor(const NoteStyle& style);

// Parts of the side shared with the ultraviolet view.
void DrawLargeNumeral(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side,
                      Colour fillOverride = {0, 0, 0, 0});
void DrawSideRosette(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side, Colour ink);

} // namespace assetgen
