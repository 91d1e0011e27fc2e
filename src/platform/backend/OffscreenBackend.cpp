/*
 * Draws into a surface in memory through SDL's software renderer. MakeTarget builds the surface
 * and renderer as a pair, which the backend owns and Free destroys. The SdlRenderer in drawing
 * only borrows both, so it is destroyed or pointed at a new pair before the old one is freed.
 */
#include "platform/backend/OffscreenBackend.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// A surface of `size` and a software renderer drawing into it; throws when SDL cannot.
Target MakeTarget(ScreenSize size) {
    if (size.width < 1 || size.height < 1 || size.width > OffscreenBackend::maxSide ||
        size.height > OffscreenBackend::maxSide) {
        throw std::runtime_error("cannot draw offscreen at " + std::to_string(size.width) + "x" +
                                 std::to_string(size.height) + " pixels");
    }
    Target target;
    target.surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, opaquePixelFormat);
    if (target.surface == nullptr) {
        throw std::runtime_error(std::string("cannot make the offscreen surface: ") +
                                 SDL_GetError());
    }
    target.renderer = SDL_CreateSoftwareRenderer(target.surface);
    if (target.renderer == nullptr) {
        // Copied before the surface is freed, as later SDL calls may replace the error text.
        std::string error = SDL_GetError();
        SDL_FreeSurface(target.surface);
        throw std::runtime_error("cannot draw offscreen: " + error);
    }
    return target;
}

void Free(SDL_Surface* surface, SDL_Renderer* renderer) {
    if (renderer != nullptr) {
        // The renderer goes first because it draws into the surface.
        SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

} // namespace

OffscreenBackend::OffscreenBackend(ScreenSize size, const std::filesystem::path& fontPath)
    : size(size) {
    Target target = MakeTarget(size);
    surface = target.surface;
    native = target.renderer;
    drawing = std::make_unique<SdlRenderer>(native, fontPath);
    drawing->DrawOwnTrianglesInto(surface);
}

OffscreenBackend::~OffscreenBackend() {
    // The Renderer first: its texture copies must know the SDL renderer is going.
    drawing.reset();
    Free(surface, native);
}

void OffscreenBackend::Resize(ScreenSize newSize) {
    // Made before anything changes: if this throws, the old target and size stay in use.
    Target target = MakeTarget(newSize);
    drawing->DrawOwnTrianglesInto(nullptr);
    // Both targets exist at this point, so drawing can move over before Free destroys the old
    // renderer.
    drawing->Retarget(target.renderer);
    Free(surface, native);
    surface = target.surface;
    native = target.renderer;
    size = newSize;
    drawing->DrawOwnTrianglesInto(surface);
    collector.ScreenResized(size);
}

} // namespace platform
