// The themes of the notes drawn as simple shapes inside a region: historical scenes on the
// fronts, ecosystems on the backs. Keys are the design elements' picture names after "G_"
// ("manglar", "ajolote", ...); an unknown key draws a plain rosette emblem.
#pragma once

#include "Figures.h"

#include <string_view>

namespace assetgen {

void DrawMotif(Painter& p, std::string_view key, Region r, Rgba ink);

// The motif key of a design element's picture name ("20G_manglar" gives "manglar").
std::string_view MotifKey(std::string_view stem);

} // namespace assetgen
