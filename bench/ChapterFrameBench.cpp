// One frame of the demo chapter loaded in the Hall, waiting at the letter's choice (the input rig,
// the camera controller, idle views and transitions, the back stack, the gamepad broadcaster, the
// close-up watch and every manager at work), against an empty frame of the same loop (the limit,
// as the frame-loop benchmark measures it). The two cannot share a world, so the empty frame is
// timed first, in the same process, on the same clock. The counter reports heap allocations per
// chapter frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/DemoHall.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/UI/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using TarnBench::EnterTheHall;

void BM_ChapterFrameInTheHall(benchmark::State& state) {
    auto& world = Engine::World::Get();
    Engine::Debug::SetEcho(false);
    // The limit first, while the world is still empty.
    world.Reset();
    auto empty = [&world] { world.Tick(kFrame); };
    Bench::Paired limit = Bench::Measure(empty, empty);
    if (!EnterTheHall()) {
        state.SkipWithError("the demo chapter did not reach the letter's choice");
        return;
    }
    auto frame = [&world] { world.Tick(kFrame); };
    const long before = g_allocations.load();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    Bench::Paired chapter = Bench::Measure(frame, frame);
    state.counters["frame_us"] = chapter.subjectSeconds * 1e6;
    state.counters["empty_us"] = limit.subjectSeconds * 1e6;
    state.counters["x_base"] = limit.subjectSeconds > 0 ? chapter.subjectSeconds / limit.subjectSeconds : 0;
    world.Shutdown();
}
BENCHMARK(BM_ChapterFrameInTheHall)->Iterations(3000);

}  // namespace
