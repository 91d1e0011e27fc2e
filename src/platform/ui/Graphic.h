// The base of UI elements that draw in their rectangle (images, raw images, texts): a colour
// with alpha, and whether UI ray casts see it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {

class Button;
class Renderer;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    // UI ray casts hit it (and so it can receive presses) while this is set.
    bool raycastTarget = true;

    // Its rectangle, added with defaults when the object has none.
    RectTransform& Rect() const;

    // Its colour as drawn: tinted by the button that targets it, alpha times `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Draws itself; `groupAlpha` is the product of the group alphas above it.
    virtual void Draw(Renderer& renderer, float groupAlpha) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    friend class Button;
    // A button on another object that tints this graphic.
    Ref<Button> tintedBy;
};

} // namespace platform
