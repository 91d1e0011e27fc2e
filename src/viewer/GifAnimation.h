// A small stand-alone wrapper around a GIF player on the same object: plays it whenever the
// object shows, and offers selection and restart controls for the scene's wiring.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GifPlayer;
}

class GifAnimation : public platform::Component {
public:
    platform::Ref<platform::GifPlayer> player;
    bool isSelected = false;

    // Takes the player of its object, with autoplay and empty ready and error handlers.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Select(bool selected);
    void ResetGifInitialization();
};
