// The swipe hint of a feature explored by dragging: a copy of the scene's hint template placed on
// the feature holder's "Image" child, shown when the feature opens.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ElementManagerAR : public platform::Component {
public:
    // Editor-set: the template; replaced by its copy when the component starts.
    platform::Ref<platform::SceneObject> arrowAnimation;

    // Copies the template under the direct child "Image" (keeping the template's local
    // placement), keeps the copy and hides it.
    void OnStarted() override;
    void StartArrowAnimation();
    void StopArrowAnimation();
};
