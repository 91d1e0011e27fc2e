// The engraved vignettes of the note sides, one per theme ("trigarante", "manglar", ...; the
// part of an element's picture name after "G_"), drawn into the theme element's region.
#pragma once

#include "draw/Figures.h"

#include <string_view>

namespace assetgen {

struct VignetteInks {
    FigureInks figure; // hatching, tints
    Colour paper;      // the ground the picture is printed on
    Colour sky;        // sky and far lines
    Colour water;      // tint of water
    Colour leaf;       // tint of plants
};

// The theme key of an element picture name ("20G_manglar" -> "manglar").
std::string_view VignetteKey(std::string_view stem);
// Draws the theme's vignette; an unknown key gets a plain rosette.
void DrawVignette(cairo_t* cr, std::string_view key, Region r, const VignetteInks& inks);
// The part of the region (fractions) where the theme's subject is: it glows under ultraviolet
// light.
Region VignetteFocus(std::string_view key);

} // namespace assetgen
