// The cost of one frame of the engine: 1000 objects, half of them with an every-frame step, and
// the same scene with no every-frame steps at all (which should cost next to nothing).
#include "platform/core/Engine.h"
#include "platform/core/ManualClock.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public platform::Component {
public:
    float angle = 0.0f;
    void OnFrame() override { angle += 1.0f; }
};

class Idle : public platform::Component {};

void RunFrames(benchmark::State& state, bool withSteps) {
    platform::Engine engine({std::make_shared<platform::ManualClock>(), 1.0f / 60.0f});
    for (int i = 0; i < 1000; ++i) {
        platform::SceneObject& object = engine.CreateObject("object");
        if (withSteps && i % 2 == 0) {
            object.Attach<Spinner>();
        } else {
            object.Attach<Idle>();
        }
    }
    engine.RunFrame(); // starts everything
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_FrameHalfWithSteps(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_FrameWithoutSteps(benchmark::State& state) {
    RunFrames(state, false);
}

BENCHMARK(BM_FrameHalfWithSteps);
BENCHMARK(BM_FrameWithoutSteps);

} // namespace
