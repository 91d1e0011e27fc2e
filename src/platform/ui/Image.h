// A UI picture: a sprite drawn over its rectangle and multiplied by its colour; without a sprite
// it fills the rectangle with the colour.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Image : public Graphic {
public:
    Sprite sprite;
    // Draw the sprite as large as fits in the rectangle at its own width-to-height ratio,
    // centred, instead of stretching it.
    bool preserveAspect = false;

    void Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const override;
};

// The part of `rect` a picture of `size` covers when it keeps its ratio, centred.
LocalRect FitPreservingAspect(const LocalRect& rect, Vec2 size);

} // namespace platform
