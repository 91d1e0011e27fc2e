// Scenery the AR scenes share: water and wave strips that tile, arcades of arches, volcanoes,
// cacti, reeds and the small sprites (drops, rings, glints, smoke) that particles carry.
#pragma once

#include "arscenes/ArtKit.h"

#include <cstdint>

namespace assetgen {

// Water seen from above that tiles across and down: a tint with rippling lines.
void DrawWaterTile(cairo_t* cr, Region r, Colour water, const SceneInks& k, std::uint64_t seed);
// A row of waves that tiles across: `crests` crests with foam on a band of sea.
void DrawWaveStrip(cairo_t* cr, Region r, int crests, Colour sea, double phase, const SceneInks& k);
// Rows of round arches, `floors` high and `bays` wide, in stone of `stone`.
void DrawArcade(cairo_t* cr, Region r, int floors, int bays, Colour stone, const SceneInks& k);
// A volcano filling r, snow on its top share `snow`.
void DrawVolcano(cairo_t* cr, Region r, double snow, Colour rock, const SceneInks& k);
// A prickly-pear cactus standing on `base`, `height` tall.
void DrawNopal(cairo_t* cr, Vec2 base, double height, std::uint64_t seed, const SceneInks& k);
// A clump of reeds standing on `base`.
void DrawReeds(cairo_t* cr, Vec2 base, double height, std::uint64_t seed, const SceneInks& k);
// A soft round sprite: `colour` in the middle fading out.
void DrawGlow(cairo_t* cr, Region r, Colour colour, double core = 0.3);
// A thin ring, as a sound or a ripple spreads.
void DrawRing(cairo_t* cr, Region r, Colour colour);
// A four-pointed glint.
void DrawGlint(cairo_t* cr, Region r, Colour colour, double size);

} // namespace assetgen
