// An opaque picture stretched onto an upright rectangle of the offscreen screen in one pass, for
// pictures shown for one frame only (a camera's): keeping a stretched copy of each would cost a
// copy's making every frame on top of its drawing.
#pragma once

#include "platform/backend/SoftwareTriangles.h"
#include "platform/media/Texture.h"

namespace platform {

// Draws the part `source` (texture coordinates, 0..1) of `picture` (RGBA, every pixel opaque) onto
// the rectangle from `topLeft` to `bottomRight` (screen pixels) of `canvas`, inside `clip`: each
// pixel whose centre lies inside shows the picture there, read between texel centres (edges
// clamped), as the triangles do.
void DrawStretchedPicture(const PixelCanvas& canvas, const PixelRect& clip, const Texture& picture,
                          const UvRect& source, Vec2 topLeft, Vec2 bottomRight);

} // namespace platform
