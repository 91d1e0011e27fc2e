/*
 * Starts its object's GIF on each enabling by calling Initialize with autoplay on; a missing
 * player is tolerated throughout.
 */
#include "viewer/GifAnimation.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/GifPlayer.h"

void GifAnimation::OnCreated() {
    player = Object().FindComponent<platform::GifPlayer>();
    if (player) {
        player->autoplay = true;
        player->onReady.Add(*this, [] {});
        player->onLoadError.Add(*this, [] {});
    }
}

void GifAnimation::OnEnabled() {
    if (player) {
        player->Initialize();
    }
}

void GifAnimation::OnDisabled() {
    isSelected = false;
}

// Deselecting clears the flag but leaves the GIF playing.
void GifAnimation::Select(bool selected) {
    isSelected = selected;
    if (selected && player) {
        player->Play();
    }
}

void GifAnimation::ResetGifInitialization() {
    if (player) {
        player->Initialize();
    }
}
