// The start-up: from making the app (services, screen, engine) to its first frame drawn, on a
// later start (terms accepted) when the start-up animation shows, and on a first start when the
// terms show; beside it, decoding the two pictures the later start's first frame shows (the
// backdrop and the animation's first frame), the least that frame can cost.
#include "AppScreenRun.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

double DecodeFirstPicturesSeconds() {
    const auto folder = std::filesystem::path(FAJOVIA_TEST_RESOURCES_DIR) / "Frames" / "Splash";
    const std::vector<std::uint8_t> backdrop = platform::ReadFile(folder / "Background.png");
    const std::vector<std::uint8_t> first = platform::ReadFile(folder / "Part1_00.png");
    return benchsupport::BestSeconds(
        [&] {
            benchmark::DoNotOptimize(platform::DecodeImage(backdrop));
            benchmark::DoNotOptimize(platform::DecodeImage(first));
        },
        5);
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    const bool later = state.range(0) == 1;
    const std::string expected = later ? "SplashScreen" : "ContractScene";
    std::string scene;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            benchsupport::AppScreenRun run;
            if (later) {
                run.Play("set-pref AcceptContract 1\nset-pref TutorialSeen 1\n");
            } else {
                run.Play("wait-scene 10 ContractScene\n");
            }
            benchmark::DoNotOptimize(run.Backend().ReadFrame());
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            scene = run.Engine().ActiveSceneName();
        }
    }
    if (scene != expected) {
        state.SkipWithError(("the first frame showed " + scene).c_str());
    }
    const double reference = DecodeFirstPicturesSeconds();
    state.counters["decode_ms"] = reference * 1e3;
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->ArgName("laterStart")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
