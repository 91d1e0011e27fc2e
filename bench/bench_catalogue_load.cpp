// Loading the stored catalogue as the start-up does: reading and parsing the file, then making
// every picture ready (front pictures decoded from the built-in resources, names worked out).
// The shipped catalogue is used when the build laid it out, else one of the same shape.
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "platform/io/Files.h"
#include "platform/media/ResourceTextures.h"
#include "support/AppFixture.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// Six local bills of five or six elements, about one in four animated, named as the shipped
// pictures are.
std::string SameShapeCatalogue() {
    Save save;
    save.update_date = "1768435200000";
    const int denominations[] = {20, 50, 100, 200, 500, 1000};
    int id = 1;
    for (int denomination : denominations) {
        auto bill = std::make_shared<Bill>();
        const std::string prefix = std::to_string(denomination) + "G_";
        bill->idBill = id++;
        bill->nameBill = "Billete de " + std::to_string(denomination) + " pesos";
        bill->denomination = denomination;
        bill->family = "G";
        bill->urlImgFront = prefix + "Anverso.jpg";
        bill->urlImgBack = prefix + "Reverso.jpg";
        bill->urlImgUv = prefix + "Reverso_UV.jpg";
        bill->width = 780;
        bill->height = 423;
        bill->infoFront = std::string(260, 'a');
        bill->infoBack = std::string(220, 'b');
        bill->infoUV = std::string(240, 'c');
        bill->hasRA = bill->isActive = bill->isLocal = true;
        bill->updateDate = "1756684800000";
        for (int e = 0; e < 5 + denomination % 2; ++e) {
            auto element = std::make_shared<Element>();
            element->idElement = bill->idBill * 100 + e;
            element->idBill = bill->idBill;
            element->descriptionElement = std::string(180, 'd');
            element->isGif = e % 4 == 0;
            element->urlMultimedia =
                prefix + "elemento" + std::to_string(e) + (element->isGif ? ".gif" : ".png");
            element->isActive = true;
            element->elementType = {e % 6, "Elemento"};
            bill->elements.push_back(std::move(element));
        }
        save.bills.push_back(std::move(bill));
    }
    return WriteSave(save);
}

std::string CatalogueText() {
    if (testsupport::AppFixture::BuildHasShippedCatalogue()) {
        return platform::ReadTextFile(std::string(FAJOVIA_TEST_CONTENT_DIR) + "/bills.json");
    }
    return SameShapeCatalogue();
}

void BM_ReadStoredCatalogue(benchmark::State& state) {
    const std::string text = CatalogueText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSave(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadStoredCatalogue)->Unit(benchmark::kMicrosecond);

// Arg 1: the built-in pictures are decoded anew each time (the first start-up of a process);
// arg 0: they come from the texture cache (a reload after a merge).
void BM_LoadData(benchmark::State& state) {
    const bool coldPictures = state.range(0) != 0;
    testsupport::AppFixture fx;
    fx.WriteStore(CatalogueText());
    DataManager& store = DataManager::instance();
    int reports = 0;
    store.Network().imageCallback.Add(platform::noOwner, [&] { ++reports; });
    for (auto _ : state) {
        if (coldPictures) {
            state.PauseTiming();
            platform::ClearResourceTextureCache();
            state.ResumeTiming();
        }
        store.LoadData();
        benchmark::DoNotOptimize(store.Data);
    }
    state.counters["bills"] = static_cast<double>(store.Data->bills.size());
    state.counters["reports"] = benchmark::Counter(reports, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadData)->ArgName("coldPictures")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
