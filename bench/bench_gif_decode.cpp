// Decoding an element's animated picture as the element panel does when it opens: a 540 x 540
// GIF of ten frames, each a full-screen frame of changing stripes, composed into whole pictures.
// The panel waits for this before its picture can fade in.
#include "platform/media/GifDecoding.h"
#include "platform/media/GifTestFiles.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<std::uint8_t> ElementSizedGif(int frames) {
    constexpr int side = 540;
    std::vector<giftest::SampleFrame> list;
    for (int f = 0; f < frames; ++f) {
        giftest::SampleFrame frame = giftest::Filled(0, 0, side, side, giftest::kRed);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                frame.indexes[static_cast<std::size_t>(y) * side + x] =
                    static_cast<std::uint8_t>(((x + f * 7) / 9 + y / 13) % 4);
            }
        }
        frame.delayHundredths = 12;
        list.push_back(std::move(frame));
    }
    return giftest::EncodeGif(side, side, list);
}

void DecodeElementGif(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = ElementSizedGif(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::GifPicture gif = platform::DecodeGif(bytes);
        benchmark::DoNotOptimize(gif.frames.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(DecodeElementGif)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
