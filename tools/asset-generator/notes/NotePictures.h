// Makes every picture of one note: its three views (front, back, back under ultraviolet
// light) at twice the layout size, and the still and animated pictures of its elements, drawn
// from the same drawing larger. The front and back pictures are also the AR targets.
#pragma once

#include "draw/Canvas.h"
#include "io/OutputDirs.h"
#include "io/ShippedCatalogue.h"

#include <functional>
#include <optional>
#include <vector>

namespace assetgen {

// Pixels per layout unit of the note pictures: sharp where the viewer shows a note across a
// tablet's width.
inline constexpr double kNotePictureScale = 2.0;

struct NoteViews {
    std::optional<Canvas> front, back, ultraviolet; // at the picture scale, for the contact sheet
};

// One job per view and per element (the caller runs them on all cores); each view job fills
// its part of `views`, which must outlive the jobs, as must `note`.
std::vector<std::function<void()>> NotePictureJobs(const NoteSpec& note, const OutputDirs& out,
                                                   NoteViews& views);

} // namespace assetgen
