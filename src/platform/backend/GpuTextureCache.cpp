#include "platform/backend/GpuTextureCache.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {
namespace {

// One renderer's copy of a texture.
struct GpuCopy {
    std::weak_ptr<int> owner;
    const int* ownerKey = nullptr;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    bool failed = false;

    GpuCopy() = default;
    GpuCopy(const GpuCopy&) = delete;
    GpuCopy& operator=(const GpuCopy&) = delete;
    ~GpuCopy() { Release(); }

    void Release() {
        if (texture != nullptr && !owner.expired()) {
            SDL_DestroyTexture(texture);
        }
        texture = nullptr;
    }
};

// What a texture's graphics slot holds: one copy per renderer that drew it.
struct GpuSlot {
    std::vector<std::unique_ptr<GpuCopy>> copies;
};

std::string Describe(const Texture& texture) {
    return "texture \"" + texture.name + "\" (" + std::to_string(texture.width) + "x" +
           std::to_string(texture.height) + ")";
}

} // namespace

GpuTextureCache::GpuTextureCache(SDL_Renderer* renderer)
    : renderer(renderer), life(std::make_shared<int>(0)) {}

SDL_Texture* GpuTextureCache::Get(Texture& texture) {
    if (!texture.gpu) {
        texture.gpu = std::make_shared<GpuSlot>();
    }
    auto& slot = *static_cast<GpuSlot*>(texture.gpu.get());
    std::erase_if(slot.copies, [](const auto& copy) { return copy->owner.expired(); });
    auto found = std::find_if(slot.copies.begin(), slot.copies.end(),
                              [this](const auto& copy) { return copy->ownerKey == life.get(); });
    GpuCopy* copy = nullptr;
    if (found == slot.copies.end()) {
        slot.copies.push_back(std::make_unique<GpuCopy>());
        copy = slot.copies.back().get();
        copy->owner = life;
        copy->ownerKey = life.get();
        copy->version = texture.version + 1; // anything but the current version: send it
    } else {
        copy = found->get();
    }
    if (copy->version == texture.version) {
        return copy->failed ? nullptr : copy->texture;
    }
    copy->version = texture.version;
    copy->failed = true;

    std::size_t needed = static_cast<std::size_t>(std::max(texture.width, 0)) *
                         static_cast<std::size_t>(std::max(texture.height, 0)) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < needed) {
        LogError(Describe(texture) + " has no pixels to draw");
        copy->Release();
        return nullptr;
    }
    if (copy->texture == nullptr || copy->width != texture.width ||
        copy->height != texture.height) {
        copy->Release();
        copy->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
        if (copy->texture == nullptr) {
            LogError("cannot make " + Describe(texture) + " drawable: " + SDL_GetError());
            return nullptr;
        }
        copy->width = texture.width;
        copy->height = texture.height;
        SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy->texture, SDL_ScaleModeLinear);
    }
    if (SDL_UpdateTexture(copy->texture, nullptr, texture.pixels.data(), texture.width * 4) != 0) {
        LogError("cannot send " + Describe(texture) + " to the renderer: " + SDL_GetError());
        copy->Release();
        return nullptr;
    }
    copy->failed = false;
    return copy->texture;
}

} // namespace platform
