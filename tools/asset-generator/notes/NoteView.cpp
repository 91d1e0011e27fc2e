/*
 * Turns a view of a note side into a canvas and converts element positions to drawing coordinates.
 */
#include "notes/NoteView.h"

#include <cmath>

namespace assetgen {

NoteView WholeSide(const NoteSpec& note, double scale) {
    NoteView v;
    v.scale = scale;
    v.window = {0, 0, static_cast<double>(note.width), static_cast<double>(note.height)};
    return v;
}

Canvas MakeViewCanvas(const NoteView& view) {
    // Partial pixels round up, but the 0.01 absorbs floating-point noise: 100.000001 gives 100,
    // 100.4 gives 101.
    Canvas canvas(static_cast<int>(std::ceil(view.window.w * view.scale - 0.01)),
                  static_cast<int>(std::ceil(view.window.h * view.scale - 0.01)));
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, view.scale, view.scale);
    // Comes after the scale, so the offset is in layout units.
    cairo_translate(cr, -view.window.x, -view.window.y);
    return canvas;
}

Region FeatureRegion(const FeatureSpec& f, int noteHeight) {
    // Catalogue y counts up from the bottom edge: height 280, y 20, element 60 high gives a top of
    // 200.
    return {f.coordX, noteHeight - f.coordY - f.height, f.width, f.height};
}

} // namespace assetgen
