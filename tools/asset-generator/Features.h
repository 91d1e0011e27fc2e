// The security features drawn in place on a note side, one look per element type (thread,
// watermark, relief, colour-changing numeral, window, serial number, fibres, microprint,
// security thread, see-through register); design elements draw their motif.
#pragma once

#include "Figures.h"
#include "NoteStyle.h"
#include "ShippedCatalogue.h"

namespace assetgen {

// The element's region in units, y down, on its side's picture.
Region FeatureRegion(const FeatureSpec& f, int noteHeight);

// `phase` in [0, 1) animates the features that move (threads, colour shift, window gloss);
// still pictures use 0.
void DrawFeature(Painter& p, const FeatureSpec& f, Region r, const NoteStyle& style,
                 int denomination, int idBill, float phase);

} // namespace assetgen
