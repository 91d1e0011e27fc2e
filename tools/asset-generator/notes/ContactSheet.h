// A sheet with every note side and its ultraviolet view and the element markers drawn where the
// viewer places them, for people checking the catalogue against the pictures.
#pragma once

#include "notes/NotePictures.h"

namespace assetgen {

Canvas MakeContactSheet(const std::vector<NoteSpec>& notes, const std::vector<NoteViews>& views);

} // namespace assetgen
