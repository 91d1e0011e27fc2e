// What one second of app time (60 frames) costs on the home screen, beside one second of real
// time: a headless run that draws only the frames it reads (none here); drawn every frame as a
// window draws them, the start-up animation, and the carousel with the shipped six notes and
// with 10,000.
#include "AppScreenRun.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "platform/io/Files.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

using benchsupport::AppScreenRun;

// Shipped content whose catalogue holds `count` notes: the shipped ones over and over, each a
// bill of its own.
class ManyNotesContent {
public:
    explicit ManyNotesContent(int count) {
        const std::filesystem::path shipped(FAJOVIA_TEST_CONTENT_DIR);
        const Save original = ReadSave(platform::ReadTextFile(shipped / "bills.json"));
        Save many;
        many.update_date = original.update_date;
        for (int i = 0; i < count; ++i) {
            auto bill = std::make_shared<Bill>(*original.bills[i % original.bills.size()]);
            bill->idBill = i + 1;
            bill->nameBill += " " + std::to_string(i);
            many.bills.push_back(std::move(bill));
        }
        platform::WriteFileDurably(folder / "bills.json", WriteSave(many));
        std::filesystem::create_directory_symlink(shipped / "AnimatedElements",
                                                  folder / "AnimatedElements");
    }
    std::string Path() const { return folder.Path().string(); }

private:
    testsupport::TempDirectory folder;
};

void TimeOneSecond(benchmark::State& state, AppScreenRun& run, platform::DrawPolicy policy) {
    run.Backend().SetDrawPolicy(policy);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 60; ++frame) {
            run.Loop().Step();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["realtime_ms"] = 1000.0;
}

// A headless run on the home screen, nothing reading the pixels.
void BM_HomeSecondHeadless(benchmark::State& state) {
    AppScreenRun run;
    run.Play(benchsupport::ToHome());
    TimeOneSecond(state, run, platform::DrawPolicy::WhenRead);
}
BENCHMARK(BM_HomeSecondHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

// The start-up animation playing (its backdrop fading), drawn at every frame as a window draws
// it.
void BM_StartupSecondDrawn(benchmark::State& state) {
    AppScreenRun run;
    run.Play("wait-scene 10 ContractScene\nset-pref TutorialSeen 1\ntap-text Acepto\n"
             "wait-scene 5 SplashScreen\n");
    TimeOneSecond(state, run, platform::DrawPolicy::EveryFrame);
}
BENCHMARK(BM_StartupSecondDrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The carousel scrolling, drawn at every frame.
void BM_CarouselSecondDrawn(benchmark::State& state) {
    const int notes = static_cast<int>(state.range(0));
    std::optional<ManyNotesContent> content;
    std::vector<std::string> words;
    if (notes > 0) {
        content.emplace(notes);
        words = {"--content-dir", content->Path()};
    }
    AppScreenRun run(words);
    run.Play(benchsupport::ToHome());
    // A slow drag keeps the row moving through the timed second.
    run.Backend().Script().Swipe({900, 960}, {100, 960}, 600.0f);
    TimeOneSecond(state, run, platform::DrawPolicy::EveryFrame);
    const platform::SceneObject* carousel = run.Engine().FindActiveObject("MenuManager");
    state.counters["notes"] = carousel ? static_cast<double>(carousel->ChildCount()) - 1 : 0;
}
BENCHMARK(BM_CarouselSecondDrawn)
    ->ArgName("notes")
    ->Arg(0)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
