// Merging, reading and writing catalogues far larger than the shipped one (10,000 bills).
#include "LargeCatalogue.h"
#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DroppedRecords.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int billCount = benchsupport::kLargeBillCount;

Save MakeCatalogue(const std::string& date, bool changed) {
    return benchsupport::MakeLargeCatalogue(date, changed, false);
}

// How a merge benchmark treats the records the merge drops.
enum class Dropped {
    Reclaimed,          // freed on the reclaim worker, not waited for in the timing
    ReclaimedAndWaited, // the same, with the wait for the worker timed
    HeldByTheCaller,    // still held, so that nothing is freed
};

// Where the merged catalogues come from: made record by record, or read from their documents
// as the app gets them.
enum class Source { Made, Read };

// The stored catalogue, or with `changed` the newer one merged into it.
Save Catalogue(Source source, bool changed) {
    const char* date = changed ? "1700000000000" : "1605160800000";
    if (source == Source::Made) {
        return MakeCatalogue(date, changed);
    }
    static const std::string storedText = WriteSave(MakeCatalogue("1605160800000", false));
    static const std::string newText = WriteSave(MakeCatalogue("1700000000000", true));
    return ReadSave(changed ? newText : storedText);
}

// Merges a changed 10,000-bill catalogue into a stored one, the catalogues made and the merged one
// freed outside the timing (freeing it is the next load's business, not the merge's). The worker
// is waited for before the next round, so that no round overlaps the one before.
void TimeMerges(benchmark::State& state, Dropped dropped, Source source = Source::Made) {
    const platform::LogSink previous =
        platform::SetLogSink([](platform::LogKind, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto stored = std::make_unique<Save>(Catalogue(source, false));
        Save incoming = Catalogue(source, true);
        std::vector<std::shared_ptr<Bill>> held;
        std::vector<std::shared_ptr<Element>> heldElements;
        if (dropped == Dropped::HeldByTheCaller) {
            held = stored->bills;
            held.insert(held.end(), incoming.bills.begin(), incoming.bills.end());
            for (const auto& bill : held) {
                heldElements.insert(heldElements.end(), bill->elements.begin(),
                                    bill->elements.end());
            }
        }
        state.ResumeTiming();
        MergeCatalogue(*stored, std::move(incoming));
        benchmark::DoNotOptimize(stored->bills.data());
        if (dropped == Dropped::ReclaimedAndWaited) {
            WaitForReclaim();
        }
        state.PauseTiming();
        WaitForReclaim();
        stored.reset();
        held.clear();
        heldElements.clear();
        state.ResumeTiming();
    }
    platform::SetLogSink(previous);
    state.SetItemsProcessed(state.iterations() * billCount);
}

// The call as the app makes it.
void BM_MergeCatalogue(benchmark::State& state) {
    TimeMerges(state, Dropped::Reclaimed);
}
BENCHMARK(BM_MergeCatalogue)->Unit(benchmark::kMillisecond);

// The same on catalogues read from their documents, as the store and the web service give them.
void BM_MergeReadCatalogues(benchmark::State& state) {
    TimeMerges(state, Dropped::Reclaimed, Source::Read);
}
BENCHMARK(BM_MergeReadCatalogues)->Unit(benchmark::kMillisecond);

// The call plus the wait until the worker has freed every record the merge dropped: the whole
// work the merge causes, on either thread.
void BM_MergeCatalogueAndReclaim(benchmark::State& state) {
    TimeMerges(state, Dropped::ReclaimedAndWaited);
}
BENCHMARK(BM_MergeCatalogueAndReclaim)->Unit(benchmark::kMillisecond);

// The fold alone: the records the merge drops (withdrawn bills, the new bills' own fields,
// replaced elements) are still held by the caller, so their freeing is left out.
void BM_MergeCatalogueWithoutFreeing(benchmark::State& state) {
    TimeMerges(state, Dropped::HeldByTheCaller);
}
BENCHMARK(BM_MergeCatalogueWithoutFreeing)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    const std::string text = WriteSave(MakeCatalogue("1605160800000", false));
    for (auto _ : state) {
        Save save = ReadSave(text);
        benchmark::DoNotOptimize(save.bills.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

// The web service's answer: the same bills as a bare array.
void BM_ReadBillArray(benchmark::State& state) {
    const std::string document = WriteSave(MakeCatalogue("1605160800000", false));
    const std::string prefix = R"({"update_date":"1605160800000","bills":)";
    const std::string text = document.substr(prefix.size(), document.size() - prefix.size() - 1);
    for (auto _ : state) {
        Save save = ReadBillArray(text);
        benchmark::DoNotOptimize(save.bills.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadBillArray)->Unit(benchmark::kMillisecond);

void BM_WriteSave(benchmark::State& state) {
    const Save save = MakeCatalogue("1605160800000", false);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteSave(save);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMillisecond);

} // namespace
