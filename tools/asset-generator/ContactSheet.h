// One picture with every note side and its ultraviolet view, the element markers drawn where
// the viewer places them (lower-left origin, y up, in the note's layout units), and labels:
// a way to check the catalogue's coordinates against the drawings at a glance.
#pragma once

#include "Image.h"
#include "NotePictures.h"
#include "ShippedCatalogue.h"

#include <vector>

namespace assetgen {

Image MakeContactSheet(const std::vector<NoteSpec>& notes, const std::vector<NoteViews>& views);

} // namespace assetgen
