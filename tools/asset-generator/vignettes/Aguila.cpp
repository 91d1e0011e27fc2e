// 200 back: the golden eagle in flight over the desert of El Pinacate, its dunes, craters and
// saguaros.
#include "vignettes/VignetteKit.h"

namespace assetgen {

// Paints from far to near, since later shapes cover earlier ones: sky and clouds, the distant
// ridge, the dunes, the cacti and finally the eagle. Positions are fractions of the region, with y
// growing downwards.
void DrawAguila(cairo_t* cr, Region r, const VignetteInks& k) {
    Sky(cr, r, 0.6, k);
    Cloud(cr, r.At(0.12, 0.16), r.h * 0.2, k);
    Cloud(cr, r.At(0.9, 0.3), r.h * 0.16, k);
    Hills(cr, r,
          {{0, 0.6},
           {0.1, 0.5},
           {0.2, 0.47},
           {0.28, 0.55},
           {0.5, 0.58},
           {0.62, 0.44},
           {0.68, 0.42},
           {0.76, 0.52},
           {1, 0.56}},
          Mix(k.figure.tint, Rgb(200, 150, 110), 0.4), k, 0.6);
    // Crater rim.
    EllipsePath(cr, r.At(0.65, 0.45), r.w * 0.04, r.h * 0.015);
    Fill(cr, k.figure.ink);
    Hills(cr, r, {{0, 0.78}, {0.2, 0.7}, {0.45, 0.76}, {0.7, 0.68}, {1, 0.74}}, Rgb(232, 200, 150),
          k, 0.45);
    // The cacti get a copy of the figure inks with a green tint, so the eagle drawn afterwards
    // still uses the unchanged ones.
    FigureInks cactus = k.figure;
    cactus.tint = Mix(k.leaf, kWhite, 0.2);
    DrawCactus(cr, r.At(0.08, 0.95), r.h * 0.5, cactus);
    DrawCactus(cr, r.At(0.88, 0.92), r.h * 0.4, cactus);
    DrawCactus(cr, r.At(0.34, 0.84), r.h * 0.2, cactus);
    DrawBirdInFlight(cr, r.At(0.5, 0.32), r.w * 0.62, false, k.figure);
}

} // namespace assetgen
