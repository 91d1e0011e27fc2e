// Reusable simple figures the note drawings are built from: a rectangle helper for placing
// shapes in fractions of a region, and figures (busts, butterflies, birds, trees, wheels)
// drawn with plain shapes. They are emblems, not likenesses.
#pragma once

#include "Painter.h"

namespace assetgen {

// A region in units, y down; At(u, v) is the point at fractions u, v of its width and height.
struct Region {
    float x = 0, y = 0, w = 0, h = 0;

    Vec2 At(float u, float v) const { return {x + u * w, y + v * h}; }
    float Min() const { return w < h ? w : h; }
};

enum class Hair { Bald, Parted, Bun, Veil, Scarf, Long };

struct BustStyle {
    Rgba skin = MakeRgb(214, 170, 132);
    Rgba hair = MakeRgb(40, 30, 25);
    Rgba coat = MakeRgb(40, 40, 48);
    Rgba shirt = MakeRgb(240, 240, 235);
    Hair hairStyle = Hair::Parted;
    bool beard = false;
    bool moustache = false;
};

// Head and shoulders standing on the given base point, `size` tall.
void DrawBust(Painter& p, Vec2 base, float size, const BustStyle& style);
// A butterfly centred on c with wingspan `span`, turned by `rotation` radians; `open` from 0
// (wings folded, seen edge-on) to 1 (spread).
void DrawButterfly(Painter& p, Vec2 c, float span, float rotation, float open, Rgba wing,
                   Rgba veins);
// A bird in flight with spread wings, centred on c, wingspan `span`.
void DrawFlyingBird(Painter& p, Vec2 c, float span, Rgba body, Rgba head, Rgba beak);
// A fir tree standing on base, `height` tall.
void DrawFir(Painter& p, Vec2 base, float height, Rgba leaves);
// A wheel with spokes.
void DrawWheel(Painter& p, Vec2 c, float r, Rgba rim, int spokes);
// A cluster of leaves around c.
void DrawCanopy(Painter& p, Vec2 c, float r, Rgba dark, Rgba light, unsigned seed);
// A rosette of guilloché curves (hypotrochoids) centred on c.
void DrawRosette(Painter& p, Vec2 c, float r, int petals, int layers, float width, Rgba ink);
// A five-pointed star.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, float rotation = 0);

} // namespace assetgen
