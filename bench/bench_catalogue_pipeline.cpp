// The catalogue at scale and at start-up, each figure beside its reference from the same run:
// - read, read, merge and write of two 10,000-bill documents against simdjson parsing both;
// - the peak memory of `fajovia-catalogue merge` on them against the size of its input;
// - the shipped catalogue's start-up work (read the store, merge the shipped catalogue into it,
//   make every picture ready, front pictures decoded afresh) against decoding its six front
//   pictures.
#include "LargeCatalogue.h"
#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/ResourceTextures.h"
#include "support/AppFixture.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <simdjson.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The large catalogue with texts of a real note's length, as a document.
std::string LargeDocument(const std::string& date, bool changed) {
    return WriteSave(benchsupport::MakeLargeCatalogue(date, changed, true));
}

const std::string& StoredDocument() {
    static const std::string text = LargeDocument("1605160800000", false);
    return text;
}
const std::string& NewDocument() {
    static const std::string text = LargeDocument("1700000000000", true);
    return text;
}

class QuietLog {
public:
    QuietLog() : previous(platform::SetLogSink([](platform::LogKind, std::string_view) {})) {}
    ~QuietLog() { platform::SetLogSink(std::move(previous)); }

private:
    platform::LogSink previous;
};

// Time: the pipeline; counters: the reference and the ratio, per iteration.
void BM_ReadReadMergeWrite(benchmark::State& state) {
    QuietLog quiet;
    const std::string& storedText = StoredDocument();
    const std::string& newText = NewDocument();
    simdjson::dom::parser parser;
    double parseSeconds = 0;
    double pipelineSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(storedText).get(root));
        benchmark::DoNotOptimize(parser.parse(newText).get(root));
        const double parse = Seconds(start);

        start = Clock::now();
        Save stored = ReadSave(storedText);
        MergeCatalogue(stored, ReadSave(newText));
        const std::string written = WriteSave(stored);
        benchmark::DoNotOptimize(written.data());
        const double pipeline = Seconds(start);
        state.SetIterationTime(pipeline);
        parseSeconds += parse;
        pipelineSeconds += pipeline;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["simdjson_parse_ms"] = parseSeconds / n * 1e3;
    state.counters["ratio_to_parse"] = pipelineSeconds / parseSeconds;
    state.counters["input_MB"] = static_cast<double>(storedText.size() + newText.size()) / 1e6;
}
BENCHMARK(BM_ReadReadMergeWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peak resident memory of a run of `program` alone, through the peak_memory program: a child
// forked from this benchmark would count the pages this process holds (the documents, the
// heap of the benchmarks before) in its own peak. Returns 0 when the run fails.
double PeakBytesOfRun(const char* program, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return 0;
    }
    std::vector<char*> argv = {const_cast<char*>(FAJOVIA_PEAK_MEMORY), const_cast<char*>(program)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        close(pipeEnds[0]);
        execv(FAJOVIA_PEAK_MEMORY, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string printed;
    char buffer[64];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return 0;
    }
    return std::strtod(printed.c_str(), nullptr);
}

// The tool's peak resident memory against the size of its two inputs.
void BM_CatalogueToolMergePeakMemory(benchmark::State& state) {
    testsupport::TempDirectory folder;
    const std::filesystem::path stored = folder.Write("stored.json", StoredDocument());
    const std::filesystem::path incoming = folder.Write("new.json", NewDocument());
    const double inputBytes = static_cast<double>(StoredDocument().size() + NewDocument().size());
    double peakBytes = 0;
    for (auto _ : state) {
        peakBytes = PeakBytesOfRun(FAJOVIA_CATALOGUE_TOOL, {"merge", stored, incoming});
        if (peakBytes <= 0) {
            state.SkipWithError("fajovia-catalogue merge failed");
            return;
        }
    }
    state.counters["peak_MB"] = peakBytes / 1e6;
    state.counters["input_MB"] = inputBytes / 1e6;
    state.counters["ratio_to_input"] = peakBytes / inputBytes;
}
BENCHMARK(BM_CatalogueToolMergePeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// The shipped catalogue at a later start: the store read, the shipped catalogue merged into it
// and stored, every picture made ready with the front pictures decoded afresh; against decoding
// the six front pictures alone.
void BM_ShippedStartUpWork(benchmark::State& state) {
    if (!testsupport::AppFixture::BuildHasShippedCatalogue()) {
        state.SkipWithError("the build laid out no shipped catalogue");
        return;
    }
    QuietLog quiet;
    testsupport::AppFixture fx;
    const std::string shipped =
        platform::ReadTextFile(std::filesystem::path(FAJOVIA_TEST_CONTENT_DIR) / "bills.json");
    std::vector<platform::Bytes> fronts;
    for (const auto& bill : ReadSave(shipped).bills) {
        const std::string name = UpToFirstDot(bill->urlImgFront);
        fronts.push_back(platform::ReadFile(platform::ResourcesDirectory() / "Textures" / "Bills" /
                                            (name + ".jpg")));
    }
    DataManager& store = DataManager::instance();
    store.Network();
    double decodeSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fx.WriteStore(shipped);
        platform::ClearResourceTextureCache();
        state.ResumeTiming();

        auto start = Clock::now();
        for (const platform::Bytes& bytes : fronts) {
            benchmark::DoNotOptimize(platform::DecodeImage(bytes).pixels.data());
        }
        const double decode = Seconds(start);

        start = Clock::now();
        store.LoadPersistantJson();
        MergeCatalogue(*store.Data, ReadSave(shipped));
        store.SaveJson(*store.Data);
        store.LoadData();
        const double work = Seconds(start);
        state.SetIterationTime(work);
        decodeSeconds += decode;
        workSeconds += work;
    }
    state.counters["six_decodes_ms"] =
        decodeSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio_to_decodes"] = workSeconds / decodeSeconds;
}
BENCHMARK(BM_ShippedStartUpWork)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
