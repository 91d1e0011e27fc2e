/*
 * Stretches the chosen part of a texture over the graphic's whole rectangle, and draws nothing
 * once fully transparent.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/UiRect.h"

namespace platform {

void RawImage::Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const {
    const Color drawColor = DrawColor(groupAlpha);
    if (drawColor.a <= 0.0f) {
        return;
    }
    renderer.DrawQuad(texture.get(), placement.ScreenCorners(), uvRect, drawColor);
}

} // namespace platform
