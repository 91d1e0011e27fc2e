// The printed ground of a note side: the paper, the offset background blended between the
// note's two tints, fine wave fields and faint rosettes laid out from a seed of the side (so
// no two sides share their fine detail), the guilloché border with its microtext, and the
// unprinted watermark zone.
#pragma once

#include "io/ShippedCatalogue.h"
#include "notes/NoteStyle.h"
#include "notes/NoteView.h"

#include <string>

namespace assetgen {

void DrawPaper(cairo_t* cr, const NoteSpec& note, const NoteStyle& style, Side side);

// The side's own name ("20G_Anverso"), the seed of its fine detail.
std::string SideName(const NoteSpec& note, Side side);
// How far inside the note's edge the guilloché border runs on this side.
double BorderInset(const NoteSpec& note, Side side);

// The zone of the front left free for the window or the watermark (the same on every note).
Region WatermarkZone(const NoteSpec& note);

} // namespace assetgen
