// The white glyphs of the app's icons and tutorial pages, drawn in a 128-unit square at any
// size: each glyph adds paths and fills them in white; holes are cut with the clear operator.
#pragma once

#include "draw/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

using Glyph = std::function<void(cairo_t*)>;

struct NamedGlyph {
    std::string name;
    Glyph draw;
};

// The icons of the screens (Icons/NAME.png).
std::vector<NamedGlyph> IconGlyphs();
// The tutorial page icons (Tutorial/NAME.png).
std::vector<NamedGlyph> TutorialGlyphs();
// The glyph drawn on a transparent square of `size` pixels.
Canvas RenderGlyph(const Glyph& glyph, int size);

} // namespace assetgen
