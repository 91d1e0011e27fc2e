// The pictures of each AR scene, one function per scene (one file each), named by the target
// whose scene they make.
#pragma once

#include "arscenes/ArtKit.h"

namespace assetgen {

SceneArt Art500Front();  // the carriage's entry, confetti
SceneArt Art500Back();   // grey whale and calf
SceneArt Art200Front();  // the Dolores bell
SceneArt Art200Back();   // golden eagle over El Pinacate
SceneArt Art20Front();   // flags, the army's entry, the crowd at the arch
SceneArt Art20Back();    // mangrove, heron and crocodile
SceneArt Art50Front();   // the city scene
SceneArt Art50Back();    // the canal scene
SceneArt Art100Front();  // the courtyard of arches
SceneArt Art100Back();   // the butterfly scene
SceneArt Art1000Front(); // the train
SceneArt Art1000Back();  // the jaguar scene

// Shared scenery.
// A soft cloud sprite (no margin), `seed` shaping its puffs.
void DrawCloudSprite(cairo_t* cr, Region r, std::uint64_t seed, Colour light, Colour shade);
// A leaf, pointing up, in `colour`.
void DrawLeaf(cairo_t* cr, Region r, Colour colour, const SceneInks& k);
// A round tree of leaves with a trunk standing on the bottom of r.
void DrawBroadTree(cairo_t* cr, Region r, std::uint64_t seed, Colour leaf, const SceneInks& k);

} // namespace assetgen
