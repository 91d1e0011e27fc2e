// Engraved figures the vignettes and scenes are built from: busts, birds, butterflies, trees,
// cacti, flags, a crowd, wheels, arches. Each is drawn as shapes shaded with line hatching in
// the given inks. They are emblems, not likenesses.
#pragma once

#include "draw/Engraving.h"

#include <cstdint>

namespace assetgen {

struct FigureInks {
    Colour ink;           // lines and hatching
    Colour tint;          // light fill under the hatching
    Colour deep;          // darker fill (clothes, shadows)
    double spacing = 1.1; // hatch spacing at size 100
    double weight = 1.0;  // line weight factor
};

// An engraving style from the inks: hatching at `angle`, scaled to a figure of size `size`.
Engraving EngravingFor(const FigureInks& k, double angle, double size, Colour tint);

enum class Hair { Short, Bald, Bun, Veil, Long };

struct BustStyle {
    Hair hair = Hair::Short;
    bool beard = false;
    bool moustache = false;
    double turn = 0.25; // 0 faces the viewer, 1 in profile to the right
};

// Head and shoulders standing on `base`, `size` tall.
void DrawBust(cairo_t* cr, Vec2 base, double size, const BustStyle& style, const FigureInks& k);
// A butterfly centred on c; `open` 0 (wings folded edge-on) to 1 (spread).
void DrawButterfly(cairo_t* cr, Vec2 c, double span, double rotation, double open, Colour wing,
                   const FigureInks& k);
// A large bird in flight (eagle, heron) with its wings spread; facing right unless mirrored.
void DrawBirdInFlight(cairo_t* cr, Vec2 c, double span, bool mirrored, const FigureInks& k);
// A wading heron standing on `base`, `height` tall.
void DrawHeron(cairo_t* cr, Vec2 base, double height, const FigureInks& k);
// A fir tree standing on base.
void DrawFir(cairo_t* cr, Vec2 base, double height, const FigureInks& k);
// A saguaro cactus standing on base.
void DrawCactus(cairo_t* cr, Vec2 base, double height, const FigureInks& k);
// A mass of leaves around c (canopies, bushes).
void DrawFoliage(cairo_t* cr, Vec2 c, double r, std::uint64_t seed, const FigureInks& k);
// A spoked wheel.
void DrawWheel(cairo_t* cr, Vec2 c, double r, int spokes, const FigureInks& k);
// A flag on its pole; `kind` 0 the tricolour, 1 the three-guarantees flag. `wave` 0..1 moves it.
void DrawFlag(cairo_t* cr, Vec2 poleTop, double size, int kind, double wave, const FigureInks& k);
// Heads and shoulders of a crowd filling the region, back rows smaller.
void DrawCrowd(cairo_t* cr, Region r, int count, std::uint64_t seed, const FigureInks& k);
// A round arch with its pillars, the opening in shade.
void DrawArch(cairo_t* cr, Region r, const FigureInks& k);
// A stepped pyramid with a temple on top.
void DrawPyramid(cairo_t* cr, Region r, int steps, const FigureInks& k);

} // namespace assetgen
