// The base of UI elements that draw in their rectangle (images, raw images, texts): a colour
// with alpha, and whether UI ray casts see it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/ui/UiRect.h"

#include <array>

namespace platform {

class Button;
class Renderer;

// Where a graphic is: its rectangle, its object's world matrix (into canvas space) and the
// screen height that turns canvas space into screen pixels. A walk down a canvas finds it for
// every graphic at once; Graphic::Placement finds it for one.
struct UiPlacement {
    LocalRect rect;
    Mat4 world;
    float screenHeight = 0.0f;

    std::array<Vec2, 4> ScreenCorners() const { return ScreenCornersOf(rect); }
    std::array<Vec2, 4> ScreenCornersOf(const LocalRect& area) const {
        return platform::ScreenCornersOf(world, area, screenHeight);
    }
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // UI ray casts hit it (and so it can receive presses) while this is set.
    bool raycastTarget = true;

    // Its rectangle, added with defaults when the object has none.
    UiRect& Rect() const;
    UiPlacement Placement() const;

    // Its colour as drawn: tinted by the button that targets it, alpha times `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    // Draws itself at `placement`; `groupAlpha` is the product of the group alphas above it.
    virtual void Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    friend class Button;
    // A button on another object that tints this graphic.
    Ref<Button> tintedBy;
};

} // namespace platform
