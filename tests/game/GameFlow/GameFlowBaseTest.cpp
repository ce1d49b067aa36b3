#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Items/ItemRepository.h"
#include "game/Panoramas/PanoramaManager.h"
#include "tests/game/GameFlow/FlowGraphBuilder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/Panoramas/PanoramaRig.h"

using namespace FlowTest;
using GameFlow::GameFlowType;
using Type = GameFlowType;

namespace {

struct Walk {
    GameFlowBase& flow;
    RecordingDispatcher& game;
    Engine::LogCapture& log;
    std::shared_ptr<Common::FlowData> record;

    bool Saw(const std::string& message) const {
        return std::find(game.messages.begin(), game.messages.end(), message) != game.messages.end();
    }
    bool Started(const std::string& message) const {
        return std::find(game.started.begin(), game.started.end(), message) != game.started.end();
    }
    bool Open(int32_t id) const {
        return std::any_of(flow.CurrentFlows.begin(), flow.CurrentFlows.end(),
                           [id](const auto& x) { return x->Id == id; });
    }
    bool Passed(int32_t id) const {
        return std::find(record->PassGroups.begin(), record->PassGroups.end(), id) !=
               record->PassGroups.end();
    }
};

// A listener that keeps every start message it hears.
struct StartKeeper {
    std::vector<std::shared_ptr<ActionEvent>> kept;
    Engine::Lifetime life;
    StartKeeper() { Utilities::DomainEvents::Register<&StartKeeper::OnAction>(this); }
    ~StartKeeper() { Utilities::DomainEvents::Unregister<&StartKeeper::OnAction>(this); }
    const Engine::Lifetime& GetLifetime() const { return life; }
    void OnAction(const std::shared_ptr<ActionEvent>& m) {
        if (m->State == ActionState::Start) kept.push_back(m);
    }
};

struct FlowCase {
    const char* name;
    std::vector<NodePlan> graph;
    std::function<void(Walk&)> play;
};

const std::string kFlagA = "Flag/Ch1/AnswerA";
const std::string kFlagB = "Flag/Ch1/AnswerB";
const std::string kStudy = "Panorama/Ch1/Study";

const FlowCase kCases[] = {
    {"AutomaticStartsOnceAnnouncedRepeats",
     {{10101, {{Type::Talk, "T", true}}}, {10102, {{Type::NP_Click, "N"}}}},
     [](Walk& r) {
         r.game.answerStarts = r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.flow.NextFlow(0);
         EXPECT_EQ(r.game.started, std::vector<std::string>{"Talk Start T"});
         EXPECT_EQ(r.game.entered, (std::vector<int32_t>{10101, 10102, 10102}));
     }},
    {"FlagAlreadyTrueAtTheScanCompletesAtOnce",
     {{10101, {{Type::Flag, kFlagA}}}, {10201, {{Type::Talk, "T2", true}}}},
     [](Walk& r) {
         Flag::FlagManager::I()->SetState(kFlagA, true);
         r.flow.NextFlow(0);
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_TRUE(r.Started("Talk Start T2"));
     }},
    {"FlagSetWithoutItsMessageNeverCompletes",
     {{10101, {{Type::Flag, kFlagA}}}, {10201, {{Type::Talk, "T2", true}}}},
     [](Walk& r) {
         r.flow.NextFlow(0);
         Flag::FlagManager::I()->SetState(kFlagA, true);
         r.flow.NextFlow(0);
         r.game.Play(3);
         EXPECT_TRUE(r.Open(10101));
         EXPECT_TRUE(r.game.steps.empty());
         // Its message does.
         r.game.Raise(ActionType::Flag, ActionState::End, kFlagA);
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
     }},
    {"GameFlowActionCompletesAtOnceWithoutAnExitStep",
     {{10101, {{Type::GameFlow, ""}}},
      {10102, {{Type::Talk, "Opened", true}}, {10101}},
      {10201, {{Type::NP_Click, "N2"}}}},
     [](Walk& r) {
         r.flow.NextFlow(0);
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_FALSE(r.Started("Talk Start Opened")) << "no exit step, so no unlock";
         EXPECT_EQ(r.game.saves, (std::vector<std::pair<int32_t, bool>>{{10201, true}}))
             << "the node's pass and the step change are one completion, saved once";
     }},
    {"TwoUnlockIdsOpenOnlyOnTheSecond",
     {{10101, {{Type::NP_Click, "A"}}},
      {10102, {{Type::NP_Click, "B"}}},
      {10103, {{Type::Talk, "C", true}}, {10101, 10102}},
      {10104, {{Type::NP_Click, "D"}}}},
     [](Walk& r) {
         r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.game.Raise(ActionType::NP_Click, ActionState::Start, "A");
         r.game.Pump();
         EXPECT_TRUE(r.Passed(10101));
         EXPECT_FALSE(r.Open(10103));
         r.game.Raise(ActionType::NP_Click, ActionState::Start, "B");
         r.game.Pump();
         EXPECT_TRUE(r.Started("Talk Start C"));
     }},
    {"EarlyStepEndSkipsTheRestsPuzzles",
     {{10101, {{Type::NP_Click, "A"}}},
      {10102, {{Type::Talk, "X", false, false}, {Type::Puzzle, "P1"}, {Type::Puzzle, "P2"}}},
      {10201, {{Type::NP_Click, "N2"}}}},
     [](Walk& r) {
         r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.game.Raise(ActionType::NP_Click, ActionState::Start, "A");
         r.game.Pump();
         EXPECT_TRUE(r.Saw("Puzzle Skip P1"));
         EXPECT_TRUE(r.Saw("Puzzle Skip P2"));
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_EQ(r.game.saves, (std::vector<std::pair<int32_t, bool>>{{10201, true}}));
     }},
    // A relocked node is withdrawn for the rest of the session but not recorded, so a reload
    // opens it again once its own unlock ids have passed.
    {"RelockedNodeIsNotRecordedAndOpensAgainAfterAReload",
     {{10101, {{Type::NP_Click, "A"}}},
      {10102, {{Type::Talk, "H", false, false}}, {}, {10101}},
      {10103, {{Type::NP_Click, "B"}}},
      {10104, {{Type::Talk, "Late", false, false}}, {10103}, {10101}}},
     [](Walk& r) {
         r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.game.Raise(ActionType::NP_Click, ActionState::Start, "A");
         r.game.Pump();
         EXPECT_TRUE(r.log.Contains("移除 10102"));
         EXPECT_FALSE(r.Open(10102));
         EXPECT_FALSE(r.Passed(10102));
         auto reload = [&r](std::vector<int32_t> passed) {
             GameFlowBase reloaded(Branchs::Branch::Production, r.flow.Setting());
             auto stored = std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(10101));
             stored->PassGroups = std::move(passed);
             reloaded.Init(stored);
             std::vector<int32_t> open;
             for (const auto& id : reloaded.CurrentFlows) open.push_back(id->Id);
             return open;
         };
         EXPECT_EQ(reload({10101}), (std::vector<int32_t>{10102, 10103}));
         EXPECT_EQ(reload({10101, 10103}), (std::vector<int32_t>{10102, 10104}));
         EXPECT_EQ(reload({}), (std::vector<int32_t>{10101, 10102, 10103}));
     }},
    {"LastStepOfAChapterSavesTheNextChapterBeforeChanging",
     {{10101, {{Type::NP_Click, "A"}}}, {20101, {{Type::Talk, "Ch2", true}}}},
     [](Walk& r) {
         r.game.continueChapter = false;
         size_t savesAtChange = 0;
         r.flow.ChangeChapterEvent.Add(GameFlowBase::ChangeChapterHandler::Make(
             &savesAtChange, [&](auto, auto, const auto&) { savesAtChange = r.game.saves.size(); }));
         r.flow.NextFlow(0);
         r.game.Pump();
         ASSERT_EQ(r.game.chapters.size(), 1u);
         EXPECT_EQ(r.game.chapters[0], (std::pair{Common::Chapter::Ch1, Common::Chapter::Ch2}));
         ASSERT_EQ(savesAtChange, 1u);
         EXPECT_EQ(r.game.saves.back(), (std::pair<int32_t, bool>{20101, true}));
         EXPECT_FALSE(r.Started("Talk Start Ch2"));
         r.game.continuation();
         EXPECT_TRUE(r.Started("Talk Start Ch2"));
     }},
    {"CompletionInsideTheScanChangesCurrentFlows",
     {{10101, {{Type::GameFlow, ""}}}, {10102, {{Type::Talk, "T", true}}}},
     [](Walk& r) {
         r.game.answerStarts = false;
         r.flow.NextFlow(0);
         EXPECT_EQ(r.game.started, std::vector<std::string>{"Talk Start T"});
         ASSERT_EQ(r.flow.CurrentFlows.size(), 1u);
         EXPECT_EQ(r.flow.CurrentFlows[0]->Id, 10102);
     }},
    // A result that completes another node of its own step is handled after the completion that
    // raised it: the step ends once, and the node that raised it is recorded in its own step.
    {"ResultEndingTheStepInsideItsOwnRaiseLeavesTheNextStepsRecordClean",
     {{10101,
       {{Type::NP_Click, "Drawer", false, true, {Result(ActionType::Flag, ActionState::End, kFlagA)}}}},
      {10102, {{Type::Flag, kFlagA}}},
      {10201, {{Type::NP_Click, "N2"}}},
      {10301, {{Type::NP_Click, "N3"}}}},
     [](Walk& r) {
         r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.game.Raise(ActionType::NP_Click, ActionState::End, "Drawer");
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_TRUE(r.Open(10201));
         EXPECT_TRUE(r.record->PassGroups.empty());
         for (const auto& [id, isRecord] : r.game.saves) EXPECT_LT(id, 10300) << "no step is skipped";
     }},
    {"ResultEndingTheStepInsideItsOwnRaiseDoesNotSkipAnOptionalStep",
     {{10101,
       {{Type::NP_Click, "Drawer", false, true, {Result(ActionType::Flag, ActionState::End, kFlagA)}}}},
      {10102, {{Type::Flag, kFlagA}}},
      {10201, {{Type::NP_Click, "N2", false, false}}},
      {10301, {{Type::NP_Click, "N3"}}}},
     [](Walk& r) {
         r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.game.Raise(ActionType::NP_Click, ActionState::End, "Drawer");
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_TRUE(r.Open(10201));
     }},
    // The scan gathers the hint, then a flag already true ends the step: the hint belongs to the
    // step that has gone and never starts.
    {"ScanThatLeavesItsStepStartsNothingItGathered",
     {{10101, {{Type::Talk, "Hint", true, false}}},
      {10102, {{Type::Flag, kFlagA}}},
      {10201, {{Type::NP_Click, "N2"}}}},
     [](Walk& r) {
         r.game.answerStarts = r.game.playerPlays = false;
         Flag::FlagManager::I()->SetState(kFlagA, true);
         r.flow.NextFlow(0);
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_FALSE(r.Started("Talk Start Hint"));
         EXPECT_TRUE(r.Open(10201));
     }},
    {"ValueDifferingInLetterCaseMatchesNothing",
     {{10101, {{Type::NP_Click, "NPO/Ch1/Drawer"}}}},
     [](Walk& r) {
         r.game.playerPlays = false;
         r.flow.NextFlow(0);
         r.game.Raise(ActionType::NP_Click, ActionState::End, "npo/ch1/drawer");
         EXPECT_TRUE(r.Open(10101));
         EXPECT_EQ(r.flow.CurrentFlows[0]->Pointer(), 0);
         EXPECT_TRUE(r.game.saves.empty());
     }},
    {"WalkResultIsAwaitedBeforeTheOtherResults",
     {{10101,
       {{Type::NP_Click,
         "A",
         false,
         true,
         {Result(ActionType::Panorama_Enter_Walk, ActionState::Start, kStudy),
          Result(ActionType::Flag, ActionState::End, kFlagB)}}}},
      {10201, {{Type::NP_Click, "N2"}}}},
     [](Walk& r) {
         r.flow.NextFlow(0);
         r.game.Pump();
         EXPECT_FALSE(Flag::FlagManager::I()->IsTrue(kFlagB));
         EXPECT_TRUE(r.game.steps.empty());
         r.game.Play(3);
         EXPECT_TRUE(Flag::FlagManager::I()->IsTrue(kFlagB));
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
         EXPECT_EQ(Panoramas::PanoramaManager::I()->Current(), kStudy);
         EXPECT_FALSE(r.Saw("Panorama_Enter_Walk Start " + kStudy)) << "the walk itself is not raised";
     }},
    {"FailedWalkStillRaisesTheOtherResultsAndMovesOn",
     {{10101,
       {{Type::NP_Click,
         "A",
         false,
         true,
         {Result(ActionType::Panorama_Enter_Walk, ActionState::Start, "Panorama/Ch1/Nowhere"),
          Result(ActionType::Flag, ActionState::End, kFlagB)}}}},
      {10201, {{Type::NP_Click, "N2"}}}},
     [](Walk& r) {
         r.flow.NextFlow(0);
         r.game.Play(3);
         EXPECT_TRUE(r.log.Contains(Engine::LogType::Error,
                                    "Error : Target Paranomic 'Panorama/Ch1/Nowhere' is not set up yet!!"));
         EXPECT_TRUE(Flag::FlagManager::I()->IsTrue(kFlagB));
         EXPECT_EQ(r.game.steps, std::vector<int32_t>{10201});
     }},
    {"StartMessagesAListenerKeepsStayAsRaised",
     {{10101, {{Type::Talk, "T1", true}}},
      {10201, {{Type::Talk, "T2", true}}},
      {10301, {{Type::Talk, "T3", true}}}},
     [](Walk& r) {
         StartKeeper keeper;
         r.flow.NextFlow(0);
         r.game.Play(3);
         ASSERT_EQ(keeper.kept.size(), 3u);
         for (size_t i = 0; i < 3; ++i)
             EXPECT_EQ(Describe(*keeper.kept[i]), "Talk Start T" + std::to_string(i + 1))
                 << "a later start must not reuse a message still held";
     }},
};

class GameFlowBaseCase : public ::testing::TestWithParam<FlowCase> {};

TEST_P(GameFlowBaseCase, Walks) {
    Engine::LogCapture log;
    ASSERT_NE(LoadDemo(), nullptr);
    PanoramaRig::RegisterDemoScenes();
    Engine::World::Get().SetSceneLoadLatencyFrames(1);  // a panorama switch takes frames, as on a device
    GameFlowBase flow(Branchs::Branch::Production, Graph(GetParam().graph));
    RecordingDispatcher game(flow);
    auto record = std::make_shared<Common::FlowData>();
    flow.Init(record);
    Walk walk{flow, game, log, record};
    GetParam().play(walk);
}

INSTANTIATE_TEST_SUITE_P(TwoChapterGraph, GameFlowBaseCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Two engines on one graph number its nodes in the order each loaded them, and a node's id
// remembers only the last one's number: each engine still finds its own open node, not the node
// that stands at that number in its own table.
TEST(GameFlowBaseTables, TwoEnginesOnOneGraphEachFindTheirOwnNodes) {
    Engine::LogCapture log;
    ASSERT_NE(LoadDemo(), nullptr);
    auto graph = Graph({{10101, {{Type::Talk, "T1", true}}},
                        {10201, {{Type::NP_Click, "N1"}}},
                        {20101, {{Type::Talk, "T3", true}}},
                        {20201, {{Type::NP_Click, "N2"}}}});
    // The other engine stands in chapter 2 and loads chapter 1 after it: 20101 is its first node,
    // 10101 its third.
    GameFlowBase other(Branchs::Branch::Production, graph);
    auto otherRecord = std::make_shared<Common::FlowData>();
    otherRecord->RecordId = std::make_shared<GameFlow::GameFlowId>(20101);
    other.Init(otherRecord);
    other.LoadChapter(Common::Chapter::Ch1);
    ASSERT_TRUE(other.IsCurrentFlow(Type::Talk, "T3"));
    // This one loads chapter 1, then chapter 2: 20101 is its third.
    GameFlowBase flow(Branchs::Branch::Production, graph);
    flow.Init(std::make_shared<Common::FlowData>());
    flow.LoadChapter(Common::Chapter::Ch2);
    EXPECT_TRUE(flow.IsCurrentFlow(Type::Talk, "T1"));
    EXPECT_TRUE(other.IsCurrentFlow(Type::Talk, "T3"));
    EXPECT_FALSE(other.IsCurrentFlow(Type::Talk, "T1"));
}

// A chapter loads the graph's nodes as the list stands then: sorted in place or grown after the
// engine first loaded a chapter.
TEST(GameFlowBaseTables, AChapterLoadsTheGraphAsItStandsWhenItLoads) {
    Engine::LogCapture log;
    ASSERT_NE(LoadDemo(), nullptr);
    auto graph = Graph({{20101, {{Type::Talk, "T3"}}},
                        {10102, {{Type::NP_Click, "N2"}}},
                        {10101, {{Type::NP_Click, "N1"}}}});
    GameFlowBase flow(Branchs::Branch::Production, graph);
    flow.LoadChapter(Common::Chapter::Ch2);
    graph->Sort();
    flow.Init(std::make_shared<Common::FlowData>());
    std::vector<int32_t> open;
    for (const auto& id : flow.CurrentFlows) open.push_back(id->Id);
    EXPECT_EQ(open, (std::vector<int32_t>{10101, 10102}));
    graph->Infos.push_back(Graph({{20102, {{Type::NP_Click, "N4"}}}})->Infos[0]);
    EXPECT_EQ(flow.GetInfo(20102), graph->Infos[3]);
}

}  // namespace

namespace {

// An End is matched by its Exit and again by its completion. The list and the nodes' pointers
// are public: a change made between the two calls is what the completion must see. Both nodes
// wait on an "N".
struct BetweenCase {
    const char* name;
    std::function<void(GameFlowBase&)> change;
    std::vector<int32_t> completed;  // the nodes whose "N" the completion completed
};

const BetweenCase kBetween[] = {
    {"NothingChanged", [](GameFlowBase&) {}, {10101}},
    // 10101 moved on to "M": the End of "N" is 10102's.
    {"PointerMoved", [](GameFlowBase& f) { f.CurrentFlows[0]->SetPointer(1); }, {10102}},
    // Same list room and length, other order: the first match is now 10102.
    {"EntriesSwapped", [](GameFlowBase& f) { std::swap(f.CurrentFlows[0], f.CurrentFlows[1]); }, {10102}},
    // An id of 10101 that is not the node's own still finds the node.
    {"OwnIdReplaced",
     [](GameFlowBase& f) { f.CurrentFlows[0] = std::make_shared<GameFlow::GameFlowId>(10101); },
     {10101}},
};

class GameFlowBaseBetween : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(GameFlowBaseBetween, TheCompletionSeesChangesMadeAfterTheExit) {
    Engine::LogCapture log;
    ASSERT_NE(LoadDemo(), nullptr);
    auto graph = Graph({{10101, {{Type::NP_Click, "N"}, {Type::NP_Click, "M"}}},
                        {10102, {{Type::NP_Click, "N"}, {Type::NP_Click, "M2"}}}});
    GameFlowBase flow(Branchs::Branch::Production, graph);
    flow.Init(std::make_shared<Common::FlowData>());
    ASSERT_EQ(flow.CurrentFlows.size(), 2u);
    auto end = std::make_shared<ActionEvent>(ActionType::NP_Click, ActionState::End, "N");
    flow.Exit(end);
    GetParam().change(flow);
    flow.OnCompleted(end);
    std::vector<int32_t> completed;
    for (const auto& info : graph->Infos)
        if (info->Actions[0]->Mode() == GameFlow::GameFlowActionMode::Completed)
            completed.push_back(info->GameFlowId->Id);
    EXPECT_EQ(completed, GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(OneStep, GameFlowBaseBetween, ::testing::ValuesIn(kBetween),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
