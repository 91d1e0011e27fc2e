// fajovia-scene-sheet OUT.png [TARGET@SECONDS ...]
// Renders AR scenes as a phone held over the note would show them: each scene built on its
// target over the note's picture, run from the moment it is shown for SECONDS, and seen from a
// tilted viewpoint; the views go side by side into one picture, captioned. Without pairs it shows
// all twelve scenes, each at a moment chosen to show what it is about. Resources are the build's
// own unless --resources DIR says otherwise; --size WxH sets each view's size (480x360) for
// close-ups.

#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/EngineHooks.h"
#include "platform/compose/RenderScene.h"
#include "platform/core/Engine.h"
#include "platform/core/ManualClock.h"
#include "platform/core/Services.h"
#include "platform/io/Paths.h"
#include "platform/math/Quat.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/media/ResourceTextures.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "scenes/ar/ArtScenes.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Texture;
using platform::Vec3;

// The size of one view in pixels.
struct TileSize {
    int width = 480;
    int height = 360;
};
// Scenes advance by this fixed step, so a moment is reached by counting frames, however long each
// takes to draw.
constexpr float frameTime = 1.0f / 60.0f;

struct Moment {
    // Serves three uses: the name of the target object, the note's picture under
    // "Textures/Bills/", and the key for FindArtScene.
    std::string target;
    float seconds;
};

// Used when the command line names no pairs; the twelve entries fill three rows of four.
const std::vector<Moment> chosenMoments = {
    {"500G_Anverso", 9.0f},  {"500G_Reverso", 6.0f},  {"200G_Anverso", 4.5f},
    {"200G_Reverso", 10.0f}, {"20G_Anverso", 8.0f},   {"20G_Reverso", 6.0f},
    {"50G_Anverso", 15.0f},  {"50G_Reverso", 6.0f},   {"100G_Anverso", 11.0f},
    {"100G_Reverso", 18.0f}, {"1000G_Anverso", 4.0f}, {"1000G_Reverso", 6.0f},
};

// One scene over its note at a moment, drawn as a tile.
Texture RenderMoment(const Moment& moment, TileSize size) {
    const int tileWidth = size.width;
    const int tileHeight = size.height;
    platform::EngineOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    options.fixedFrameTime = frameTime;
    platform::Engine engine(options);
    platform::OffscreenBackend backend({tileWidth, tileHeight});
    platform::NoteSurfaceSize(tileWidth, tileHeight);
    // std::to_string writes six decimals, and four characters are kept: 9 seconds shows as "9.00",
    // 10 seconds as "10.0".
    const std::string caption =
        moment.target + "  " + std::to_string(moment.seconds).substr(0, 4) + " s";
    // The caption is drawn after the scene, so it lies on top. The hook keeps its own copies of
    // the caption and the width.
    platform::AttachBackend(engine, backend, [caption, tileWidth](platform::Renderer& renderer) {
        platform::RenderScene(renderer);
        platform::TextStyle style;
        style.fontSize = 16;
        style.bold = true;
        style.color = platform::Color::White();
        renderer.DrawText(caption, style, platform::Rect{8, 6, tileWidth - 16.0f, 24});
    });
    // The audio output takes its time from this engine by reference, so it must not be used once
    // the engine is gone; Services::Clear drops the registration before this function returns.
    platform::Services::Set<platform::AudioOutput>(std::make_shared<platform::RecordingAudioOutput>(
        [&engine] { return engine.TimePrecise(); }));

    platform::SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(platform::SceneCamera::mainCameraTag);
    cameraObject.SetLocalPosition({0.0f, 0.72f, -0.92f});
    cameraObject.SetLocalEuler({33.0f, 0.0f, 0.0f});
    platform::SceneCamera& camera = cameraObject.Attach<platform::SceneCamera>();
    camera.fieldOfView = 44.0f;
    camera.nearClipPlane = 0.05f;
    camera.backgroundColor = platform::Color::FromBytes(78, 70, 62);

    platform::SceneObject& target = engine.CreateObject(moment.target);
    const auto note = platform::LoadResourceTexture("Textures/Bills/" + moment.target);
    // The note is one unit wide and keeps its picture's proportions: 1000 by 430 pixels gives a
    // depth of 0.43, which is also the value used when the picture is missing. The cast comes
    // before the division, which would otherwise drop the fraction.
    platform::SceneObject& plane = engine.CreateObject("Billete", &target);
    const float depth =
        note && note->width > 0 ? static_cast<float>(note->height) / note->width : 0.43f;
    plane.SetLocalScale({1.0f, depth, 1.0f});
    // Turns the upright quad to lie flat under the camera, so its scaled height becomes the note's
    // depth.
    plane.SetLocalRotation(platform::Quat::FromEuler(90.0f, 0.0f, 0.0f));
    auto material = std::make_shared<platform::Material>("Billete");
    // A lower queue number draws earlier, so the note is painted before ordinary scene geometry.
    material->renderQueue = platform::renderQueueGeometry - 100;
    material->SetMainTexture(note);
    plane.Attach<platform::QuadRenderer>().SetMainMaterial(material);

    platform::SceneObject& slot = engine.CreateObject("Escena", &target);
    // The scene is built while its slot is inactive and one frame runs before it is switched on,
    // so the moment's seconds count from when the scene is shown and not from when it is built.
    slot.SetActive(false);
    if (ArtSceneFunction build = FindArtScene(moment.target)) {
        build(slot);
    } else {
        // An unknown target is only reported; its tile still shows the note and the caption, and
        // the other tiles follow.
        std::cerr << "fajovia-scene-sheet: no scene for " << moment.target << "\n";
    }
    engine.RunFrame();
    slot.SetActive(true);
    // Adding a half rounds to the nearest frame, so a float quotient just under a whole number
    // does not lose one: 4.5 seconds gives 270 frames.
    const int frames = static_cast<int>(moment.seconds / frameTime + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame();
    }
    // The pixels are read while the backend is still attached and hold the last frame run.
    Texture tile = backend.GetRenderer().ReadPixels();
    platform::DetachBackend(engine, backend);
    platform::Services::Clear();
    return tile;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path resources = FAJOVIA_SHEET_RESOURCES;
    TileSize size;
    // Options count only before the output name and are taken off the front in pairs; the size
    // test ensures that args[1] exists.
    while (args.size() >= 2 && (args[0] == "--resources" || args[0] == "--size")) {
        if (args[0] == "--resources") {
            resources = args[1];
        } else if (std::sscanf(args[1].c_str(), "%dx%d", &size.width, &size.height) != 2 ||
                   size.width < 64 || size.height < 48 || size.width > 4096 || size.height > 4096) {
            std::cerr << "fajovia-scene-sheet: " << args[1] << " is not a size like 960x720\n";
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << "usage: fajovia-scene-sheet [--resources DIR] [--size WxH] OUT.png "
                     "[TARGET@SECONDS ...]\n";
        return 2;
    }
    // Must come before the first RenderMoment, which loads the note pictures from the resources.
    platform::SetResourcesDirectory(resources);
    const std::filesystem::path out = args[0];
    std::vector<Moment> moments;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto at = args[i].find('@');
        if (at == std::string::npos) {
            std::cerr << "fajovia-scene-sheet: " << args[i] << " is not TARGET@SECONDS\n";
            return 2;
        }
        moments.push_back({args[i].substr(0, at), std::strtof(args[i].c_str() + at + 1, nullptr)});
    }
    if (moments.empty()) {
        moments = chosenMoments;
    }
    // The list cannot be empty here, so there is at least one column to divide by. The rows are
    // rounded up: five moments give four columns and (5 + 3) / 4 = 2 rows.
    const int columns = moments.size() >= 4 ? 4 : static_cast<int>(moments.size());
    const int rows = static_cast<int>((moments.size() + columns - 1) / columns);
    Texture sheet;
    sheet.width = columns * size.width;
    sheet.height = rows * size.height;
    // Cells left over in the last row keep this fill.
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 40);
    for (std::size_t m = 0; m < moments.size(); ++m) {
        const Texture tile = RenderMoment(moments[m], size);
        // Tiles run left to right, then down: at the default size, index 5 of a four-column sheet
        // starts at x 480, y 360.
        const int ox = static_cast<int>(m % columns) * size.width;
        const int oy = static_cast<int>(m / columns) * size.height;
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                for (int c = 0; c < 4; ++c) {
                    // Four bytes per pixel, rows stored one after another. The row offset is
                    // computed as std::size_t because a long list of large views could exceed an
                    // int.
                    sheet
                        .pixels[(static_cast<std::size_t>(oy + y) * sheet.width + ox + x) * 4 + c] =
                        tile.pixels[(static_cast<std::size_t>(y) * tile.width + x) * 4 + c];
                }
            }
        }
    }
    platform::WritePng(out, sheet);
    std::cout << "scene sheet: " << std::filesystem::absolute(out).string() << "\n";
    return 0;
}
