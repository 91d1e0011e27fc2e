// The animated picture of a touchable feature: a GIF player on the same object, played from
// the shipped content when the picture shows, and, while the feature is selected, its parent
// (the element object) rocking to and fro about X.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class GifPlayer;
}

class ARGifAnimation : public platform::Component {
public:
    static constexpr float rotSpeed = 30.0f;
    static constexpr float maxAngle = 45.0f;
    // Editor-set: this picture rocks when selected; it stands upright (Y turned 90, not 180).
    bool isRotate = false;
    bool isVertical = false;

    float currentXrotation = 0.0f;
    bool positiveAxisMove = true;
    bool isSelected = false;
    int rotationYParent = 180;
    platform::Ref<platform::GifPlayer> player;
    platform::Ref<platform::SceneObject> parent;

    // Takes the player (auto-play, from the shipped content) and the parent; the Y turn.
    void OnCreated() override;
    // Loads the GIF and plays it from its first frame.
    void OnEnabled() override;
    void OnDisabled() override;
    // Holds the parent's turn, rocking it while selected.
    void OnFrame() override;

    // Selected: rocks and plays; deselected: the parent back upright (the angle is kept).
    void Select(bool selected);
    // Loads the GIF again, from its first frame.
    void ResetGifInitialization();
};
