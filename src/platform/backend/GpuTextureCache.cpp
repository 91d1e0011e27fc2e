#include "platform/backend/GpuTextureCache.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// The picture stretched to one size and tinted by one colour (an opaque picture's without the
// alpha, which is drawn with it).
struct PreparedCopy {
    SDL_Rect source{};
    int width = 0;
    int height = 0;
    SDL_Color tint{};
    GpuTextureCache::Copy drawn;
    std::uint64_t lastUse = 0;
};

// One renderer's copy of a texture.
struct GpuCopy {
    std::weak_ptr<int> owner;
    const int* ownerKey = nullptr;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    Uint32 format = 0;
    bool failed = false;
    bool opaque = false;
    std::vector<PreparedCopy> prepared;
    // ARGB texels for our own rasteriser: the picture itself, then its halvings, each made when
    // first drawn from (an empty level is not made yet).
    std::vector<std::vector<std::uint32_t>> levels;

    GpuCopy() = default;
    GpuCopy(const GpuCopy&) = delete;
    GpuCopy& operator=(const GpuCopy&) = delete;
    ~GpuCopy() { Release(); }

    void ReleasePrepared() {
        levels.clear();
        if (!owner.expired()) {
            for (const PreparedCopy& copy : prepared) {
                SDL_DestroyTexture(copy.drawn.texture);
            }
        }
        prepared.clear();
    }

    void Release() {
        ReleasePrepared();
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

// Counts uses of prepared copies, to know which one was used longest ago.
std::uint64_t NextUse() {
    static std::uint64_t uses = 0;
    return ++uses;
}

// Sends the RGBA pixels to `copy`, turned into the copy's format on the way.
bool Send(SDL_Texture* copy, const Texture& texture, Uint32 format, bool streaming) {
    const int pitch = texture.width * 4;
    if (streaming) {
        void* pixels = nullptr;
        int copyPitch = 0;
        if (SDL_LockTexture(copy, nullptr, &pixels, &copyPitch) != 0) {
            return false;
        }
        const int result =
            SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32,
                              texture.pixels.data(), pitch, format, pixels, copyPitch);
        SDL_UnlockTexture(copy);
        return result == 0;
    }
    std::vector<std::uint8_t> converted(texture.pixels.size());
    return SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32,
                             texture.pixels.data(), pitch, format, converted.data(), pitch) == 0 &&
           SDL_UpdateTexture(copy, nullptr, converted.data(), pitch) == 0;
}

// A locked streaming texture seen as a surface (no copy of the pixels).
struct LockedSurface {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;

    LockedSurface(SDL_Texture* texture, int width, int height) : texture(texture) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
            this->texture = nullptr;
            return;
        }
        surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, gpuPixelFormat);
    }
    ~LockedSurface() {
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (texture != nullptr) {
            SDL_UnlockTexture(texture);
        }
    }
    LockedSurface(const LockedSurface&) = delete;
    LockedSurface& operator=(const LockedSurface&) = delete;
};

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texels of `part` of `from`, row by row into `to` (of the part's size).
void CopyPart(const SDL_Surface& from, const SDL_Rect& part, SDL_Surface& to) {
    for (int y = 0; y < part.h; ++y) {
        const auto* row = static_cast<const Uint8*>(from.pixels) +
                          static_cast<std::ptrdiff_t>(part.y + y) * from.pitch + part.x * 4;
        std::memcpy(static_cast<Uint8*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch, row,
                    static_cast<std::size_t>(part.w) * 4);
    }
}

// Multiplies each channel of the ARGB8888 pixels by the tint's, rounding down as SDL does when
// it tints a copy.
void Tint(SDL_Surface& surface, SDL_Color tint) {
    std::uint32_t table[4][256];
    const Uint8 factors[4] = {tint.b, tint.g, tint.r, tint.a};
    for (int channel = 0; channel < 4; ++channel) {
        for (std::uint32_t value = 0; value < 256; ++value) {
            table[channel][value] = (value * factors[channel] / 255) << (8 * channel);
        }
    }
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(
            static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const std::uint32_t p = row[x];
            row[x] = table[0][p & 0xff] | table[1][(p >> 8) & 0xff] | table[2][(p >> 16) & 0xff] |
                     table[3][p >> 24];
        }
    }
}

// The picture's RGBA bytes as the rasteriser's ARGB8888 texels.
std::vector<std::uint32_t> TexelsOf(const Texture& texture) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(texture.width) *
                                      static_cast<std::size_t>(texture.height));
    SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32, texture.pixels.data(),
                      texture.width * 4, gpuPixelFormat, texels.data(), texture.width * 4);
    return texels;
}

GpuCopy* FindCopy(Texture& texture, const std::shared_ptr<int>& life) {
    if (!texture.gpu) {
        return nullptr;
    }
    auto& slot = *static_cast<GpuSlot*>(texture.gpu.get());
    const auto found = std::find_if(slot.copies.begin(), slot.copies.end(),
                                    [&](const auto& copy) { return copy->ownerKey == life.get(); });
    return found == slot.copies.end() ? nullptr : found->get();
}

} // namespace

GpuTextureCache::GpuTextureCache(SDL_Renderer* renderer)
    : renderer(renderer), life(std::make_shared<int>(0)) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

GpuTextureCache::Copy GpuTextureCache::Get(Texture& texture) {
    if (!texture.gpu) {
        texture.gpu = std::make_shared<GpuSlot>();
    }
    auto& slot = *static_cast<GpuSlot*>(texture.gpu.get());
    std::erase_if(slot.copies, [](const auto& copy) { return copy->owner.expired(); });
    GpuCopy* copy = FindCopy(texture, life);
    if (copy == nullptr) {
        slot.copies.push_back(std::make_unique<GpuCopy>());
        copy = slot.copies.back().get();
        copy->owner = life;
        copy->ownerKey = life.get();
        copy->version = texture.version + 1; // anything but the current version: send it
    }
    if (copy->version == texture.version) {
        return copy->failed ? Copy{} : Copy{copy->texture, copy->opaque};
    }
    copy->version = texture.version;
    copy->failed = true;
    copy->ReleasePrepared();

    std::size_t needed = static_cast<std::size_t>(std::max(texture.width, 0)) *
                         static_cast<std::size_t>(std::max(texture.height, 0)) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < needed) {
        LogError(Describe(texture) + " has no pixels to draw");
        copy->Release();
        return {};
    }
    const bool opaque = AllOpaque(texture);
    const Uint32 format = opaque ? opaquePixelFormat : gpuPixelFormat;
    if (copy->texture == nullptr || copy->width != texture.width ||
        copy->height != texture.height || copy->format != format) {
        copy->Release();
        // A software renderer's streaming texture can be read back to make scaled copies.
        copy->texture = SDL_CreateTexture(
            renderer, format, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            texture.width, texture.height);
        if (copy->texture == nullptr) {
            LogError("cannot make " + Describe(texture) + " drawable: " + SDL_GetError());
            return {};
        }
        copy->width = texture.width;
        copy->height = texture.height;
        copy->format = format;
        SDL_SetTextureBlendMode(copy->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy->texture, SDL_ScaleModeLinear);
    }
    if (!Send(copy->texture, texture, format, software)) {
        LogError("cannot send " + Describe(texture) + " to the renderer: " + SDL_GetError());
        copy->Release();
        return {};
    }
    copy->opaque = opaque;
    copy->failed = false;
    return {copy->texture, copy->opaque};
}

GpuTextureCache::Copy GpuTextureCache::GetPrepared(Texture& texture, const SDL_Rect& source,
                                                   int width, int height, SDL_Color tint) {
    if (!software || width <= 0 || height <= 0) {
        return {};
    }
    const Copy base = Get(texture);
    GpuCopy* copy = base ? FindCopy(texture, life) : nullptr;
    if (copy == nullptr || source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > copy->width || source.y + source.h > copy->height) {
        return {};
    }
    // An opaque picture stays without alpha; seen through, it keeps its tint's alpha apart, to
    // be drawn with it (so one copy serves a picture fading in or out).
    const bool alphaApart = copy->opaque && tint.a < 255;
    const SDL_Color pixelTint{tint.r, tint.g, tint.b, copy->opaque ? Uint8{255} : tint.a};
    const Copy drawn{nullptr, copy->opaque && tint.a == 255, alphaApart ? tint.a : Uint8{255}};
    for (PreparedCopy& prepared : copy->prepared) {
        if (prepared.width == width && prepared.height == height &&
            SameRect(prepared.source, source) && SameColour(prepared.tint, pixelTint)) {
            prepared.lastUse = NextUse();
            return Copy{prepared.drawn.texture, drawn.opaque, drawn.alpha};
        }
    }
    SDL_Texture* made =
        SDL_CreateTexture(renderer, copy->format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (made == nullptr) {
        return {};
    }
    bool ready = false;
    {
        // Both have the same layout; the one without alpha ignores its fourth byte.
        LockedSurface from(copy->texture, copy->width, copy->height);
        LockedSurface to(made, width, height);
        SDL_Rect part = source;
        if (from.surface != nullptr && to.surface != nullptr) {
            // The same pass SDL makes for one stretched copy, or the texels as they are.
            if (width == source.w && height == source.h) {
                CopyPart(*from.surface, source, *to.surface);
                ready = true;
            } else {
                ready = SDL_SoftStretchLinear(from.surface, &part, to.surface, nullptr) == 0;
            }
        }
        if (ready && !SameColour(pixelTint, SDL_Color{255, 255, 255, 255})) {
            Tint(*to.surface, pixelTint);
        }
    }
    if (!ready) {
        SDL_DestroyTexture(made);
        return {};
    }
    if (static_cast<int>(copy->prepared.size()) >= preparedKept) {
        const auto oldest = std::min_element(
            copy->prepared.begin(), copy->prepared.end(),
            [](const PreparedCopy& a, const PreparedCopy& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->drawn.texture);
        copy->prepared.erase(oldest);
    }
    copy->prepared.push_back(PreparedCopy{source, width, height, pixelTint,
                                          Copy{made, drawn.opaque, drawn.alpha}, NextUse()});
    return Copy{made, drawn.opaque, drawn.alpha};
}

std::optional<TexelGrid> GpuTextureCache::Texels(Texture& texture, int level) {
    if (level < 0 || !Get(texture)) {
        return std::nullopt;
    }
    GpuCopy* copy = FindCopy(texture, life);
    if (copy == nullptr) {
        return std::nullopt;
    }
    if (copy->levels.size() <= static_cast<std::size_t>(level)) {
        copy->levels.resize(static_cast<std::size_t>(level) + 1);
    }
    std::vector<std::uint32_t>& full = copy->levels[0];
    int width = texture.width;
    int height = texture.height;
    if (level == 0 && full.empty()) {
        full = TexelsOf(texture);
    }
    // Each halving from the one before; the first from the picture itself, in its own texels.
    std::vector<std::uint32_t> fromPicture;
    for (int k = 1; k <= level; ++k) {
        std::vector<std::uint32_t>& before = copy->levels[static_cast<std::size_t>(k) - 1];
        const int halfWidth = (width + 1) / 2;
        const int halfHeight = (height + 1) / 2;
        if (copy->levels[static_cast<std::size_t>(k)].empty()) {
            const std::vector<std::uint32_t>* source = &before;
            if (before.empty()) {
                fromPicture = TexelsOf(texture);
                source = &fromPicture;
            }
            copy->levels[static_cast<std::size_t>(k)] =
                HalvePicture(TexelGrid{source->data(), width, height});
            fromPicture.clear();
        }
        width = halfWidth;
        height = halfHeight;
    }
    return TexelGrid{copy->levels[static_cast<std::size_t>(level)].data(), width, height};
}

} // namespace platform
