/*
 * Paints one frame back to front, each layer over the last, and offers a second path that notes
 * the same surface size but calls none of the draw functions.
 */
#include "platform/compose/RenderScene.h"

#include "platform/render/Renderer.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/scene3d/WorldDrawing.h"
#include "platform/ui/CanvasDrawing.h"
#include "platform/ui/ImmediateGui.h"

namespace platform {

void RenderScene(Renderer& renderer) {
    NoteSurfaceSize(renderer.Width(), renderer.Height());
    // Without a main camera, or with one that does not paint its background, no quad is drawn and
    // the world goes straight onto what the frame already holds.
    if (const SceneCamera* camera = SceneCamera::Main(); camera && camera->paintsBackground) {
        const float width = static_cast<float>(renderer.Width());
        const float height = static_cast<float>(renderer.Height());
        renderer.DrawQuad(nullptr,
                          {Vec2{0, 0}, Vec2{width, 0}, Vec2{width, height}, Vec2{0, height}},
                          UvRect{}, camera->backgroundColor.WithAlpha(1.0f));
    }
    DrawWorld(renderer);
    DrawCanvases(renderer);
    DrawImmediateGui(renderer);
}

void LayOutScene(Renderer& renderer) {
    NoteSurfaceSize(renderer.Width(), renderer.Height());
    LayOutCanvases();
}

} // namespace platform
