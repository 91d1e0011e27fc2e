// A rendered text's picture (white, shaped by alpha) drawn in one colour straight onto the
// offscreen screen: sending each new text to SDL and tinting a copy of it cost more than all
// the rest of a long text's first frame.
#pragma once

#include "platform/backend/SoftwareTriangles.h"
#include "platform/media/Texture.h"

#include <cstdint>

namespace platform {

// Draws the texels of `picture` from (`from.x`, `from.y`), `from.width` by `from.height`, onto
// `canvas` with their top-left corner on pixel (`left`, `top`), inside `clip`. Each texel's alpha
// times the colour's (`argb`, 0xAARRGGBB) blends the colour over the pixel as SDL blends a tinted
// copy on this machine: out = colour * a / 256 + pixel * (255 - a) / 256, each rounded down.
void DrawTextPicture(const PixelCanvas& canvas, const PixelRect& clip, const Texture& picture,
                     const PixelRect& from, int left, int top, std::uint32_t argb);

} // namespace platform
