/*
 * Gives a quad its main texture on the first enabling, either from the built-in resources or
 * through the data manager.
 */
#include "ar/QuadPictureLoader.h"

#include "catalogue/DataManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/media/ResourceTextures.h"
#include "platform/scene3d/QuadRenderer.h"

void QuadPictureLoader::OnEnabled() {
    if (loaded) {
        return;
    }
    // Set before the quad is looked up and the picture read, so a missing quad or picture is not
    // tried again at a later enabling.
    loaded = true;
    auto* quad = Object().FindComponent<platform::QuadRenderer>();
    if (quad == nullptr) {
        return;
    }
    std::shared_ptr<platform::Texture> texture;
    if (source == Source::BuiltInResource) {
        texture = platform::LoadResourceTexture(pictureName);
    } else {
        texture = DataManager::instance().LoadTexture(pictureName, true, isLocal);
    }
    if (!texture) {
        platform::LogError("missing picture: " + pictureName);
        return;
    }
    quad->OwnMaterial().SetMainTexture(std::move(texture));
}
