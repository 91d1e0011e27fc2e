/*
 * Hands out the stored sprite or, when a resource name is set, a whole-texture sprite that is
 * requested on each Get() and not kept here.
 */
#include "platform/ui/SpriteSource.h"

#include "platform/core/Log.h"
#include "platform/media/ResourceTextures.h"

namespace platform {

SpriteSource SpriteSource::FromResource(std::string resourceName) {
    SpriteSource source;
    source.resource = std::move(resourceName);
    return source;
}

Sprite SpriteSource::Get() const {
    if (resource.empty()) {
        return sprite;
    }
    std::shared_ptr<Texture> texture = LoadResourceTexture(resource);
    if (!texture) {
        // The flag is mutable so that this const call can silence repeats.
        if (!reported) {
            LogError("missing picture: " + resource);
            reported = true;
        }
        return {};
    }
    return Sprite::FromTexture(std::move(texture));
}

} // namespace platform
