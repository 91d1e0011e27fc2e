#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

namespace platform {

RectTransform& Graphic::Rect() const {
    return EnsureRectTransform(Object());
}

UiPlacement Graphic::Placement() const {
    const LocalRect rect = Rect().Rect();
    return UiPlacement{rect, Object().WorldMatrix(), CurrentScreenSize().y};
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color result = color;
    const Button* button = tintedBy.Get();
    if (!button || button->TargetGraphic() != this) {
        button = Object().GetComponent<Button>();
    }
    if (button && button->TargetGraphic() == this) {
        const Color tint = button->CurrentTint();
        result = {result.r * tint.r, result.g * tint.g, result.b * tint.b, result.a * tint.a};
    }
    result.a *= groupAlpha;
    return result;
}

} // namespace platform
