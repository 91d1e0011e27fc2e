// A target's mode handler: shows the target's animated scene in art mode and its touchable
// features in security mode, offering the ultraviolet button on a tracked back in security mode.
// Told by the mode button on every switch; enabled when its target is found (applying the mode
// then) and disabled when it is lost.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ElementInfoAR;
class ImageTargetController;
class SwitchARMode;
class UVLightBehaviourHandler;

// The type of the banknote plane's texture scroll (an animation of the AR scenes), enabled in art
// mode only; found by name, since the scenes' behaviours build on this screen.
inline constexpr std::string_view banknoteScrollType = "TextureOffset";

class SwitchARModeHandler : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> element;
    platform::Ref<platform::SceneObject> art;
    platform::Ref<platform::SceneObject> banknote;
    platform::Ref<SwitchARMode> switchARMode;
    // Found on the same object.
    platform::Ref<UVLightBehaviourHandler> uvLightBehaviourHandler;
    platform::Ref<ImageTargetController> imageTargetBehaviour;
    // Taken from imageTargetBehaviour when the component starts.
    platform::Ref<ElementInfoAR> elementInfoAR;

    // Finds its neighbours and listens to the mode button.
    void OnStarted() override;
    // Applies the current mode to this target.
    void OnEnabled() override;

    // The mode button's notification.
    void HasSwitchedMode(bool isArt);
};
