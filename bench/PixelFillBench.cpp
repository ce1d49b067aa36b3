// Clearing a 1920×1080 frame: PixelBuffer::Fill against memset of the same bytes, the memory
// limit of writing the frame once. A grey clear (all channels equal) and a coloured one.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/PairedRatio.h"
#include "engine/render/PixelBuffer.h"

namespace {

void Clear(benchmark::State& state, Engine::Color colour) {
    Engine::PixelBuffer frame(1920, 1080, Engine::PixelLayout::RGBA8);
    std::vector<uint8_t> plain(frame.bytes().size());
    auto subject = [&] {
        frame.Fill(colour);
        benchmark::DoNotOptimize(frame.Row8(0));
        benchmark::ClobberMemory();
    };
    auto baseline = [&] {
        std::memset(plain.data(), 0x33, plain.size());
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
    };
    for (auto _ : state) subject();
    Bench::ReportTimeRatio(state, Bench::Measure(subject, baseline), 1.5);
}

void BM_FillGrey(benchmark::State& state) {
    Clear(state, {0.2f, 0.2f, 0.2f, 0.2f});
}
void BM_FillColour(benchmark::State& state) {
    Clear(state, {0.1f, 0.1f, 0.15f, 1.0f});
}

}  // namespace

BENCHMARK(BM_FillGrey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillColour)->Unit(benchmark::kMicrosecond);
