/*
 * Flips the mode on each click and updates the button's picture and the hide button before telling
 * the listeners, who therefore already read the new value from IsArt().
 */
#include "ar/SwitchARMode.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void SwitchARMode::SwitchMode() {
    isArt = !isArt;
    if (auto* picture = Object().FindComponent<platform::Image>()) {
        picture->sprite = isArt ? padlockSprite : brushSprite;
    }
    if (platform::Button* button = hideBar.Get()) {
        button->Object().SetActive(isArt);
    }
    hasSwitched.Invoke(isArt);
}
