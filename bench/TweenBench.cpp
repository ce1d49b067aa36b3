// One frame of the loop with 1,000 running float tweens, against a plain loop that lerps 1,000
// floats (the baseline, timed in the same run: x_base against a limit of 2). The counter reports
// heap allocations per frame, which must stay at zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr int kCount = 1000;

// The baseline: the same eased lerps written as a plain loop over arrays (no frame, no callbacks).
struct PlainLerps {
    struct Lerp {
        float start, end, duration, elapsed;
    };
    std::vector<Lerp> lerps;
    std::vector<float> values;
    PlainLerps() : values(kCount, 0.0f) {
        for (int i = 0; i < kCount; ++i) lerps.push_back({0.0f, 1.0f, 1e6f + static_cast<float>(i), 0.0f});
    }
    void operator()() {
        for (size_t i = 0; i < lerps.size(); ++i) {
            Lerp& l = lerps[i];
            l.elapsed += 1.0f / 60.0f;
            float e = Engine::Easing::Evaluate(Engine::Ease::InOutSine, l.elapsed / l.duration);
            values[i] = l.start + (l.end - l.start) * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
};

void BM_Frame1000FloatTweens(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    static std::vector<float> values(kCount, 0.0f);
    static bool built = false;
    if (!built) {
        for (int i = 0; i < kCount; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            // Long enough never to finish while measured; each with its own callback too.
            Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e6f)
                .SetEase(Engine::Ease::InOutSine)
                .OnUpdate([] {});
        }
        Engine::World::Get().Tick();  // the first frame starts them
        built = true;
    }
    long before = g_allocations.load();
    for (auto _ : state) Engine::World::Get().Tick();
    benchmark::DoNotOptimize(values.data());
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["running"] = Engine::Tweens::TotalPlayingTweens();
    PlainLerps plain;
    Bench::ReportTimeRatio(state, Bench::Measure([] { Engine::World::Get().Tick(); }, plain), 2.0);
}
BENCHMARK(BM_Frame1000FloatTweens);

void BM_PlainLerp1000Floats(benchmark::State& state) {
    PlainLerps plain;
    long before = g_allocations.load();
    for (auto _ : state) plain();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlainLerp1000Floats);

}  // namespace
