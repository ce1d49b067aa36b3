// Raising on the domain event bus against calling the same number of std::functions in a
// vector (the limit): a value event (the per-frame drag input) and a class event (the flow's
// message) with 1, 8 and 64 handlers. The counters report heap allocations per raise, which
// must stay at zero for value events.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

#include "bench/AllocationCounter.h"

namespace {
using Tarn::Common::ActionEvent;
using Tarn::Inputs::InputDragEvent;
using Tarn::Utilities::DomainEvents;

float g_sink = 0;

// A listener as the game has them: a plain object with a lifetime token.
struct Listener {
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    void OnDrag(const InputDragEvent& e) { g_sink += e.rotationDelta.x; }
    void OnAction(const std::shared_ptr<ActionEvent>& e) { g_sink += static_cast<float>(e->Type); }
};

void BM_RaiseValueEvent(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (auto& l : listeners) DomainEvents::Register<&Listener::OnDrag>(&l);
    InputDragEvent e{Engine::Vector3(1, 2, 0)};
    long before = g_allocations.load();
    for (auto _ : state) DomainEvents::Raise(e);
    state.counters["allocs/raise"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    for (auto& l : listeners) DomainEvents::Unregister<&Listener::OnDrag>(&l);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_RaiseValueEvent)->Arg(1)->Arg(8)->Arg(64);

void BM_LimitStdFunctionValue(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(const InputDragEvent&)>> fns;
    for (auto& l : listeners) fns.emplace_back([&l](const InputDragEvent& e) { l.OnDrag(e); });
    InputDragEvent e{Engine::Vector3(1, 2, 0)};
    for (auto _ : state)
        for (auto& f : fns) f(e);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_LimitStdFunctionValue)->Arg(1)->Arg(8)->Arg(64);

void BM_RaiseClassEvent(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (auto& l : listeners) DomainEvents::Register<&Listener::OnAction>(&l);
    auto e = std::make_shared<ActionEvent>(Tarn::Common::ActionType::Puzzle, Tarn::Common::ActionState::End,
                                           "Puzzle/Ch1/Safe");
    long before = g_allocations.load();
    for (auto _ : state) DomainEvents::Raise(e);
    state.counters["allocs/raise"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    for (auto& l : listeners) DomainEvents::Unregister<&Listener::OnAction>(&l);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_RaiseClassEvent)->Arg(1)->Arg(8)->Arg(64);

void BM_LimitStdFunctionClass(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(const std::shared_ptr<ActionEvent>&)>> fns;
    for (auto& l : listeners)
        fns.emplace_back([&l](const std::shared_ptr<ActionEvent>& e) { l.OnAction(e); });
    auto e = std::make_shared<ActionEvent>(Tarn::Common::ActionType::Puzzle, Tarn::Common::ActionState::End,
                                           "Puzzle/Ch1/Safe");
    for (auto _ : state)
        for (auto& f : fns) f(e);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_LimitStdFunctionClass)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
