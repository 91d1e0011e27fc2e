/*
 * Runs the input and render halves of a frame on top of a renderer and event source that
 * subclasses supply. RenderStep either draws at once or sets `frameOwed`, and ReadFrame settles
 * that debt before it reads pixels. Several undrawn frames collapse into one draw of the scene's
 * current state.
 */
#include "platform/compose/Backend.h"

#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"

namespace platform {

std::filesystem::path DefaultFontPath() {
    return ResourcesDirectory() / "Fonts" / "DejaVuSans.ttf";
}

void Backend::InputStep(float frameTime, double realTime) {
    // Events and scripted actions must both reach the collector before BuildFrame, or they would
    // miss this frame's Input.
    PollEvents();
    script.Step(frameTime);
    collector.BuildFrame(realTime);
}

void Backend::SetScene(DrawScene drawScene, Color clearColour, DrawScene whenUndrawn) {
    draw = std::move(drawScene);
    clear = clearColour;
    undrawn = std::move(whenUndrawn);
}

void Backend::RenderStep() {
    if (drawPolicy == DrawPolicy::EveryFrame) {
        DrawFrame();
        return;
    }
    frameOwed = true;
    if (undrawn) {
        undrawn(GetRenderer());
    }
}

void Backend::DrawOwedFrame() {
    if (frameOwed) {
        DrawFrame();
    }
}

void Backend::DrawFrame() {
    // Cleared before drawing, so a scene that itself calls DrawOwedFrame does not start a second
    // frame inside this one.
    frameOwed = false;
    Renderer& renderer = GetRenderer();
    renderer.BeginFrame(clear);
    if (draw) {
        draw(renderer);
    }
    renderer.EndFrame();
}

Texture Backend::ReadFrame() {
    DrawOwedFrame();
    return GetRenderer().ReadPixels();
}

void Backend::SaveScreenshot(const std::filesystem::path& path) {
    WritePng(path, ReadFrame());
}

} // namespace platform
