/*
 * Pairs a press with its release to make a click, and picks the tint for the current state.
 * PointerDown records whether the press counted, PointerUp uses that record up, and Click checks
 * again, so a button made non-interactable in between does not fire.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiGroup.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable && IsEnabledInTree() && GroupsAllowInteraction(Object());
}

Graphic* Button::TintedGraphic() const {
    if (Graphic* graphic = tintedGraphic.Get()) {
        return graphic;
    }
    return Object().FindComponent<Graphic>();
}

void Button::SetTintedGraphic(Graphic* graphic) {
    tintedGraphic = graphic;
    if (graphic) {
        graphic->tintedBy = this;
    }
}

Color Button::CurrentTint() const {
    if (!tintTarget || !Enabled()) {
        return Color::White();
    }
    if (!interactable || !GroupsAllowInteraction(Object())) {
        return colors.disabled;
    }
    return pressed ? colors.pressed : colors.normal;
}

void Button::PointerDown() {
    // A press refused here stays refused, even if the button becomes interactable before the
    // release.
    pressed = IsInteractable();
}

void Button::PointerUp(bool overButton) {
    const bool wasPressed = pressed;
    // Cleared before the click, so handlers already see the button as released.
    pressed = false;
    if (wasPressed && overButton) {
        Click();
    }
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace platform
