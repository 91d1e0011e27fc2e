/*
 * Wires a backend into the engine's two hooks and publishes its input and renderer as services,
 * then undoes both. The hooks hold plain references, and the renderer's shared_ptr has no owner,
 * so dropping it deletes nothing.
 */
#include "platform/compose/EngineHooks.h"

#include "platform/core/Services.h"

namespace platform {

void AttachBackend(Engine& engine, Backend& backend, DrawScene draw, Color clear,
                   DrawScene undrawn) {
    Services::Set<Input>(backend.Collector().SharedFrame());
    // The backend owns its renderer; the service only points at it.
    Services::Set<Renderer>(
        std::shared_ptr<Renderer>(std::shared_ptr<void>(), &backend.GetRenderer()));
    engine.SetInputHook(
        [&engine, &backend] { backend.InputStep(engine.FrameTime(), engine.RealTimePrecise()); });
    backend.SetScene(std::move(draw), clear, std::move(undrawn));
    engine.SetRenderHook([&backend] { backend.RenderStep(); });
}

void DetachBackend(Engine& engine, Backend& backend) {
    engine.SetInputHook({});
    engine.SetRenderHook({});
    backend.SetScene({}, Color::Black());
    // Compared by address: if a second backend has registered its own Input since, that one stays
    // in place.
    if (Services::TryGet<Input>() == &backend.Collector().Frame()) {
        Services::Set<Input>(nullptr);
    }
    if (Services::TryGet<Renderer>() == &backend.GetRenderer()) {
        Services::Set<Renderer>(nullptr);
    }
}

} // namespace platform
