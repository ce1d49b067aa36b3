// The animators' share of one frame: 1,000 animators with a looping state and a bool transition
// to test, against the limit of 1 % of a 60 fps frame (167 us). A second case sends one animation
// event per animator per frame to a registered receiver; its x_base is the time of stepping the
// 1,000 animators with events over the same step without events, timed in the same run (limit
// 1.5; us_subject and us_base are the two medians in microseconds). A third case writes two
// property curves per animator every frame (a canvas group's alpha over the run, a rectangle's
// place held); x_quiet is its step against the quiet one. The counters report heap allocations
// per frame; the quiet and the curve cases must stay at zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
int g_sink = 0;

struct Counter : Engine::MonoBehaviour {
    void OnStep(int n) { g_sink += n; }
    static void Reflect(Engine::TypeBuilder<Counter>& t) { t.Method("OnStep", &Counter::OnStep); }
};
const Engine::AutoRegister<Counter> kCounterType;

enum class Extra { None, Event, Curves };

std::shared_ptr<Engine::AnimatorController> MakeController(Extra extra) {
    using namespace Engine;
    auto c = std::make_shared<AnimatorController>();
    c->parameters.push_back({"Open", AnimatorControllerParameterType::Bool});
    AnimatorControllerLayer layer;
    AnimatorState idle;
    idle.name = "Idle";
    idle.length = 1.0f / 60.0f;  // one run per frame, so the event fires every frame
    idle.loop = true;
    if (extra == Extra::Curves)
        idle.curves = {{"", "CanvasGroup", "alpha", {{0, 0, 60, 60}, {idle.length, 1, 60, 60}}},
                       {"", "RectTransform", "anchoredPosition.y", {{0, -200}}}};
    if (extra == Extra::Event) {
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

std::vector<Engine::Animator*> MakeAnimators(Extra extra, std::vector<Engine::GameObject*>& objects) {
    auto controller = MakeController(extra);
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        auto* go = extra == Extra::Curves ? Engine::GameObject::Create<Engine::RectTransform>("npc")
                                          : Engine::GameObject::Create("npc");
        objects.push_back(go);
        if (extra == Extra::Event) go->AddComponent<Counter>();
        if (extra == Extra::Curves) go->AddComponent<Engine::CanvasGroup>();
        animators.push_back(go->AddComponent<Engine::Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    return animators;
}

void RunFrames(benchmark::State& state, Extra extra) {
    Engine::Debug::SetEcho(false);
    std::vector<Engine::GameObject*> objects;
    std::vector<Engine::Animator*> animators = MakeAnimators(extra, objects);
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
    if (extra != Extra::None) {
        // The same step of the same animators by hand, against animators without events or curves.
        std::vector<Engine::Animator*> quiet = MakeAnimators(Extra::None, objects);
        for (auto* a : animators) a->SetEnabled(false);
        for (auto* a : quiet) a->SetEnabled(false);
        Engine::World::Get().Tick(0);
        auto step = [](const std::vector<Engine::Animator*>& list) {
            for (auto* a : list) a->Update(1.0f / 60.0f);
        };
        const Bench::Paired p = Bench::Measure([&] { step(animators); }, [&] { step(quiet); });
        state.counters["us_subject"] = p.subjectSeconds * 1e6;
        state.counters["us_base"] = p.baselineSeconds * 1e6;
        if (extra == Extra::Event)
            Bench::ReportTimeRatio(state, p, 1.5);
        else
            state.counters["x_quiet"] = p.Ratio();
    }
    for (auto* go : objects) Engine::Object::Destroy(go);
    Engine::World::Get().Tick(0);
}

void BM_AnimatorFrame1000(benchmark::State& state) {
    RunFrames(state, Extra::None);
}
void BM_AnimatorFrame1000WithEvents(benchmark::State& state) {
    RunFrames(state, Extra::Event);
}
void BM_AnimatorFrame1000WithCurves(benchmark::State& state) {
    RunFrames(state, Extra::Curves);
}
}  // namespace

BENCHMARK(BM_AnimatorFrame1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatorFrame1000WithEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatorFrame1000WithCurves)->Unit(benchmark::kMicrosecond);
