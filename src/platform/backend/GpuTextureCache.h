// Keeps each texture's copy on one SDL renderer in the texture's graphics slot: sent on first
// use, sent again when its version changes, freed with the texture, and never touched once the
// renderer is gone (SDL frees a renderer's textures with it). Copies are in the renderer's fast
// formats (XRGB8888 when opaque, else ARGB8888), know whether the picture has any see-through
// pixel, and on a software renderer keep the picture stretched and tinted the ways it was last
// drawn.
#pragma once

#include "platform/backend/SoftwareTriangles.h"
#include "platform/media/Texture.h"

#include <SDL_render.h>
#include <memory>
#include <optional>

namespace platform {

// Pixels of copies, prepared copies included, are in this format; those of opaque pictures in
// the format without alpha, the offscreen screen's, which SDL copies and maps onto triangles
// without converting.
inline constexpr Uint32 gpuPixelFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr Uint32 opaquePixelFormat = SDL_PIXELFORMAT_RGB888;

class GpuTextureCache {
public:
    // A picture on the renderer: the SDL texture, whether every pixel of it is opaque (so that
    // drawing it unblended shows the same), and the alpha to draw it with (below 255 only for a
    // prepared copy of an opaque picture seen through, kept without an alpha channel so that
    // SDL blends it by one alpha for all pixels, its faster blend).
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        Uint8 alpha = 255;
        explicit operator bool() const { return texture != nullptr; }
    };

    // How many prepared versions of one picture are kept; a picture drawn in more ways (while it
    // grows, shrinks or fades) replaces the one used longest ago.
    static constexpr int preparedKept = 4;

    explicit GpuTextureCache(SDL_Renderer* renderer);
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // The renderer's copy of `texture`, up to date; none when it cannot be shown (no pixels, a
    // size the renderer refuses), which is logged once per version of the texture.
    Copy Get(Texture& texture);

    // The part `source` (texture pixels, inside the texture) of `texture` as one copy of the
    // software renderer shows it, ready to draw without stretching or tinting: stretched by
    // linear filtering to `width` x `height`, then each channel multiplied by `tint`'s (x * t /
    // 255, as SDL tints). Made once and kept while the texture's version stays, so that a
    // picture drawn the same way frame after frame costs a plain copy. Only on a software
    // renderer; none when it cannot be made (the caller then lets SDL stretch and tint).
    Copy GetPrepared(Texture& texture, const SDL_Rect& source, int width, int height,
                     SDL_Color tint);

    // The picture as ARGB8888 texels for our own rasteriser, halved `level` times (see
    // ShrinkLevel), made when first asked for and kept while the texture's version stays. None
    // when it cannot be shown (as for Get) or for a negative level.
    std::optional<TexelGrid> Texels(Texture& texture, int level);

private:
    SDL_Renderer* renderer;
    bool software = false;
    // Expires with this cache; copies check it before freeing anything.
    std::shared_ptr<int> life;
};

} // namespace platform
