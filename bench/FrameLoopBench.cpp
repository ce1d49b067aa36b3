// One frame of the loop with 1,000 per-frame components (and again with 100 live routines on
// top), against a plain loop of 1,000 virtual calls on packed objects; the UpdateManager
// broadcast against a vector of std::function. The frame prints its x_base against the virtual
// calls timed in the same run (limit 1.5). The counters report heap allocations per frame, which
// must stay at zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/async/Routine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Utilities/UpdateManager.h"

namespace {
int g_sink = 0;

struct Spinner : Engine::MonoBehaviour {
    int n = 0;
    void Update() override { g_sink += ++n; }
};

struct RoutineHost : Engine::MonoBehaviour {};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};
// Kept out of line: the compiler sees every class of this file and would otherwise turn the
// baseline's virtual calls into an inlined loop with the sum in a register, which no loop over
// components can be.
struct PlainSpinner : Plain {
    int n = 0;
    [[gnu::noinline]] void Update() override { g_sink += ++n; }
};

struct Target {
    int n = 0;
    void Tick() { g_sink += ++n; }
};

// Every case builds its world afresh, so it measures the same whether it runs first, alone or
// repeated in one process.
void BuildSpinners() {
    Engine::World::Get().Reset();
    for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    Engine::World::Get().Tick();  // Start them
}

// Routines as the game writes them: every frame, every few frames of game time, at frame ends.
Engine::Routine EveryFrame() {
    for (;;) {
        ++g_sink;
        co_await Engine::NextFrame{};
    }
}
Engine::Routine EveryTwentiethSecond() {
    for (;;) {
        ++g_sink;
        co_await Engine::WaitForSeconds{0.05f};
    }
}
Engine::Routine AtFrameEnds() {
    for (;;) {
        ++g_sink;
        co_await Engine::EndOfFrame{};
    }
}

// 1,000 objects side by side in one array, called through their base.
struct PackedSpinners {
    std::vector<PlainSpinner> storage = std::vector<PlainSpinner>(1000);
    std::vector<Plain*> items;
    PackedSpinners() {
        for (auto& s : storage) items.push_back(&s);
    }
    void Run() {
        for (Plain* p : items) p->Update();
    }
};

void BM_LoopFrame1000Components(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    BuildSpinners();
    long before = g_allocations.load();
    for (auto _ : state) Engine::World::Get().Tick();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    PackedSpinners packed;
    Bench::ReportTimeRatio(state, Bench::Measure([] { Engine::World::Get().Tick(); }, [&] { packed.Run(); }),
                           1.5);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_LoopFrame1000Components);

void BM_LoopFrame1000ComponentsAnd100Routines(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    BuildSpinners();
    auto* host = Engine::GameObject::Create("routines")->AddComponent<RoutineHost>();
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0)
            host->StartCoroutine(EveryFrame());
        else if (i % 4 == 1)
            host->StartCoroutine(EveryTwentiethSecond());
        else
            host->StartCoroutine(AtFrameEnds());
    }
    Engine::World::Get().RunFrames(3);  // past the first waits: the steady state
    long before = g_allocations.load();
    for (auto _ : state) Engine::World::Get().Tick();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoopFrame1000ComponentsAnd100Routines);

void BM_Limit1000VirtualCalls(benchmark::State& state) {
    PackedSpinners packed;
    for (auto _ : state) packed.Run();
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_Limit1000VirtualCalls);

void BM_UpdateManagerBroadcast100(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    Engine::World::Get().Reset();
    std::vector<Target> targets(100);
    auto* manager = Tarn::UpdateManager::I();
    for (auto& t : targets) Tarn::UpdateManager::RegisterUpdate(Engine::Action::Bind<&Target::Tick>(&t));
    long before = g_allocations.load();
    for (auto _ : state) manager->Update();
    state.counters["allocs/broadcast"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UpdateManagerBroadcast100);

void BM_LimitStdFunction100(benchmark::State& state) {
    std::vector<Target> targets(100);
    std::vector<std::function<void()>> fns;
    for (auto& t : targets) fns.emplace_back([&t] { t.Tick(); });
    for (auto _ : state)
        for (auto& f : fns) f();
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_LimitStdFunction100);

}  // namespace
