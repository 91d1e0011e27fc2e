// Makes every picture of one note: its three views (front, back, back under ultraviolet
// light), the still and animated pictures of its elements, and its two AR target pictures.
#pragma once

#include "Image.h"
#include "OutputDirs.h"
#include "ShippedCatalogue.h"

namespace assetgen {

struct NoteViews {
    Image front, back, ultraviolet; // at layout size, for the contact sheet
};

NoteViews MakeNotePictures(const NoteSpec& note, const OutputDirs& out);

// An AR target: the side's picture covered with fine high-contrast marks seeded by the target
// name, so that a feature tracker finds many distinct corners and no two targets look alike.
Image MakeTargetPicture(const Image& side, const std::string& targetName);

} // namespace assetgen
