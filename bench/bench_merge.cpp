// Merging, reading and writing catalogues far larger than the shipped one (10,000 bills).
#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int billCount = 10000;
constexpr int elementsPerBill = 8;

// A catalogue whose bills all have `date`; with `changed`, every third bill is withdrawn, every
// fifth is new, and every bill withdraws one element, changes one and adds one.
Save MakeCatalogue(const std::string& date, bool changed) {
    Save save;
    save.update_date = date;
    for (int b = 0; b < billCount; ++b) {
        auto bill = std::make_shared<Bill>();
        bill->idBill = changed && b % 5 == 0 ? billCount + b : b;
        bill->nameBill = "Billete " + std::to_string(b);
        bill->denomination = 20 * (b % 50 + 1);
        bill->releaseDate = "2021-09-01";
        bill->family = "G";
        bill->material = "Polímero";
        bill->urlImgFront = "front_" + std::to_string(b) + ".png";
        bill->urlImgBack = "back_" + std::to_string(b) + ".png";
        bill->urlImgUv = "uv_" + std::to_string(b) + ".png";
        bill->width = 480;
        bill->height = 240;
        bill->infoFront = "Información del anverso del billete " + std::to_string(b);
        bill->infoBack = "Información del reverso";
        bill->infoUV = "Bajo luz ultravioleta";
        bill->isActive = !(changed && b % 3 == 0);
        bill->updateDate = date;
        const int firstElement = changed ? 1 : 0;
        for (int e = firstElement; e < elementsPerBill + firstElement; ++e) {
            auto element = std::make_shared<Element>();
            element->idElement = e;
            element->idBill = bill->idBill;
            element->coordX = 12.5f * static_cast<float>(e);
            element->coordY = 0.1f * static_cast<float>(b % 100);
            element->width = 64;
            element->height = 32;
            element->descriptionElement = "Elemento de seguridad " + std::to_string(e);
            element->urlMultimedia = "elemento_" + std::to_string(e) + ".jpg";
            element->isActive = !(changed && e == 2);
            element->updateDate = date;
            element->elementType = {e % 4, "Tipo"};
            bill->elements.push_back(std::move(element));
        }
        save.bills.push_back(std::move(bill));
    }
    return save;
}

void BM_MergeCatalogue(benchmark::State& state) {
    const platform::LogSink previous =
        platform::SetLogSink([](platform::LogKind, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto stored = std::make_unique<Save>(MakeCatalogue("1605160800000", false));
        Save incoming = MakeCatalogue("1700000000000", true);
        state.ResumeTiming();
        MergeCatalogue(*stored, std::move(incoming));
        benchmark::DoNotOptimize(stored->bills.data());
        // Freeing the merged catalogue is the next load's business, not the merge's.
        state.PauseTiming();
        stored.reset();
        state.ResumeTiming();
    }
    platform::SetLogSink(previous);
    state.SetItemsProcessed(state.iterations() * billCount);
}
BENCHMARK(BM_MergeCatalogue)->Unit(benchmark::kMillisecond);

// The fold alone: the records the merge drops (withdrawn bills, the new bills' own fields,
// replaced elements) are still held by the caller, so their freeing is left out.
void BM_MergeCatalogueWithoutFreeing(benchmark::State& state) {
    const platform::LogSink previous =
        platform::SetLogSink([](platform::LogKind, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto stored = std::make_unique<Save>(MakeCatalogue("1605160800000", false));
        Save incoming = MakeCatalogue("1700000000000", true);
        std::vector<std::shared_ptr<Bill>> held = stored->bills;
        held.insert(held.end(), incoming.bills.begin(), incoming.bills.end());
        std::vector<std::shared_ptr<Element>> heldElements;
        for (const auto& bill : held) {
            heldElements.insert(heldElements.end(), bill->elements.begin(), bill->elements.end());
        }
        state.ResumeTiming();
        MergeCatalogue(*stored, std::move(incoming));
        benchmark::DoNotOptimize(stored->bills.data());
        state.PauseTiming();
        stored.reset();
        held.clear();
        heldElements.clear();
        state.ResumeTiming();
    }
    platform::SetLogSink(previous);
    state.SetItemsProcessed(state.iterations() * billCount);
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
