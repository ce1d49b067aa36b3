// One frame of the touch pipeline: two fingers pinching and a third one dragging, through the
// touch handler, the recognisers, the input lock filter and the bus raises (one world frame
// with only the input rig in it), against the limit of a plain loop that computes the same
// deltas and pinch scale from the raw touches. The counter reports heap allocations per frame;
// the steady state must stay at zero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Input/InputManager.h"
#include "game/Input/Touch/DragBehaviour.h"
#include "game/Input/Touch/TapBehaviour.h"
#include "game/Input/Touch/TouchHandler.h"
#include "game/Input/Touch/ZoomBehaviour.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace {
float g_sink = 0;
void OnZoom(const Tarn::Inputs::InputZoomEvent& e) {
    g_sink += e.zoomDelta;
}

// Finger positions of frame i: 0 and 1 spread and close again, 2 circles.
void Positions(int i, Engine::Vector2 out[3]) {
    const float t = static_cast<float>(i % 120) / 120.0f;
    const float spread = 100 + 200 * std::fabs(t - 0.5f);
    out[0] = {960 - spread, 540};
    out[1] = {960 + spread, 540};
    out[2] = {300 + 50 * std::cos(t * 6.283f), 300 + 50 * std::sin(t * 6.283f)};
}

// One frame of the three fingers moving to their places of frame `i`.
void MoveFingers(Engine::World& world, int i) {
    Engine::Vector2 p[3];
    Positions(i, p);
    for (int f = 0; f < 3; ++f) Engine::Input::MoveTouch(f, p[f]);
    world.Tick();
}

void BM_TouchPipelineFrame(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    // The demo pack's input settings: beside the sources, wherever the program is run from.
    const auto source = std::filesystem::path(__FILE__).parent_path().parent_path();
    bool mounted = false;
    for (const auto& pack : {source / "content" / "demo", std::filesystem::path("content/demo"),
                             std::filesystem::path("../content/demo")})
        if (!mounted && std::filesystem::is_directory(pack))
            mounted = Engine::ContentPack::Mount(pack.string());
    if (!mounted) {
        state.SkipWithError("the demo content pack was not found");
        return;
    }
    Tarn::UpdateManager::I();
    auto* manager = Tarn::Inputs::InputManager::I();
    auto* rig = Engine::GameObject::Create("Rig");
    rig->AddComponent<Tarn::Inputs::Touch::TouchHandler>();
    rig->AddComponent<Tarn::Inputs::Touch::TapBehaviour>();
    rig->AddComponent<Tarn::Inputs::Touch::DragBehaviour>();
    rig->AddComponent<Tarn::Inputs::Touch::ZoomBehaviour>();
    manager->Init(false);
    Tarn::Utilities::DomainEvents::Register<Tarn::Inputs::InputZoomEvent>(
        Engine::Callback<const Tarn::Inputs::InputZoomEvent&>::Static<&OnZoom>());
    auto& world = Engine::World::Get();
    Engine::Vector2 p[3];
    Positions(0, p);
    for (int f = 0; f < 3; ++f) Engine::Input::BeginTouch(f, p[f]);
    world.Tick();
    int i = 1;
    for (; i < 60; ++i) {  // warm up: lists and queues reach their size
        MoveFingers(world, i);
    }
    const long before = g_allocations.load();
    for (auto _ : state) {
        MoveFingers(world, i++);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_TouchPipelineFrame);

// The platform's share: the same frames with the rig's components disabled (the engine's touch
// update and the frame loop only).
void BM_PlatformFrameOnly(benchmark::State& state) {
    auto& world = Engine::World::Get();
    for (auto* h : world.FindObjectsOfType<Engine::MonoBehaviour>()) h->SetEnabled(false);
    int i = 1000;
    for (int w = 0; w < 60; ++w) {
        MoveFingers(world, i++);
    }
    const long before = g_allocations.load();
    for (auto _ : state) {
        MoveFingers(world, i++);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlatformFrameOnly);

// The limit: the same deltas and pinch scale straight from the positions.
void BM_PlainTouchLoop(benchmark::State& state) {
    Engine::Vector2 last[3], p[3];
    Positions(0, last);
    int i = 1;
    float lastScale = 1;
    for (auto _ : state) {
        Positions(i++, p);
        Engine::Vector2 d[3];
        for (int f = 0; f < 3; ++f) d[f] = p[f] - last[f];
        const float d0 = (last[0] - last[1]).magnitude(), d1 = (p[0] - p[1]).magnitude();
        const float scale = d0 == 0 ? 1 : d1 / d0;
        g_sink += 10 * (scale - scale / lastScale) + d[2].x * d[2].x + d[2].y * d[2].y;
        lastScale = scale;
        for (int f = 0; f < 3; ++f) last[f] = p[f];
        benchmark::DoNotOptimize(g_sink);
    }
}
BENCHMARK(BM_PlainTouchLoop);
}  // namespace
