#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::Draw(Renderer& renderer, float groupAlpha) const {
    const Color drawColor = DrawColor(groupAlpha);
    if (drawColor.a <= 0.0f) {
        return;
    }
    renderer.DrawQuad(texture.get(), Rect().ScreenCorners(), uvRect, drawColor);
}

} // namespace platform
