/*
 * Adds up a scroll distance from the frame time and writes it to the material of a renderer looked
 * up at start.
 */
#include "ar_scenes/TextureOffset.h"

#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void TextureOffset::OnStarted() {
    rend = Object().FindComponent<platform::SurfaceRenderer>();
}

void TextureOffset::OnFrame() {
    offset += platform::FrameTime() * scrollSpeed;
    platform::Require(rend.Get(), "TextureOffset: no renderer on " + Object().Name())
        .OwnMaterial()
        .SetMainTextureOffset({offset, 0.0f});
}

void TextureOffset::OnDisabled() {
    // Disabling tolerates a missing renderer, while OnFrame requires one.
    if (platform::SurfaceRenderer* renderer = rend.Get()) {
        renderer->OwnMaterial().SetMainTextureOffset({0.0f, 0.0f});
    }
}
