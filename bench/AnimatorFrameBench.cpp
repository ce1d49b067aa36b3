// The animators' share of one frame: 1,000 animators with a looping state and a bool transition
// to test, against the limit of 1 % of a 60 fps frame (167 us). A second case sends one animation
// event per animator per frame to a registered receiver; its x_base is the time of stepping the
// 1,000 animators with events over the same step without events, timed in the same run (limit
// 1.5). The counters report heap allocations per frame; the quiet case must stay at zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"

namespace {
int g_sink = 0;

struct Counter : Engine::MonoBehaviour {
    void OnStep(int n) { g_sink += n; }
    static void Reflect(Engine::TypeBuilder<Counter>& t) { t.Method("OnStep", &Counter::OnStep); }
};
const Engine::AutoRegister<Counter> kCounterType;

std::shared_ptr<Engine::AnimatorController> MakeController(bool withEvent) {
    using namespace Engine;
    auto c = std::make_shared<AnimatorController>();
    c->parameters.push_back({"Open", AnimatorControllerParameterType::Bool});
    AnimatorControllerLayer layer;
    AnimatorState idle;
    idle.name = "Idle";
    idle.length = 1.0f / 60.0f;  // one run per frame, so the event fires every frame
    idle.loop = true;
    if (withEvent) {
        AnimationEvent e;
        e.time = idle.length / 2;
        e.functionName = "OnStep";
        e.intParameter = 1;
        idle.events.push_back(e);
    }
    AnimatorState open;
    open.name = "Open";
    layer.states = {idle, open};
    AnimatorStateTransition t;
    t.from = "Idle";
    t.to = "Open";
    t.conditions.push_back({"Open", AnimatorConditionMode::If, 0});
    layer.transitions.push_back(t);
    c->layers.push_back(layer);
    return c;
}

std::vector<Engine::Animator*> MakeAnimators(bool withEvent, std::vector<Engine::GameObject*>& objects) {
    auto controller = MakeController(withEvent);
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        auto* go = Engine::GameObject::Create("npc");
        objects.push_back(go);
        if (withEvent) go->AddComponent<Counter>();
        animators.push_back(go->AddComponent<Engine::Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    return animators;
}

void RunFrames(benchmark::State& state, bool withEvent) {
    Engine::Debug::SetEcho(false);
    std::vector<Engine::GameObject*> objects;
    std::vector<Engine::Animator*> animators = MakeAnimators(withEvent, objects);
    Engine::World::Get().Tick();
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        Engine::World::Get().Tick(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    benchmark::DoNotOptimize(g_sink);
    if (withEvent) {
        // The same step of the same animators by hand, against animators without events.
        std::vector<Engine::Animator*> quiet = MakeAnimators(false, objects);
        for (auto* a : animators) a->SetEnabled(false);
        for (auto* a : quiet) a->SetEnabled(false);
        Engine::World::Get().Tick(0);
        auto step = [](const std::vector<Engine::Animator*>& list) {
            for (auto* a : list) a->Update(1.0f / 60.0f);
        };
        Bench::ReportTimeRatio(state, Bench::Measure([&] { step(animators); }, [&] { step(quiet); }), 1.5);
    }
    for (auto* go : objects) Engine::Object::Destroy(go);
    Engine::World::Get().Tick(0);
}

void BM_AnimatorFrame1000(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_AnimatorFrame1000WithEvents(benchmark::State& state) {
    RunFrames(state, true);
}
}  // namespace

BENCHMARK(BM_AnimatorFrame1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatorFrame1000WithEvents)->Unit(benchmark::kMicrosecond);
