// Scenery shared by the vignettes: engraved sky, water, ground, hills and clouds, and the
// declarations of the vignettes themselves (one file each).
#pragma once

#include "vignettes/Vignettes.h"

namespace assetgen {

// Fine horizontal lines, denser towards the horizon, over the part of r above `toV`.
void Sky(cairo_t* cr, Region r, double toV, const VignetteInks& k);
// Water from fraction `fromV` down: wavy lines, darker in the depth.
void Water(cairo_t* cr, Region r, double fromV, const VignetteInks& k);
// Ground from `fromV` down, hatched along the slope.
void Ground(cairo_t* cr, Region r, double fromV, Colour tint, const VignetteInks& k);
// A range of hills or volcanoes: the outline given by points (fractions of r), filled down to
// the bottom of r.
void Hills(cairo_t* cr, Region r, const std::vector<Vec2>& outline, Colour tint,
           const VignetteInks& k, double darkness = 0.5);
// A cloud of rounded puffs centred on c.
void Cloud(cairo_t* cr, Vec2 c, double size, const VignetteInks& k);

void DrawTrigarante(cairo_t* cr, Region r, const VignetteInks& k);
void DrawManglar(cairo_t* cr, Region r, const VignetteInks& k);
void DrawTenochtitlan(cairo_t* cr, Region r, const VignetteInks& k);
void DrawAjolote(cairo_t* cr, Region r, const VignetteInks& k);
void DrawSorJuana(cairo_t* cr, Region r, const VignetteInks& k);
void DrawMonarca(cairo_t* cr, Region r, const VignetteInks& k);
void DrawHidalgoMorelos(cairo_t* cr, Region r, const VignetteInks& k);
void DrawAguila(cairo_t* cr, Region r, const VignetteInks& k);
void DrawJuarez(cairo_t* cr, Region r, const VignetteInks& k);
void DrawBallena(cairo_t* cr, Region r, const VignetteInks& k);
void DrawRevolucion(cairo_t* cr, Region r, const VignetteInks& k);
void DrawJaguar(cairo_t* cr, Region r, const VignetteInks& k);

} // namespace assetgen
