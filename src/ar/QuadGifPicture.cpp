/*
 * Puts the texture a GIF player is showing onto the quad of the same object, swapping it only when
 * it differs.
 */
#include "ar/QuadGifPicture.h"

#include "platform/core/SceneObject.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/ui/GifPlayer.h"
#include "platform/ui/RawImage.h"

void QuadGifPicture::OnLateFrame() {
    const auto* player = Object().FindComponent<platform::GifPlayer>();
    auto* quad = Object().FindComponent<platform::QuadRenderer>();
    const platform::RawImage* shown = player != nullptr ? player->Picture() : nullptr;
    // The quad keeps the texture it has while the player has no picture or the picture no texture.
    if (quad == nullptr || shown == nullptr || !shown->texture) {
        return;
    }
    platform::Material& material = quad->OwnMaterial();
    if (material.MainTexture() != shown->texture) {
        material.SetMainTexture(shown->texture);
    }
}
