// The program's frame loop, one for the window and for headless runs: the backend attached to
// the engine, each frame's services polled before its input, the screen reader's gestures
// applied after it, and frames paced by a FramePacer.
#pragma once

#include "platform/compose/EngineHooks.h"
#include "platform/compose/FramePacer.h"
#include "platform/compose/RenderScene.h"

#include <functional>

namespace platform {

struct FrameHooks {
    // First thing in every frame (web requests that completed, the voice's state).
    std::function<void()> poll;
    // Right after the frame's input is built (a resized window's new size).
    std::function<void(const Input&)> afterInput;
};

// The program's drawing: the scene (3D, then its canvases), then the screen reader's focus frame.
void DrawAppScreen(Renderer& renderer);

class FrameLoop {
public:
    // Attaches `backend` to `engine` until the loop goes; both must outlive it. `undrawn` runs
    // on the frames the backend does not draw (see Backend::SetScene).
    FrameLoop(Engine& engine, Backend& backend, FramePacer pacer, FrameHooks hooks = {},
              DrawScene draw = DrawAppScreen, DrawScene undrawn = LayOutScene);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs one frame, then waits for the next one's moment.
    void Step();
    // Runs frames until `done` holds (asked before each frame) or the window asks to close;
    // false when it stopped for the window.
    bool RunUntil(const std::function<bool()>& done);
    void RunUntilQuit() {
        RunUntil([] { return false; });
    }

    Engine& GetEngine() { return engine; }
    Backend& GetBackend() { return backend; }

private:
    Engine& engine;
    Backend& backend;
    FramePacer pacer;
};

} // namespace platform
