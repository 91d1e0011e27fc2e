/*
 * Works out, on request, where a graphic lies and in what colour it is drawn.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace platform {

UiRect& Graphic::Rect() const {
    return EnsureUiRect(Object());
}

UiPlacement Graphic::Placement() const {
    const LocalRect rect = Rect().Rect();
    return UiPlacement{rect, Object().WorldMatrix(), CurrentScreenSize().y};
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color result = color;
    const Button* button = tintedBy.Get();
    // The remembered button counts only while it still targets this graphic; otherwise a button on
    // the graphic's own object is tried, under the same test.
    if (!button || button->TintedGraphic() != this) {
        button = Object().FindComponent<Button>();
    }
    if (button && button->TintedGraphic() == this) {
        const Color tint = button->CurrentTint();
        result = {result.r * tint.r, result.g * tint.g, result.b * tint.b, result.a * tint.a};
    }
    result.a *= groupAlpha;
    return result;
}

} // namespace platform
