// A test scene that is really drawn: the test app's engine with an offscreen backend of a chosen
// size attached (scene drawing, scripted input). No device service is set, so layout and input
// take the screen size from the surface, noted here before the first frame.
#pragma once

#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/EngineHooks.h"
#include "platform/compose/RenderScene.h"
#include "platform/core/Services.h"
#include "platform/render/ScreenArea.h"
#include "support/TestApp.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace uitest {

using Rgba = std::array<int, 4>;

// The font the build lays out with the resources.
inline std::filesystem::path TestFontPath() {
    return FAJOVIA_TEST_RESOURCES_DIR "/Fonts/DejaVuSans.ttf";
}

class OffscreenRig {
public:
    OffscreenRig(int width, int height)
        : backend(platform::ScreenSize{width, height}, TestFontPath()) {
        platform::NoteSurfaceSize(width, height);
        platform::AttachBackend(app.Engine(), backend, platform::RenderScene);
    }
    ~OffscreenRig() { platform::DetachBackend(app.Engine(), backend); }
    OffscreenRig(const OffscreenRig&) = delete;
    OffscreenRig& operator=(const OffscreenRig&) = delete;

    platform::SceneObject& Create(std::string name, platform::SceneObject* parent = nullptr) {
        return app.Engine().CreateObject(std::move(name), parent);
    }

    // Runs one frame and returns what it drew.
    platform::Texture Shot() {
        app.RunFrames(1);
        return backend.GetRenderer().ReadPixels();
    }

    static Rgba PixelAt(const platform::Texture& picture, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2],
                picture.pixels[at + 3]};
    }

    testsupport::TestApp app;
    platform::OffscreenBackend backend;
};

// A texture of one colour.
inline std::shared_ptr<platform::Texture> SolidTexture(int width, int height, Rgba colour,
                                                       std::string name = "solid") {
    auto texture = std::make_shared<platform::Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < texture->pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 4; ++c) {
            texture->pixels[i + c] = static_cast<std::uint8_t>(colour[c]);
        }
    }
    return texture;
}

} // namespace uitest
