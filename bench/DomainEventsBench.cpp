// Raising on the domain event bus against calling the same number of std::functions in a
// vector (the limit): a value event (the per-frame drag input) and a class event (the flow's
// message) with 1, 8 and 64 handlers. The handlers of the first cases all add into one global,
// a chain that sets the pace; the "OwnCounts" cases count into each listener's own member, so
// the dispatch shows. Every case prints x_base against its std::function loop timed in the same
// run (limits: value events 1.2 at 8 and 64 handlers and 1.8 at one, class events 2.5 at one and
// 2 at 8 and 64). The counters report heap allocations per raise, which must stay at zero, and
// for the "OwnCounts" cases the two times compared (ns per raise, ns per loop).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Object.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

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
    int count = 0;
    void OnDragCount(const InputDragEvent&) { ++count; }
};

double ValueLimit(long handlers) {
    return handlers == 1 ? 1.8 : 1.2;
}
double ClassLimit(long handlers) {
    return handlers == 1 ? 2.5 : 2.0;
}

// The same raise on the bus and through a vector of std::function calling the same handler.
template <auto Method, class E>
Bench::Paired PairWithStdFunctions(std::vector<Listener>& listeners, const E& e) {
    std::vector<std::function<void(const E&)>> fns;
    for (auto& l : listeners) fns.emplace_back([&l](const E& v) { (l.*Method)(v); });
    return Bench::Measure([&] { DomainEvents::Raise(e); },
                          [&] {
                              for (auto& f : fns) f(e);
                          });
}

void BM_RaiseValueEvent(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (auto& l : listeners) DomainEvents::Register<&Listener::OnDrag>(&l);
    InputDragEvent e{Engine::Vector3(1, 2, 0)};
    long before = g_allocations.load();
    for (auto _ : state) DomainEvents::Raise(e);
    state.counters["allocs/raise"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    Bench::ReportTimeRatio(state, PairWithStdFunctions<&Listener::OnDrag>(listeners, e),
                           ValueLimit(state.range(0)));
    for (auto& l : listeners) DomainEvents::Unregister<&Listener::OnDrag>(&l);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_RaiseValueEvent)->Arg(1)->Arg(8)->Arg(64);

void BM_RaiseValueEventOwnCounts(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (auto& l : listeners) DomainEvents::Register<&Listener::OnDragCount>(&l);
    InputDragEvent e{Engine::Vector3(1, 2, 0)};
    long before = g_allocations.load();
    for (auto _ : state) DomainEvents::Raise(e);
    state.counters["allocs/raise"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    const Bench::Paired paired = PairWithStdFunctions<&Listener::OnDragCount>(listeners, e);
    Bench::ReportTimeRatio(state, paired, ValueLimit(state.range(0)));
    state.counters["ns_raise"] = paired.subjectSeconds * 1e9;
    state.counters["ns_loop"] = paired.baselineSeconds * 1e9;
    for (auto& l : listeners) {
        DomainEvents::Unregister<&Listener::OnDragCount>(&l);
        benchmark::DoNotOptimize(l.count);
    }
}
BENCHMARK(BM_RaiseValueEventOwnCounts)->Arg(1)->Arg(8)->Arg(64);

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
    Bench::ReportTimeRatio(state, PairWithStdFunctions<&Listener::OnAction>(listeners, e),
                           ClassLimit(state.range(0)));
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
