// The back of a note under ultraviolet light: the paper turns dark, the printing shows only as
// a faint trace, fluorescent fibres light up all over it and the numeral, the rosette, the
// border and the subject of the vignette glow in fluorescent inks.
#pragma once

#include "io/ShippedCatalogue.h"
#include "notes/NoteView.h"

namespace assetgen {

Canvas DrawUltraviolet(const NoteSpec& note, const NoteView& view);
// The same from the back already drawn for that view.
Canvas DrawUltraviolet(const NoteSpec& note, const NoteView& view, Canvas back);

} // namespace assetgen
