/*
 * Writes the parent object's rotation frame by frame and has the GIF player on its own object load
 * and play. Creation finds both and fixes the Y turn, enabling loads the GIF, and Select decides
 * whether OnFrame advances the rocking angle. The angle and its direction are kept between
 * selections.
 */
#include "ar/ARGifAnimation.h"

#include "platform/core/Time.h"
#include "platform/ui/GifPlayer.h"

#include <cmath>

void ARGifAnimation::OnCreated() {
    player = Object().FindComponent<platform::GifPlayer>();
    if (player) {
        // Set at creation, because OnEnabled goes on to initialize the player and needs these in
        // place.
        player->autoplay = true;
        player->baseLocation = platform::GifBaseLocation::ContentDirectory;
    }
    parent = Object().Parent();
    rotationYParent = isVertical ? 90 : 180;
}

void ARGifAnimation::OnEnabled() {
    if (player) {
        player->Initialize();
    }
}

void ARGifAnimation::OnDisabled() {
    isSelected = false;
}

void ARGifAnimation::OnFrame() {
    platform::SceneObject* turned = parent.Get();
    if (turned == nullptr) {
        return;
    }
    const float yaw = static_cast<float>(rotationYParent);
    if (!isRotate) {
        turned->SetLocalEuler({0.0f, yaw, 0.0f});
        return;
    }
    // Nothing to write here: Select(false) has already set the parent upright.
    if (!isSelected) {
        return;
    }
    // At 30 degrees a second whatever the frame rate, a swing from -45 to 45 takes about 3
    // seconds.
    const float step = platform::FrameTime() * rotSpeed;
    currentXrotation += positiveAxisMove ? step : -step;
    if (std::fabs(currentXrotation) >= maxAngle) {
        // An overshoot such as 46.2 is pulled back to just under the limit, so the test above
        // cannot hold again at once, even in a frame of zero length, and flip the direction a
        // second time.
        currentXrotation = positiveAxisMove ? 44.99f : -44.99f;
        positiveAxisMove = !positiveAxisMove;
    }
    turned->SetLocalEuler({currentXrotation, yaw, 0.0f});
}

void ARGifAnimation::Select(bool selected) {
    isSelected = selected;
    if (selected) {
        if (player) {
            player->Play();
        }
    } else if (platform::SceneObject* turned = parent.Get()) {
        turned->SetLocalEuler({0.0f, static_cast<float>(rotationYParent), 0.0f});
    }
}

void ARGifAnimation::ResetGifInitialization() {
    if (player) {
        player->Initialize();
    }
}
