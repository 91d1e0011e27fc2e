// Tells the user on the AR screen that the camera could not be opened, instead of leaving them
// before a black picture: shows its notice while the run has no camera or it is not running.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string_view>

inline constexpr std::string_view cameraProblemText =
    "No se pudo abrir la cámara.\nComprueba que esté conectada y que ninguna otra aplicación la "
    "esté usando.";

class CameraProblemNotice : public platform::Component {
public:
    // Shown and hidden as the camera's state changes.
    platform::Ref<platform::SceneObject> notice;

    void OnFrame() override;
};
