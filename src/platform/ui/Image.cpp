/*
 * Draws a sprite, or plain colour, as one quad over the graphic's rectangle, which is first
 * narrowed when the sprite must keep its ratio.
 */
#include "platform/ui/Image.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UiRect.h"

namespace platform {

LocalRect FitPreservingAspect(const LocalRect& rect, Vec2 size) {
    // Keeps the divisions below away from zero: an empty picture or rectangle gets the rectangle
    // back unchanged.
    if (size.x <= 0.0f || size.y <= 0.0f || rect.Width() <= 0.0f || rect.Height() <= 0.0f) {
        return rect;
    }
    const float pictureRatio = size.x / size.y;
    Vec2 fitted = rect.Size();
    // A 200 by 100 rectangle has ratio 2, so a square picture keeps the height and narrows to 100
    // by 100.
    if (fitted.x / fitted.y > pictureRatio) {
        fitted.x = fitted.y * pictureRatio;
    } else {
        fitted.y = fitted.x / pictureRatio;
    }
    const Vec2 center = rect.Center();
    return {center - fitted * 0.5f, center + fitted * 0.5f};
}

void Image::Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const {
    const Color drawColor = DrawColor(groupAlpha);
    if (drawColor.a <= 0.0f) {
        return;
    }
    LocalRect area = placement.rect;
    if (preserveAspect && sprite) {
        area = FitPreservingAspect(area, sprite.Size());
    }
    const std::array<Vec2, 4> corners = placement.ScreenCornersOf(area);
    renderer.DrawQuad(sprite ? sprite.texture.get() : nullptr, corners,
                      sprite ? sprite.Uv() : UvRect{}, drawColor);
}

} // namespace platform
