// One frame of the demo chapter in the Hall, waiting at the letter's choice, while the letter's
// first voice line plays with its baked mouth (the voice channel's track mixed into the output, the
// lip-sync player's frame, the broadcaster and the portrait's mouth following it), against the same
// frame with the voice channel idle (the baseline, timed in the same run in alternating batches:
// x_base against a limit of 1.3). The line starts again whenever it has ended, once per batch at
// most. The counter reports the heap allocations the line adds per frame while it plays, which
// must stay at zero.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "audio/VixLipSyncBroadcaster.h"
#include "bench/AllocationCounter.h"
#include "bench/DemoHall.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Languages/LanguageManager.h"
#include "game/UI/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kLine = "Talk/Ch1/Intro/Line1";

using TarnBench::EnterTheHall;

Tarn::Languages::VoiceHandler& Voice() {
    return Tarn::Languages::LanguageManager::I()->Voice();
}

bool Speaking() {
    return Voice().IsPlaying() || Vix::VixLipSyncBroadcaster::I()->Player()->IsPlaying();
}

// The line starts again when it has ended; the channel falls idle for the baseline.
void Speak() {
    if (Speaking()) return;
    Voice().Play(kLine, nullptr);
    Engine::World::Get().Tick(kFrame);
}
void Silence() {
    if (!Speaking()) return;
    Voice().Stop();
    Engine::World::Get().RunFor(0.6f, kFrame);  // past the stop's fade
}

void BM_HallFrameWithAVoiceLineAndItsMouth(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    if (!EnterTheHall()) {
        state.SkipWithError("the demo chapter did not reach the letter's choice");
        return;
    }
    auto& world = Engine::World::Get();
    // Allocations the line adds: frames while it plays (its start and end aside) against as many
    // idle frames. The Hall's own frame is not free of them.
    auto count = [&world](int frames) {
        const long before = g_allocations.load();
        for (int i = 0; i < frames; ++i) world.Tick(kFrame);
        return g_allocations.load() - before;
    };
    Silence();
    const long idleAllocations = count(150);
    Speak();
    world.RunFor(0.2f, kFrame);
    const long lineAllocations = count(150);
    state.counters["allocs/frame"] = static_cast<double>(lineAllocations - idleAllocations) / 150;
    for (auto _ : state) {
        if (!Speaking()) {
            state.PauseTiming();
            Speak();
            state.ResumeTiming();
        }
        world.Tick(kFrame);
    }
    auto speaking = [&world] {
        Speak();
        world.Tick(kFrame);
    };
    auto idle = [&world] {
        Silence();
        world.Tick(kFrame);
    };
    Bench::ReportTimeRatio(state, Bench::Measure(speaking, idle), 1.3);
    world.Shutdown();
}
BENCHMARK(BM_HallFrameWithAVoiceLineAndItsMouth)->Iterations(3000);

}  // namespace
