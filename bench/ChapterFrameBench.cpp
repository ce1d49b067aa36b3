// One frame of the demo chapter loaded in the Hall, waiting at the letter's choice (the input rig,
// the camera controller, idle views and transitions, the back stack, the gamepad broadcaster, the
// close-up watch and every manager at work), against an empty frame of the same loop (the limit,
// as the frame-loop benchmark measures it). The two cannot share a world, so they are timed in
// turns: each round empties the world and times a batch of empty frames, walks into the Hall
// again and times a batch of chapter frames, and the medians of the rounds are compared, so load
// on a shared machine falls on both alike. The counter reports heap allocations per chapter frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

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
    auto frame = [&world] { world.Tick(kFrame); };
    world.Reset();
    const long emptyBatch = Bench::Detail::BatchSize(frame, 2e-3);
    if (!EnterTheHall()) {
        state.SkipWithError("the demo chapter did not reach the letter's choice");
        return;
    }
    state.counters["allocs/frame"] = Bench::AllocationsPerIteration(state, frame);
    const long chapterBatch = Bench::Detail::BatchSize(frame, 2e-3);
    constexpr int kRounds = 5;
    std::vector<double> empty, chapter;
    auto timed = [&](long batch) {
        for (int i = 0; i < 3; ++i) frame();
        return Bench::Detail::TimeCalls(frame, batch) / static_cast<double>(batch);
    };
    for (int round = 0; round < kRounds; ++round) {
        if (round > 0 && !EnterTheHall()) {
            state.SkipWithError("the demo chapter did not reach the letter's choice again");
            return;
        }
        chapter.push_back(timed(chapterBatch));
        world.Reset();
        empty.push_back(timed(emptyBatch));
    }
    const double frameSeconds = Bench::Detail::Median(chapter), emptySeconds = Bench::Detail::Median(empty);
    state.counters["frame_us"] = frameSeconds * 1e6;
    state.counters["empty_us"] = emptySeconds * 1e6;
    state.counters["x_base"] = emptySeconds > 0 ? frameSeconds / emptySeconds : 0;
    world.Shutdown();
}
BENCHMARK(BM_ChapterFrameInTheHall)->Iterations(3000);

}  // namespace
