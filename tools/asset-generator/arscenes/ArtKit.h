// The pictures of the AR scenes: figures cut from card that stand up from the note (a white paper
// margin around each, with the thin shadow of its edge), grounds, skies and sprites, drawn in
// the note's inks with the natural colours of their subjects. Each scene's pictures go to
// "Textures/ARScenes/<target name>/<name>.png"; a flip-book's frames are "<name>_00", "_01", ...
#pragma once

#include "draw/Canvas.h"
#include "draw/Figures.h"
#include "notes/NoteStyle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// The inks of one note's scenes.
struct SceneInks {
    NoteStyle note;
    FigureInks figure; // the note's ink and tints, for engraved shapes
    Colour paper;      // the card the figures are cut from
    Colour ink;        // outlines
};

SceneInks InksForNote(int denomination);
// The figure inks with another tint (a subject's own colour) under the note's hatching.
FigureInks Tinted(const SceneInks& k, Colour tint, Colour deep);

// Shading of a round shape lit from the upper left.
Shade TopLit(Vec2 centre, double rx, double ry, double lo = 0.08, double hi = 0.85);

// Paper margin of a cut-out, in pixels.
inline constexpr double kCutMargin = 6.0;

struct ArtPiece {
    std::string name;
    int width = 256;
    int height = 256;
    // A figure cut from card (paper margin and edge shadow); false for grounds and sprites.
    bool cutOut = true;
    // Draws into the region (the picture less the margin), in pixels, y down.
    std::function<void(cairo_t*, Region)> draw;
};

struct SceneArt {
    std::string folder; // the target name
    SceneInks inks;
    std::vector<ArtPiece> pieces;
};

// `count` frames "<name>_00" ... of the same size, frame i drawn by draw(cr, region, i).
void AddFrames(std::vector<ArtPiece>& pieces, const std::string& name, int count, int width,
               int height, bool cutOut, const std::function<void(cairo_t*, Region, int)>& draw);

// The piece drawn, with its paper margin when it is a cut-out.
Canvas RenderPiece(const ArtPiece& piece, const SceneInks& inks);

// The twelve scenes' pictures.
std::vector<SceneArt> AllSceneArt();

} // namespace assetgen
