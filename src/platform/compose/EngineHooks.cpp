#include "platform/compose/EngineHooks.h"

#include "platform/core/Services.h"

namespace platform {

void AttachBackend(Engine& engine, Backend& backend, DrawScene draw, Color clear) {
    Services::Set<Input>(backend.Collector().SharedFrame());
    // The backend owns its renderer; the service only points at it.
    Services::Set<Renderer>(
        std::shared_ptr<Renderer>(std::shared_ptr<void>(), &backend.GetRenderer()));
    engine.SetInputHook(
        [&engine, &backend] { backend.InputStep(engine.FrameTime(), engine.RealTimePrecise()); });
    engine.SetRenderHook([&backend, draw = std::move(draw), clear] {
        Renderer& renderer = backend.GetRenderer();
        renderer.BeginFrame(clear);
        if (draw) {
            draw(renderer);
        }
        renderer.EndFrame();
    });
}

void DetachBackend(Engine& engine, Backend& backend) {
    engine.SetInputHook({});
    engine.SetRenderHook({});
    if (Services::TryGet<Input>() == &backend.Collector().Frame()) {
        Services::Set<Input>(nullptr);
    }
    if (Services::TryGet<Renderer>() == &backend.GetRenderer()) {
        Services::Set<Renderer>(nullptr);
    }
}

} // namespace platform
