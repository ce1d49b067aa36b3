// Walking a generated graph of 10 chapters and 2,000 nodes (50 steps of four nodes per chapter,
// each node an automatic talk and a tap) from a new record to game over, with a small dispatcher
// that answers every start with its end and taps every announced point, against a plain loop
// that visits the same nodes and actions through a hash map by id and pushes each action into a
// vector (the limit; x_base is the walk over it, limit 5). Reports the heap allocations per node
// of the walk (at most one).
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "game/Common/Datas/FlowData.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace {

using namespace Tarn;
using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using GameFlow::GameFlowBase;
using GameFlow::GameFlowType;

constexpr int kChapters = 10;
constexpr int kSteps = 50;  // steps and groups take two decimal digits of an id
constexpr int kGroups = 4;
constexpr int kNodes = kChapters * kSteps * kGroups;

std::shared_ptr<GameFlow::GameFlowSetting> MakeGraph() {
    auto setting = std::make_shared<GameFlow::GameFlowSetting>();
    for (int c = 1; c <= kChapters; ++c)
        for (int s = 1; s <= kSteps; ++s)
            for (int g = 1; g <= kGroups; ++g) {
                auto node = std::make_shared<GameFlow::GameFlowInfo>(static_cast<Common::Chapter>(c), s, g);
                std::string id = std::to_string(node->GameFlowId->Id);
                auto talk = std::make_shared<GameFlow::GameFlowAction>();
                talk->Type = GameFlowType::Talk;
                talk->Value = "Talk/" + id;
                talk->IsAuto = true;
                auto tap = std::make_shared<GameFlow::GameFlowAction>();
                tap->Type = GameFlowType::NP_Click;
                tap->Value = "NPO/" + id;
                node->Actions = {talk, tap};
                setting->Infos.push_back(node);
            }
    return setting;
}

// The game's and the player's part: each start is answered with its end, each announced
// non-automatic action is started; answers are queued so the stack stays flat.
class Dispatcher {
public:
    explicit Dispatcher(GameFlowBase& flow) : m_flow(flow) {
        m_tapped.reserve(kNodes);
        m_taps.reserve(8);
        Utilities::DomainEvents::Register<&Dispatcher::OnAction>(this);
        flow.EnterFlowEvent.Add(GameFlowBase::EnterFlowHandler::Bind<&Dispatcher::OnEnterFlow>(this));
        flow.GameOverEvent.Add(GameFlowBase::GameOverHandler::Bind<&Dispatcher::OnGameOver>(this));
        flow.ChangeChapterEvent.Add(
            GameFlowBase::ChangeChapterHandler::Bind<&Dispatcher::OnChangeChapter>(this));
    }
    ~Dispatcher() { Utilities::DomainEvents::Unregister<&Dispatcher::OnAction>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    bool Walk() {
        m_flow.NextFlow(0);
        while (!m_answers.empty() && !m_over) {
            auto m = std::move(m_answers.front());
            m_answers.pop_front();
            Utilities::DomainEvents::Raise(m);
        }
        return m_over;
    }
    size_t started = 0;

private:
    void OnAction(const std::shared_ptr<ActionEvent>& m) {
        if (m->State == ActionState::Start) {
            ++started;
            m_flow.Enter(m);
            m->State = ActionState::End;  // the same message comes back as its end
            m_answers.push_back(m);
        } else if (m->State == ActionState::End) {
            m_flow.Exit(m);
            m_flow.OnCompleted(m);
        }
    }
    void OnEnterFlow(const GameFlowBase::IdPtr&, const GameFlowBase::ActionPtr& action) {
        if (action->IsAuto) return;
        // An announced action is announced again at every scan until it ends: tap it once. The
        // repeats come within one step, so the last few taps are enough to look at.
        for (size_t i = m_tapped.size() > 8 ? m_tapped.size() - 8 : 0; i < m_tapped.size(); ++i)
            if (m_tapped[i] == action.get()) return;
        m_tapped.push_back(action.get());
        m_answers.push_back(Tap(action->Value));
    }
    // A tap message, reusing one that nobody holds any more, as a touch handler keeps its own.
    std::shared_ptr<ActionEvent> Tap(const std::string& value) {
        for (auto& kept : m_taps)
            if (kept.use_count() == 1) {
                kept->State = ActionState::Start;
                kept->Value.assign(value);
                return kept;
            }
        m_taps.push_back(std::make_shared<ActionEvent>(ActionType::NP_Click, ActionState::Start, value));
        return m_taps.back();
    }
    void OnGameOver() { m_over = true; }
    void OnChangeChapter(Common::Chapter, Common::Chapter, const std::function<void()>& go) { go(); }

    GameFlowBase& m_flow;
    Engine::Lifetime m_life;
    std::deque<std::shared_ptr<ActionEvent>> m_answers;
    bool m_over = false;
    std::vector<const GameFlow::GameFlowAction*> m_tapped;
    std::vector<std::shared_ptr<ActionEvent>> m_taps;
};

// One walk from a new record to game over; false when it did not end.
bool WalkOnce(const std::shared_ptr<GameFlow::GameFlowSetting>& graph) {
    GameFlowBase flow(Branchs::Branch::Production, graph);
    Dispatcher game(flow);
    flow.Init(std::make_shared<Common::FlowData>());
    return game.Walk() && game.started == static_cast<size_t>(kNodes) * 2;
}

// The limit: the same nodes and actions through a hash map by id, each action into a vector.
void LimitOnce(const GameFlow::GameFlowSetting& graph, const std::vector<int32_t>& order) {
    std::unordered_map<int32_t, GameFlow::GameFlowInfo*> byId;
    for (const auto& info : graph.Infos) byId.emplace(info->GameFlowId->Id, info.get());
    std::vector<GameFlow::GameFlowAction*> visited;
    for (int32_t id : order)
        for (const auto& action : byId.at(id)->Actions) visited.push_back(action.get());
    benchmark::DoNotOptimize(visited.data());
}

std::vector<int32_t> Order(const GameFlow::GameFlowSetting& graph) {
    std::vector<int32_t> order;
    for (const auto& info : graph.Infos) order.push_back(info->GameFlowId->Id);
    return order;
}

// x_base is the walk over the limit, timed in turns in the same run (limit 5).
void BM_FlowWalk(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    auto graph = MakeGraph();
    long allocations = 0;
    for (auto _ : state) {
        long before = g_allocations.load();
        Bench::AllocationTrace trace;
        bool over = WalkOnce(graph);
        allocations += g_allocations.load() - before;
        if (!over) state.SkipWithError("the walk did not end");
    }
    state.counters["allocs_per_node"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations()) / kNodes;
    state.SetItemsProcessed(state.iterations() * kNodes);
    const std::vector<int32_t> order = Order(*graph);
    Bench::ReportTimeRatio(
        state, Bench::Measure([&] { WalkOnce(graph); }, [&] { LimitOnce(*graph, order); }, 9, 2e-2), 5.0);
}
BENCHMARK(BM_FlowWalk)->Unit(benchmark::kMillisecond);

void BM_FlowWalkLimit(benchmark::State& state) {
    auto graph = MakeGraph();
    const std::vector<int32_t> order = Order(*graph);
    for (auto _ : state) LimitOnce(*graph, order);
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FlowWalkLimit)->Unit(benchmark::kMillisecond);

}  // namespace
