// A UI ray cast over a phone screen's worth of UI: a canvas with panels six levels deep holding
// some three hundred pictures, as the header, carousel texts and element panels add up to. Every
// tap and every touch routing step pays this once.
#include "platform/core/Engine.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRect.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

void AddPanels(Engine& engine, SceneObject& parent, int depth, int& count) {
    for (int i = 0; i < 5 && count < 300; ++i) {
        SceneObject& object = engine.CreateObject("panel", &parent);
        UiRect& rect = object.Attach<UiRect>();
        rect.SetAnchors({0.1f * static_cast<float>(i), 0.1f},
                        {0.1f * static_cast<float>(i) + 0.5f, 0.9f});
        rect.SetSizeOverAnchors({0, 0});
        object.Attach<Image>();
        ++count;
        if (depth > 1) {
            AddPanels(engine, object, depth - 1, count);
        }
    }
}

void BM_RaycastUI(benchmark::State& state) {
    testsupport::TestApp app;
    NoteSurfaceSize(1080, 1920);
    SceneObject& canvas = app.Engine().CreateObject("Canvas");
    canvas.Attach<Canvas>();
    int count = 0;
    AddPanels(app.Engine(), canvas, 6, count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RaycastUI({540, 960}));
    }
    state.counters["pictures"] = count;
}
BENCHMARK(BM_RaycastUI);

} // namespace
