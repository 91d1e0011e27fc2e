/*
 * Joins engine, backend and pacer into one loop. Construction attaches the backend and destruction
 * detaches it; in between, Step runs one engine frame, whose hooks do the input and drawing, and
 * then waits.
 */
#include "platform/compose/FrameLoop.h"

#include "platform/compose/RenderScene.h"
#include "platform/reader/FocusFrame.h"
#include "platform/reader/ReaderGestures.h"

namespace platform {

void DrawAppScreen(Renderer& renderer) {
    RenderScene(renderer);
    DrawFocusFrame(renderer);
}

FrameLoop::FrameLoop(Engine& engine, Backend& backend, FramePacer pacer, FrameHooks hooks,
                     DrawScene draw, DrawScene undrawn)
    : engine(engine), backend(backend), pacer(pacer) {
    // Must precede SetInputHook below, because attaching sets an input hook of its own that would
    // replace this one.
    AttachBackend(engine, backend, std::move(draw), Color::Black(), std::move(undrawn));
    // Takes over the input step AttachBackend set, to put the services and the reader around it.
    engine.SetInputHook([&engine, &backend, hooks = std::move(hooks)] {
        if (hooks.poll) {
            hooks.poll();
        }
        backend.InputStep(engine.FrameTime(), engine.RealTimePrecise());
        if (hooks.afterInput) {
            hooks.afterInput(backend.GetInput());
        }
        ApplyReaderGestures(backend.Collector().Frame());
    });
}

FrameLoop::~FrameLoop() {
    DetachBackend(engine, backend);
}

void FrameLoop::Step() {
    engine.RunFrame();
    pacer.WaitForNextFrame();
}

bool FrameLoop::RunUntil(const std::function<bool()>& done) {
    // `done` is asked before the quit request, so when both hold the result is true; if `done`
    // holds at the start, no frame runs.
    while (!done()) {
        if (backend.QuitRequested()) {
            return false;
        }
        Step();
    }
    return true;
}

} // namespace platform
