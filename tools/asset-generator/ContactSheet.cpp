/*
 * Composes a grid with one row per note and three half-size pictures in each: front, back and
 * ultraviolet. Notes and views are paired by index, so both lists must be in the same order. Each
 * picture is pasted before its markers, which would otherwise be covered.
 */
#include "ContactSheet.h"

#include "BitmapFont.h"
#include "Painter.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

// Scales both picture pixels and layout units, so markers line up only on pictures with one pixel
// per unit.
constexpr float kScale = 0.5f;
constexpr int kGap = 16;
constexpr int kLabel = 26;

void DrawMarkers(Painter& p, const NoteSpec& note, bool front, float ox, float oy) {
    for (const FeatureSpec& f : note.elements) {
        if (f.isFront != front) {
            continue;
        }
        // The viewer's rule: (coordX, coordY) is the lower-left corner, y grows upward.
        float x = ox + f.coordX * kScale;
        // Flips the axis: on a note 500 high, an element at coordY 400 with height 50 starts (500
        // - 400 - 50) * 0.5 = 25 below the picture's top.
        float y = oy + (note.height - f.coordY - f.height) * kScale;
        float w = f.width * kScale;
        float h = f.height * kScale;
        Rgba colour = f.isDesign ? MakeRgb(255, 190, 0) : MakeRgb(0, 200, 255);
        // The wider dark outline lies under the coloured one, keeping it visible on light
        // drawings.
        p.StrokeRect(x, y, w, h, 1.6f, MakeRgb(0, 0, 0, 0.6f));
        p.StrokeRect(x, y, w, h, 1.0f, colour);
        // The icon sits at the marker's right or left side.
        float ix = f.isRightLock ? x + w - 5 : x - 5;
        p.FillRect(ix, y + 4, 10, 10, colour);
        std::string label = std::to_string(f.idElement) + (f.isGif ? " GIF" : "") +
                            (f.idElementType == 3 ? " T3" : "");
        p.FillRect(x + 1, y + h - 10, TextWidth(label, 1) + 4, 10, MakeRgb(0, 0, 0, 0.7f));
        DrawText(p, label, x + 3, y + h - 10, 1, MakeRgb(255, 255, 255));
    }
}

} // namespace

Image MakeContactSheet(const std::vector<NoteSpec>& notes, const std::vector<NoteViews>& views) {
    int maxW = 0;
    int rowH = 0;
    for (const NoteViews& v : views) {
        maxW = std::max(maxW, v.front.Width());
        rowH = std::max(rowH, v.front.Height());
    }
    int cellW = static_cast<int>(maxW * kScale);
    int cellH = static_cast<int>(rowH * kScale);
    // Fronts of 1000 x 500 give cells of 500 x 250, so two notes need 1564 x 626.
    int width = 3 * cellW + 4 * kGap;
    int height = kLabel + static_cast<int>(notes.size()) * (cellH + kLabel + kGap) + kGap;
    Image sheet(width, height, MakeRgb(40, 40, 46));
    Painter p(sheet);
    const char* columns[3] = {"ANVERSO", "REVERSO", "REVERSO UV"};
    for (int c = 0; c < 3; ++c) {
        DrawText(p, columns[c], static_cast<float>(kGap + c * (cellW + kGap)), 6, 1.6f,
                 MakeRgb(230, 230, 230));
    }
    // Stops at the shorter list; notes without views keep an empty row, since the height counts
    // notes.
    for (size_t i = 0; i < notes.size() && i < views.size(); ++i) {
        const NoteSpec& note = notes[i];
        int y = kLabel + static_cast<int>(i) * (cellH + kLabel + kGap);
        std::string label = std::to_string(note.denomination) + "G · BILL " +
                            std::to_string(note.idBill) + " · " + std::to_string(note.width) +
                            " X " + std::to_string(note.height) + " · " +
                            std::to_string(note.elements.size()) + " ELEMENTOS";
        DrawText(p, label, kGap, static_cast<float>(y + 4), 1.6f, MakeRgb(255, 255, 255));
        const Image* pictures[3] = {&views[i].front, &views[i].back, &views[i].ultraviolet};
        for (int c = 0; c < 3; ++c) {
            const Image& pic = *pictures[c];
            int x = kGap + c * (cellW + kGap);
            int w = static_cast<int>(pic.Width() * kScale);
            int h = static_cast<int>(pic.Height() * kScale);
            sheet.Draw(pic.Resize(w, h), x, y + kLabel);
            // Both the back and the ultraviolet picture get the back's elements.
            DrawMarkers(p, note, c == 0, static_cast<float>(x), static_cast<float>(y + kLabel));
        }
    }
    return sheet;
}

} // namespace assetgen
