// Keeps each texture's copy on one SDL renderer in the texture's graphics slot: sent on first
// use, sent again when its version changes, freed with the texture, and never touched once the
// renderer is gone (SDL frees a renderer's textures with it).
#pragma once

#include "platform/media/Texture.h"

#include <SDL_render.h>
#include <memory>

namespace platform {

class GpuTextureCache {
public:
    explicit GpuTextureCache(SDL_Renderer* renderer);
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // The renderer's copy of `texture`, up to date; nullptr when it cannot be shown (no pixels,
    // a size the renderer refuses), which is logged once per version of the texture.
    SDL_Texture* Get(Texture& texture);

private:
    SDL_Renderer* renderer;
    // Expires with this cache; copies check it before freeing anything.
    std::shared_ptr<int> life;
};

} // namespace platform
