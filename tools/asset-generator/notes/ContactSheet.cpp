/*
 * Lays the notes out as rows of three pictures, front, back and ultraviolet, all in cells sized
 * for the largest note. MakeContactSheet works out the grid, scales each picture to its note's
 * layout size and then calls DrawMarkers on top of it. Both use kScale, which is what keeps the
 * markers aligned with the pictures whatever their pixel size.
 */
#include "notes/ContactSheet.h"

#include "draw/Text.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

constexpr double kScale = 0.5; // sheet pixels per layout unit
constexpr double kGap = 16;
constexpr double kLabel = 26;

// Draws the elements of one side, with (ox, oy) as the picture's top-left corner on the sheet.
// Layout y is flipped: on a note 600 high, an element at coordY 100 with height 50 starts (600 -
// 100 - 50) * 0.5 = 225 pixels below oy.
void DrawMarkers(cairo_t* cr, const NoteSpec& note, bool front, double ox, double oy) {
    for (const FeatureSpec& f : note.elements) {
        if (f.isFront != front) {
            continue;
        }
        // The viewer's rule: (coordX, coordY) is the lower-left corner, y grows upward.
        const Region r{ox + f.coordX * kScale, oy + (note.height - f.coordY - f.height) * kScale,
                       f.width * kScale, f.height * kScale};
        const Colour colour = f.isDesign ? Rgb(255, 190, 0) : Rgb(0, 200, 255);
        // A wide dark line goes under the narrow coloured one, so the marker stands out on light
        // and dark pictures alike.
        RectPath(cr, r);
        Stroke(cr, Rgb(0, 0, 0, 0.6), 2.4);
        RectPath(cr, r);
        Stroke(cr, colour, 1.2);
        // The icon sits at the marker's right or left side.
        const double ix = f.isRightLock ? r.x + r.w - 5 : r.x - 5;
        RectPath(cr, {ix, r.y + 4, 10, 10});
        Fill(cr, colour);
        const std::string label = std::to_string(f.idElement) + (f.isGif ? " GIF" : "") +
                                  (f.idElementType == 3 ? " T3" : "");
        TextStyle style{Typeface::SansBold, 9, 0};
        RectPath(cr, {r.x + 1, r.y + r.h - 12, TextWidth(cr, label, style) + 6, 11});
        Fill(cr, Rgb(0, 0, 0, 0.7));
        TextPath(cr, label, style, {r.x + 4, r.y + r.h - 3.5});
        Fill(cr, kWhite);
    }
}

} // namespace

Canvas MakeContactSheet(const std::vector<NoteSpec>& notes, const std::vector<NoteViews>& views) {
    // With no notes both maxima stay 0 and the sheet shrinks to its gaps and heading, 64 by 42
    // pixels.
    int maxW = 0, maxH = 0;
    for (const NoteSpec& n : notes) {
        maxW = std::max(maxW, n.width);
        maxH = std::max(maxH, n.height);
    }
    const double cellW = maxW * kScale, cellH = maxH * kScale;
    // For a largest note of 1000 by 600 a cell is 500 by 300, so the sheet is 3 * 500 + 64 = 1564
    // wide and each row takes 300 + 26 + 16 = 342.
    Canvas sheet(static_cast<int>(3 * cellW + 4 * kGap),
                 static_cast<int>(kLabel + notes.size() * (cellH + kLabel + kGap) + kGap));
    cairo_t* cr = sheet.Cr();
    RectPath(cr, {0, 0, static_cast<double>(sheet.Width()), static_cast<double>(sheet.Height())});
    Fill(cr, Rgb(40, 40, 46));
    const char* columns[3] = {"ANVERSO", "REVERSO", "REVERSO UV"};
    TextStyle head{Typeface::SansBold, 14, 0.05};
    for (int c = 0; c < 3; ++c) {
        TextPath(cr, columns[c], head, {kGap + c * (cellW + kGap), 19});
        Fill(cr, Rgb(230, 230, 230));
    }
    for (size_t i = 0; i < notes.size() && i < views.size(); ++i) {
        const NoteSpec& note = notes[i];
        const double y = kLabel + i * (cellH + kLabel + kGap);
        const std::string label = std::to_string(note.denomination) + "G · bill " +
                                  std::to_string(note.idBill) + " · " + std::to_string(note.width) +
                                  " × " + std::to_string(note.height) + " · " +
                                  std::to_string(note.elements.size()) + " elementos";
        TextPath(cr, label, {Typeface::Sans, 13, 0}, {kGap, y + 18});
        Fill(cr, kWhite);
        const std::optional<Canvas>* pictures[3] = {&views[i].front, &views[i].back,
                                                    &views[i].ultraviolet};
        for (int c = 0; c < 3; ++c) {
            // A view that was not drawn leaves its cell blank, markers included.
            if (!pictures[c]->has_value()) {
                continue;
            }
            const Canvas& pic = **pictures[c];
            const double x = kGap + c * (cellW + kGap);
            Saved(cr, [&] {
                cairo_translate(cr, x, y + kLabel);
                // Maps picture pixels to layout size: a picture 2000 pixels wide of a note 1000
                // wide is scaled by 0.25.
                cairo_scale(cr, note.width * kScale / pic.Width(),
                            note.height * kScale / pic.Height());
                cairo_set_source_surface(cr, pic.Surface(), 0, 0);
                // The filter belongs to the current source pattern, so it must be set after the
                // surface.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
            });
            // Only the first column is the front; the back and the ultraviolet view both show the
            // back's elements.
            DrawMarkers(cr, note, c == 0, x, y + kLabel);
        }
    }
    return sheet;
}

} // namespace assetgen
