// The screen as a person sees and touches it, for scripts: which UI texts are shown and where,
// and the point a finger would press to hit a text's button or a scene object.
#pragma once

#include "platform/math/Vec2.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;
class Text;

struct ShownText {
    const Text* text = nullptr;
    // Screen pixels: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> corners;
};

// Every text drawn now, in drawing order (the last is on top): active in the hierarchy, enabled,
// not empty, with alpha above zero once its groups apply, and with part of its rectangle on a
// screen of `screen` pixels and inside the masks above it.
std::vector<ShownText> ShownTexts(Vec2 screen);

// The first of ShownTexts(screen) that contains `part`.
std::optional<ShownText> FindShownText(std::string_view part, Vec2 screen);

// Whether any text of the loaded scenes, shown or not, contains `part`.
bool AnyTextContains(std::string_view part);

// Where a tap on the text containing `part` lands: the centre of the button holding the text,
// else of the text itself. A text equal to `part` wins over one that only contains it, and among
// equals the one on top. Nothing when no shown text contains `part` or the point is off screen.
std::optional<Vec2> TapPointForText(std::string_view part, Vec2 screen);

// The centre of `object` on a screen of `screen` pixels: of its rectangle when it is UI on a
// canvas, else of its position seen through the main camera. Nothing when it lies behind the
// camera, off screen, or there is no camera for a 3D object.
std::optional<Vec2> ScreenPointOf(const SceneObject& object, Vec2 screen);

} // namespace platform
