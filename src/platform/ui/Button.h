// A pressable UI control. A click is a press and a release over the same button while it is
// interactable (and every canvas group above allows interaction); it calls `onClick` in
// registration order. The graphic it targets is tinted by its state.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {

class Graphic;

// The tints of the button's states; they multiply the target graphic's colour.
struct ButtonColors {
    Color normal = Color::White();
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
};

class Button : public Component {
public:
    bool interactable = true;
    CallbackList<> onClick;
    // False leaves the target graphic untinted.
    bool tintTarget = true;
    ButtonColors colors;

    // Its own interactable flag and the canvas groups above, while it is active and enabled.
    bool IsInteractable() const;
    // The graphic it tints: the one set, else the first graphic of its own object.
    Graphic* TintedGraphic() const;
    void SetTintedGraphic(Graphic* graphic);
    Color CurrentTint() const;
    bool IsPressed() const { return pressed; }

    // What the UI input step does; also for code that presses a button on purpose.
    void PointerDown();
    // A release; clicks when it came over the button and the button is still interactable.
    void PointerUp(bool overButton);
    // Calls the click handlers when interactable.
    void Click();

    void OnDisabled() override { pressed = false; }

private:
    Ref<Graphic> tintedGraphic;
    bool pressed = false;
};

} // namespace platform
