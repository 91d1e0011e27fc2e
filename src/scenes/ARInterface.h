// The AR screen's interface over the camera picture: the header bar (back, mode, torch and
// ultraviolet buttons) with its background strip and its show and hide buttons, the text bar
// with the warning icon, the focus square, and the two element panels.
#pragma once

namespace platform {
class Button;
class RawImage;
class Scene;
class SceneObject;
class Text;
} // namespace platform
class ElementInfoAR;
class SwitchARMode;
class TurnOnOffLight;
class UVLightBehaviour;

struct ARInterface {
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* header = nullptr;
    platform::SceneObject* headerBackground = nullptr;
    platform::SceneObject* showBar = nullptr;
    platform::SceneObject* hideBar = nullptr;
    platform::Text* textAR = nullptr;
    platform::RawImage* iconWarning = nullptr;
    platform::SceneObject* focusSquare = nullptr;
    SwitchARMode* mode = nullptr;
    TurnOnOffLight* torch = nullptr;
    UVLightBehaviour* ultraviolet = nullptr;
    ElementInfoAR* elementInfo = nullptr;
};

// Laid out as the screen opens: searching (the focus square and the placement prompt, without
// bar or icon), the header shown (it slides out of view once the screen starts), art mode, the
// torch off, the ultraviolet button withdrawn and both panels off screen.
ARInterface BuildARInterface(platform::Scene& scene);
