// Draws the 3D world through the main camera: what every enabled drawable of an active object
// adds (renderers once per material, projectors, particle systems), by render queue and within a
// queue from far to near (there is no depth buffer, so nearer things must come later), ties in
// scene order.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

class Material;

// Nothing without a main camera.
void DrawWorld(Renderer& renderer);

// A quad whose texture repeats: the texture rectangle from `offset` spanning `scale` is split at
// whole texture coordinates into pieces that each show one copy.
void DrawRepeatingQuad(Renderer& renderer, const QuadCorners3& worldCorners,
                       const Mat4& viewProjection, Texture* texture, Vec2 offset, Vec2 scale,
                       const Color& color, float nearDistance);

// One piece along one axis: the stretch s0..s1 of the quad (0..1) shows texture coordinates
// t0..t1 (within 0..1).
struct RepeatPiece {
    float s0;
    float s1;
    float t0;
    float t1;
};
// Splits texture coordinates start .. start + span at whole numbers; a span so wide that it would
// give more than `maxPieces` pieces is shown once, unsplit, from the start's fraction.
std::vector<RepeatPiece> SplitRepeat(float start, float span, int maxPieces = 64);

} // namespace platform
