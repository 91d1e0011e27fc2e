// One frame's drawing of each of the app's screens at 1080 x 1920 offscreen, the app brought
// there by the same script lines as the journeys; beside each, the reference of the same run:
// writing a frame's pixels once (a memset of 1080 x 1920 x 4 bytes). And a screenshot of the
// home screen, beside compressing its pixels once with zlib at the level the encoder uses.
#include "AppScreenRun.h"
#include "platform/ar/Camera.h"
#include "platform/media/ImageDecoding.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>
#include <zlib.h>

namespace {

using benchsupport::AppScreenRun;

// Writing every pixel of a 1080 x 1920 frame once.
double FrameMemsetSeconds() {
    static const double seconds = [] {
        std::vector<std::uint8_t> frame(std::size_t{1080} * 1920 * 4);
        return benchsupport::BestSeconds([&] {
            std::memset(frame.data(), 0x5a, frame.size());
            benchmark::ClobberMemory();
        });
    }();
    return seconds;
}

void DrawOnce(AppScreenRun& run) {
    platform::Renderer& renderer = run.Backend().GetRenderer();
    renderer.BeginFrame(platform::Color::Black());
    platform::DrawAppScreen(renderer);
    renderer.EndFrame();
}

// With `liveCamera`, each frame's camera picture is a new one, as a running camera's is.
void TimeScreen(benchmark::State& state, const std::string& script,
                std::vector<std::string> words = {}, bool liveCamera = false) {
    AppScreenRun run(std::move(words));
    run.Play(script);
    DrawOnce(run); // textures sent, text set
    double total = 0.0;
    for (auto _ : state) {
        if (liveCamera && run.Camera().frame) {
            // A camera hands out a new picture each frame and never changes one it handed out;
            // the frame's update (not timed) puts it behind the scene.
            platform::Texture picture = *run.Camera().frame;
            picture.gpu.reset();
            run.Camera().frame = platform::CameraPicture(std::move(picture));
            run.Loop().Step();
        }
        const auto start = std::chrono::steady_clock::now();
        DrawOnce(run);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double reference = FrameMemsetSeconds();
    state.counters["memset_ms"] = reference * 1e3;
    state.counters["x_memset"] = total / static_cast<double>(state.iterations()) / reference;
}

const std::string toViewer20 = benchsupport::ToHome() +
                               "swipe 700 960 400 960 0.3\nwait 1.5\ntap 540 960\n"
                               "wait-scene 5 BilleteMain\nwait 0.5\n";

void BM_FrameMemset(benchmark::State& state) {
    std::vector<std::uint8_t> frame(std::size_t{1080} * 1920 * 4);
    for (auto _ : state) {
        std::memset(frame.data(), 0x5a, frame.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemset)->Unit(benchmark::kMillisecond);

void BM_ScreenStartup(benchmark::State& state) {
    TimeScreen(state, "wait-scene 10 ContractScene\nset-pref TutorialSeen 1\ntap-text Acepto\n"
                      "wait-scene 5 SplashScreen\nwait 0.2\n");
}
BENCHMARK(BM_ScreenStartup)->Unit(benchmark::kMillisecond);

void BM_ScreenTerms(benchmark::State& state) {
    TimeScreen(state, "wait-scene 10 ContractScene\nwait 0.5\n");
}
BENCHMARK(BM_ScreenTerms)->Unit(benchmark::kMillisecond);

void BM_ScreenTutorial(benchmark::State& state) {
    TimeScreen(state, benchsupport::ToHome(false));
}
BENCHMARK(BM_ScreenTutorial)->Unit(benchmark::kMillisecond);

void BM_ScreenHome(benchmark::State& state) {
    TimeScreen(state, benchsupport::ToHome());
}
BENCHMARK(BM_ScreenHome)->Unit(benchmark::kMillisecond);

void BM_ScreenViewerMarkers(benchmark::State& state) {
    TimeScreen(state, toViewer20);
}
BENCHMARK(BM_ScreenViewerMarkers)->Unit(benchmark::kMillisecond);

void BM_ScreenViewerBack(benchmark::State& state) {
    TimeScreen(state, toViewer20 + "tap-object FlipButton\nwait 1.5\n");
}
BENCHMARK(BM_ScreenViewerBack)->Unit(benchmark::kMillisecond);

void BM_ScreenElementPanel(benchmark::State& state) {
    TimeScreen(state, toViewer20 + "tap 632 726\nwait 2.5\n");
}
BENCHMARK(BM_ScreenElementPanel)->Unit(benchmark::kMillisecond);

void BM_ScreenElementGif(benchmark::State& state) {
    TimeScreen(state, toViewer20 + "tap 257 743\nwait 2.5\n");
}
BENCHMARK(BM_ScreenElementGif)->Unit(benchmark::kMillisecond);

void BM_ScreenInformationPanel(benchmark::State& state) {
    TimeScreen(state, toViewer20 + "tap-object b_info\nwait 1.5\n");
}
BENCHMARK(BM_ScreenInformationPanel)->Unit(benchmark::kMillisecond);

// The AR screen with the camera showing the 500-peso front tilted and turned, the tracker
// following it (the note's plane drawn in perspective over the camera picture).
const std::string toTrackedNote =
    "wait 1\ntap-object ARButton\nwait-scene 3 ARScene\nwait 1\n"
    "camera-picture 500G_Anverso 0.01 -0.015 0.3 -0.5343562 0.0561631 0.0881584 0.8387713\n"
    "tracker found 500G_Anverso\n"
    "tracker pose 500G_Anverso 0.01 -0.015 0.3 -0.5343562 0.0561631 0.0881584 0.8387713\n"
    "wait 0.5\n";

void BM_ScreenArTrackedNote(benchmark::State& state) {
    TimeScreen(state, toTrackedNote, {"--start-scene", "MainUI"});
}
BENCHMARK(BM_ScreenArTrackedNote)->Unit(benchmark::kMillisecond);

// The same with a new camera picture every frame: its upload and its scaling to the screen.
void BM_ScreenArTrackedNoteLiveCamera(benchmark::State& state) {
    TimeScreen(state, toTrackedNote, {"--start-scene", "MainUI"}, true);
}
BENCHMARK(BM_ScreenArTrackedNoteLiveCamera)->Unit(benchmark::kMillisecond);

void BM_ScreenArSecurity(benchmark::State& state) {
    TimeScreen(state,
               toTrackedNote + "tap-object ShowBar\nwait 1\ntap-object ModeButton\nwait 0.5\n",
               {"--start-scene", "MainUI"});
}
BENCHMARK(BM_ScreenArSecurity)->Unit(benchmark::kMillisecond);

// Compressing a frame's pixels once with zlib at level 3, as the fast PNG encoding does.
double CompressSeconds(const platform::Texture& pixels) {
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(pixels.pixels.size())));
    return benchsupport::BestSeconds(
        [&] {
            uLongf size = static_cast<uLongf>(packed.size());
            compress2(packed.data(), &size, pixels.pixels.data(),
                      static_cast<uLong>(pixels.pixels.size()), 3);
        },
        5);
}

// Encoding the home screen as PNG.
void BM_ScreenshotEncode(benchmark::State& state) {
    AppScreenRun run;
    run.Play(benchsupport::ToHome());
    const platform::Texture pixels = run.Backend().ReadFrame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = platform::EncodePng(pixels).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["zlib_ms"] = CompressSeconds(pixels) * 1e3;
}
BENCHMARK(BM_ScreenshotEncode)->Unit(benchmark::kMillisecond);

// The whole screenshot: reading the frame, encoding it and writing the file durably.
void BM_Screenshot(benchmark::State& state) {
    AppScreenRun run;
    run.Play(benchsupport::ToHome());
    testsupport::TempDirectory folder;
    const std::filesystem::path file = folder / "shot.png";
    run.Backend().SaveScreenshot(file); // the owed frame drawn
    for (auto _ : state) {
        run.Backend().SaveScreenshot(file);
    }
    state.counters["zlib_ms"] = CompressSeconds(run.Backend().ReadFrame()) * 1e3;
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

} // namespace
