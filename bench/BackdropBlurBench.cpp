// The blurred backdrop of a modal page: a 1920 x 1080 screen averaged down by two on each side and
// smoothed by two box passes (the popups' backdrop), and by four with two passes (camera mode's
// overlay), on one core and on four row bands. Each is timed against a memcpy of the same frame
// (x_copy) in the same run, and as a share of the 30 fps budget (x_budget).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/FrameCopy.h"
#include "bench/PairedRatio.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RowBands.h"
#include "engine/render/TranslucentImageSource.h"

namespace {
using namespace Engine;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kBudget = 1.0 / 30.0;

// A screen with detail everywhere (a smooth picture blurs no faster than a busy one: the work is
// the same for every pixel).
PixelBuffer Screenful() {
    PixelBuffer p(kWidth, kHeight, PixelLayout::RGBA8);
    uint32_t s = 12345u;
    for (int y = 0; y < kHeight; ++y) {
        uint8_t* row = p.Row8(y);
        for (int i = 0; i < kWidth * 4; ++i) {
            s = s * 1664525u + 1013904223u;
            row[i] = static_cast<uint8_t>(s >> 24);
        }
    }
    return p;
}

// state.range(0): downsample level; state.range(1): row bands.
void BM_BackdropBlur(benchmark::State& state) {
    const int downsample = static_cast<int>(state.range(0));
    const int bands = static_cast<int>(state.range(1));
    const int before = RowBands::count();
    RowBands::SetCount(bands);
    const PixelBuffer screen = Screenful();
    PixelBuffer out;
    TranslucentImageSource::BlurBuffers buffers;

    auto blur = [&] {
        TranslucentImageSource::Blur(screen, {0, 0, kWidth, kHeight}, downsample, 2, out, buffers);
        benchmark::DoNotOptimize(out.bytes().data());
        benchmark::ClobberMemory();
    };
    for (auto _ : state) blur();
    TarnBench::FrameCopy copy(kWidth, kHeight);
    const Bench::Paired p = Bench::Measure(blur, copy, 7);
    state.counters["ms"] = p.subjectSeconds * 1e3;
    state.counters["x_copy"] = p.Ratio();
    state.counters["x_budget"] = p.subjectSeconds / kBudget;
    RowBands::SetCount(before);
}

BENCHMARK(BM_BackdropBlur)
    ->ArgNames({"downsample", "bands"})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace
