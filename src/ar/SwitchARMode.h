// The AR screen's mode button: switches every banknote side between art mode (the animated scene
// over the note) and security mode (the touchable features), and tells each target's mode
// handler the new mode.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Button;
}

class SwitchARMode : public platform::Component {
public:
    // Editor-set: the button's picture in security mode (offers art) and in art mode (offers
    // security), and the header's hide button, offered in art mode only.
    platform::Sprite brushSprite;
    platform::Sprite padlockSprite;
    platform::Ref<platform::Button> hideBar;
    // Told the new isArt after every switch.
    platform::CallbackList<bool> hasSwitched;
    bool isArt = true;

    // The button's click.
    void SwitchMode();
    bool IsArt() const { return isArt; }
};
