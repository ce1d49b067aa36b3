// The save replay entering chapter 10, step 25, of a generated 10-chapter graph (2,000 nodes,
// 50 steps of four per chapter; every node a necessary talk that gives and takes an item, raises
// a flag and holds a look-at, plays an ambience instruction and toggles the camera icon and the
// backpack bar), on the demo pack's tables with the dispatcher handling every raised message,
// against walking the same two action lists and reading the same fields without raising
// anything (the limit, timed in the same run: x_base is replay time / walk time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/Items/ItemRepository.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkManager.h"

namespace {

using namespace Tarn;
using Common::ActionState;
using Common::ActionType;
using GameFlow::GameFlowType;

constexpr int kChapters = 10;
constexpr int kSteps = 50;
constexpr int kGroups = 4;

// Fills in the action alone; the event's other fields, such as IsTriggerInStart, keep their
// defaults.
Common::ResultEvent Result(ActionType type, ActionState state, std::string value) {
    Common::ResultEvent r;
    r.Action = std::make_shared<Common::ActionEvent>(type, state, std::move(value));
    return r;
}

GameFlow::GameFlowSystemDisplay Display(GameFlow::FlowMode mode, bool active) {
    GameFlow::GameFlowSystemDisplay d;
    d.State = mode;
    d.IsActive = active;
    return d;
}

// Builds the nodes in chapter, step and group order, all counted from 1. Each node gets its own
// action and audio objects, so nothing mutable is shared between nodes.
std::shared_ptr<GameFlow::GameFlowSetting> MakeGraph() {
    auto setting = std::make_shared<GameFlow::GameFlowSetting>();
    for (int c = 1; c <= kChapters; ++c)
        for (int s = 1; s <= kSteps; ++s)
            for (int g = 1; g <= kGroups; ++g) {
                auto node = std::make_shared<GameFlow::GameFlowInfo>(static_cast<Common::Chapter>(c), s, g);
                // The node's id goes into the talk, look-at and ambience keys to tell them apart,
                // while the item and flag keys are the same in every node.
                std::string id = std::to_string(node->GameFlowId->Id);
                auto talk = std::make_shared<GameFlow::GameFlowAction>();
                talk->Type = GameFlowType::Talk;
                talk->Value = "Talk/" + id;
                // The item given on Enter is the one taken on Exit, so each node pairs a gain with
                // a loss of the same key.
                talk->Gettings = {Items::ItemFlowAction("Item/Ch1/Key", GameFlow::FlowMode::Enter, {})};
                talk->Usings = {Items::ItemFlowAction("Item/Ch1/Key", GameFlow::FlowMode::Exit, {})};
                // The look-at has a Start and no End in the node, which is what leaves it held.
                talk->Results = {Result(ActionType::Flag, ActionState::End, "Flag/Ch1/AnswerA"),
                                 Result(ActionType::LookAtNP, ActionState::Start, "NPO/" + id)};
                auto ambience = std::make_shared<Utilities::AudioEvent>();
                ambience->Action = Utilities::AudioAction::JoinAmbience;
                ambience->Key = "Amb/" + id;
                talk->Audios = {ambience};
                talk->Camera = {Display(GameFlow::FlowMode::Enter, true)};
                talk->ItemStorage = {Display(GameFlow::FlowMode::Enter, true),
                                     Display(GameFlow::FlowMode::Exit, false)};
                node->Actions = {talk};
                setting->Infos.push_back(node);
            }
    return setting;
}

// Sets up the game state the replay needs. The order matters: the pack is mounted before anything
// loads from it, the generated graph is in place before the controller is created, and the flow is
// initialised last.
struct Rig {
    std::unique_ptr<GameFlowController> controller;
    std::shared_ptr<Common::FlowData> record;

    Rig() {
        Engine::Debug::SetEcho(false);
        Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
        auto* settings = Settings::SettingManager::I();
        settings->SetCurrent(Branchs::Branch::Production);
        settings->LoadBranchInfo(Branchs::Branch::Production, true);
        // Must follow LoadBranchInfo, as it replaces the graph of the branch that call loaded.
        // With no current branch the step is skipped and the generated graph goes unused.
        if (Branchs::BranchInfo* branch = settings->Branch()) branch->GameFlow = MakeGraph();
        Datatable::DatatableManager::I()->Init(true);
        Flag::FlagManager::I()->Init();
        Items::ItemRepository::I()->Init();
        Puzzles::PuzzleManager::I()->Init(true);
        TalkManager::I()->Init();
        controller = std::make_unique<GameFlowController>();
        // Chapter 10 leaves nine whole chapters before the record's own: 9 * 50 * 4 = 1,800 nodes,
        // to which the steps of chapter 10 add their share.
        record = std::make_shared<Common::FlowData>(Common::Chapter::Ch10, 25);
        controller->GameFlow()->Init(record);
        // The controller, its flow and the rig are all given the same record object, and the
        // benchmark passes it again to LoadGameData.
        controller->m_flowData = record;
    }
    // Runs while the controller still exists, since members are destroyed after this body; the
    // listeners are gone before the object they belong to.
    ~Rig() { controller->RemoveEventListener(); }
};

void BM_SaveReplay(benchmark::State& state) {
    Rig rig;
    GameFlow::GameFlowBase& flow = *rig.controller->GameFlow();
    // Counted once before timing, from the same two lists that walk visits.
    size_t actions =
        flow.GetPassChapterAction(*rig.record).size() + flow.GetCurrentChapterAction(*rig.record).size();
    auto replay = [&] { rig.controller->LoadGameData(rig.record, {}); };
    // The limit: the same lists built and every field the replay reads visited, nothing raised.
    long sink = 0;
    // Builds both lists anew on every call, so the cost of collecting the actions is part of the
    // baseline too. The braced list keeps the two results alive until the outer loop ends.
    auto walk = [&] {
        for (const auto& list :
             {flow.GetPassChapterAction(*rig.record), flow.GetCurrentChapterAction(*rig.record)})
            for (const auto& a : list) {
                // The sum has no meaning of its own; it makes each field read count towards a
                // result that DoNotOptimize keeps, so the compiler can't drop the walk.
                sink += static_cast<long>(a->Type) + a->IsNecessary + a->IsOverPass;
                for (const auto& r : a->Results)
                    sink += static_cast<long>(r.Action->Type) + r.IsTriggerInStart;
                for (const auto& i : a->Gettings) sink += static_cast<long>(i.Key.size());
                for (const auto& i : a->Usings) sink += static_cast<long>(i.Key.size());
                sink += static_cast<long>(a->Audios.size() + a->Camera.size() + a->ItemStorage.size() +
                                          a->LetterBox.size() + a->Overlay.size());
            }
        benchmark::DoNotOptimize(sink);
    };
    for (auto _ : state) replay();
    // Timed separately from the loop above, with replay as the subject and walk as the baseline.
    // The ratio is only printed; no limit is applied to it.
    Bench::Paired paired = Bench::Measure(replay, walk, 5, 2e-2);
    state.counters["x_base"] = paired.Ratio();
    state.counters["actions"] = static_cast<double>(actions);
    // Set after the loop, when the iteration count is final. The items per second reported are
    // therefore replayed actions, not whole replays: 10 iterations over 1,900 actions would count
    // as 19,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(actions));
}
BENCHMARK(BM_SaveReplay)->Unit(benchmark::kMillisecond);

}  // namespace
