// Draws into memory with SDL's software renderer: no display or video driver needed. Used by
// headless runs, screenshots and pixel tests; input comes only from the script.
#pragma once

#include "platform/backend/SdlRenderer.h"
#include "platform/compose/Backend.h"

#include <memory>

struct SDL_Surface;

namespace platform {

class OffscreenBackend final : public Backend {
public:
    static constexpr int maxSide = 16384;

    // Throws std::runtime_error for a size outside 1..maxSide or when SDL cannot draw.
    explicit OffscreenBackend(ScreenSize size,
                              const std::filesystem::path& fontPath = DefaultFontPath());
    ~OffscreenBackend() override;
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    Renderer& GetRenderer() override { return *drawing; }
    SdlRenderer& Drawing() { return *drawing; }
    ScreenSize Screen() const override { return size; }

    // Draws at a new size from now on (acting as another screen) and reports the change as input
    // of the next frame. The Renderer stays the same object; textures are sent again on their
    // next use. A size it cannot draw at throws and changes nothing.
    void Resize(ScreenSize newSize);

private:
    ScreenSize size;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* native = nullptr;
    std::unique_ptr<SdlRenderer> drawing;
};

} // namespace platform
