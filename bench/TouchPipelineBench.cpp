// One frame of the touch pipeline: two fingers pinching and a third one dragging, through the
// touch handler, the recognisers, the input lock filter and the bus raises (one world frame
// with only the input rig in it), against the limit of a plain loop that computes the same
// deltas and pinch scale from the raw touches (x_plain: the frame's time over the plain loop's,
// timed in turns in the same run). The counter reports heap allocations per frame; the steady
// state must stay at zero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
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

// The limit: the same deltas and pinch scale straight from the positions, frame after frame.
struct PlainTouchLoop {
    Engine::Vector2 last[3];
    int i = 1;
    float lastScale = 1;
    PlainTouchLoop();
    void operator()();
};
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

// A fresh world with the input rig, three fingers down and warmed up: every case starts from
// here, so a case measures the same whether it runs first, alone or repeated. Returns the next
// frame's index, or 0 when the demo pack is missing.
int SetUpRig(bool rigEnabled) {
    Engine::Debug::SetEcho(false);
    auto& world = Engine::World::Get();
    world.Reset();
    // The demo pack's input settings: beside the sources, wherever the program is run from.
    const auto source = std::filesystem::path(__FILE__).parent_path().parent_path();
    bool mounted = false;
    for (const auto& pack : {source / "content" / "demo", std::filesystem::path("content/demo"),
                             std::filesystem::path("../content/demo")})
        if (!mounted && std::filesystem::is_directory(pack))
            mounted = Engine::ContentPack::Mount(pack.string());
    if (!mounted) return 0;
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
    if (!rigEnabled)
        for (auto* h : world.FindObjectsOfType<Engine::MonoBehaviour>()) h->SetEnabled(false);
    Engine::Vector2 p[3];
    Positions(0, p);
    for (int f = 0; f < 3; ++f) Engine::Input::BeginTouch(f, p[f]);
    world.Tick();
    int i = 1;
    for (; i < 60; ++i) MoveFingers(world, i);  // warm up: lists and queues reach their size
    return i;
}

void MeasureFrames(benchmark::State& state, bool rigEnabled) {
    int i = SetUpRig(rigEnabled);
    if (i == 0) {
        state.SkipWithError("the demo content pack was not found");
        return;
    }
    auto& world = Engine::World::Get();
    const long before = g_allocations.load();
    {
        Bench::AllocationTrace trace;
        for (auto _ : state) MoveFingers(world, i++);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    if (rigEnabled) {
        PlainTouchLoop plain;
        auto frame = [&] { MoveFingers(world, i++); };
        state.counters["x_plain"] = Bench::Measure(frame, plain).Ratio();
    }
    benchmark::DoNotOptimize(g_sink);
}

void BM_TouchPipelineFrame(benchmark::State& state) {
    MeasureFrames(state, true);
}
BENCHMARK(BM_TouchPipelineFrame);

// The platform's share: the same frames with the rig's components disabled (the engine's touch
// update and the frame loop only).
void BM_PlatformFrameOnly(benchmark::State& state) {
    MeasureFrames(state, false);
}
BENCHMARK(BM_PlatformFrameOnly);

PlainTouchLoop::PlainTouchLoop() {
    Positions(0, last);
}

void PlainTouchLoop::operator()() {
    Engine::Vector2 p[3];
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

void BM_PlainTouchLoop(benchmark::State& state) {
    PlainTouchLoop loop;
    for (auto _ : state) loop();
}
BENCHMARK(BM_PlainTouchLoop);
}  // namespace
