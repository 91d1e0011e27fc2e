// The security features of a note side, each drawn into its element's region: threads,
// watermark, tactile relief, colour-shifting numeral, clear window, serial numbers, fibres,
// microprint and the see-through register. `phase` (0..1) moves the animated ones.
#pragma once

#include "io/ShippedCatalogue.h"
#include "notes/NoteStyle.h"
#include "notes/NoteView.h"

namespace assetgen {

void DrawFeature(cairo_t* cr, const FeatureSpec& f, Region r, const NoteSpec& note,
                 const NoteStyle& style, double phase);

// The parts every note carries wherever its catalogue marks no element: the see-through
// register figure and the tactile marks.
void DrawRegisterFigure(cairo_t* cr, Vec2 centre, double radius, const NoteStyle& s, Side side);
void DrawTactileMarks(cairo_t* cr, Region r, const NoteStyle& s, int denomination);
// Fluorescent fibres in the given colours and opacity, placed by the seed.
void DrawFibres(cairo_t* cr, Region r, std::uint64_t seed, int count, double alpha, bool glowing);
// The serial number in red.
std::string SerialNumber(int idBill);

} // namespace assetgen
