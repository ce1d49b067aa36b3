/*
 * Exercises a running flow engine on small graphs: what it previews, preloads, replays and answers
 * about its open nodes, and how the manager and Main hold it. The fixture loads demo content,
 * records audio operations through a listener and captures the log. Most tests build a graph, pass
 * it with a record to Start, then drive the engine and compare those recordings. Nodes are shared
 * between the graph and each engine started on it, so pointers and preload marks changed through
 * one are seen by the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/reflection/JsonUtility.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Common/Datas/FlowData.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/GameFlow/GameFlowManager.h"
#include "game/GameFlow/Main.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFlow/FlowGraphBuilder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Type = GameFlow::GameFlowType;

namespace {

// Builds a real audio instruction, so a test sees its effect through the audio manager's listener
// rather than through the object itself.
std::shared_ptr<Utilities::AudioEvent> Audio(std::string listening, Utilities::AudioAction action,
                                             std::string key) {
    auto audio = std::make_shared<Utilities::AudioEvent>();
    audio->ListeningEvent = std::move(listening);
    audio->Action = action;
    audio->Key = std::move(key);
    return audio;
}

// Shared state of these tests. The log capture is a member and so is already running when SetUp
// loads the content.
class GameFlowLookAheadTest : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so no test runs without its content.
    void SetUp() override {
        ASSERT_NE(LoadDemo(), nullptr);
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            // Operations are kept if they are flagged for recording, and preloads are kept in any
            // case, as the look-ahead tests compare exactly those. Each entry reads as the
            // operation, a space and the key.
            if (i.Record || i.Operation == "PreloadAudio") audio.push_back(i.Operation + " " + i.Key);
        });
    }
    // The listener captures this fixture, so it has to be replaced before the fixture is
    // destroyed; otherwise later audio would call into a dead object.
    void TearDown() override { Vix::VixAudioManager::SetListener({}); }

    // The default record is created anew on each call, so two engines started in one test do not
    // share progress through it. Init has to run before the flow lists are used.
    std::shared_ptr<GameFlowBase> Start(
        std::shared_ptr<GameFlow::GameFlowSetting> graph,
        std::shared_ptr<Common::FlowData> record = std::make_shared<Common::FlowData>()) {
        auto flow = std::make_shared<GameFlowBase>(Branchs::Branch::Production, std::move(graph));
        flow->Init(std::move(record));
        return flow;
    }

    std::vector<std::string> audio;
    Engine::LogCapture log;
};

// The third value of an action marks it automatic. Only an automatic next action comes with its
// node and position; for others the outputs stay null and -1.
TEST_F(GameFlowLookAheadTest, PreviewsFollowTheNodeThenItsUnlocksThenTheOpenAndNextNodes) {
    auto flow = Start(Graph({{10101, {{Type::Talk, "T"}, {Type::NP_Click, "N"}, {Type::Cinema, "C", true}}},
                             {10201, {{Type::NP_Click, "Next1"}}},
                             {10202, {{Type::Talk, "Next2", true}}}}));
    auto id = flow->CurrentFlows.at(0);
    GameFlowBase::IdPtr node;
    int32_t index = -1;
    // A next action that is not automatic is given without a node or position.
    EXPECT_EQ(flow->PreviewNextAction(id, false, node, index)->Value, "N");
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(index, -1);
    id->SetPointer(1);
    EXPECT_EQ(flow->PreviewNextAction(id, true, node, index)->Value, "C");
    EXPECT_EQ(node, id);
    // The position given is one past the action's index: "C" is at index 2 and gives 3, and
    // "Next2" below is at index 0 and gives 1.
    EXPECT_EQ(index, 3);
    // On the last action of the only open node, unlocking nothing: the automatic next node first.
    id->SetPointer(2);
    // 10201 comes first in the graph, but its action waits for a click, so the automatic one in
    // 10202 is chosen ahead of it.
    EXPECT_EQ(flow->PreviewNextAction(id, false, node, index)->Value, "Next2");
    EXPECT_EQ(node->Id, 10202);
    EXPECT_EQ(index, 1);
    // Neither a null pointer nor an id of 0 leads to a node, and both give no preview instead of
    // failing.
    EXPECT_EQ(flow->PreviewNextAction(nullptr, false), nullptr);
    EXPECT_EQ(flow->PreviewNextAction(std::make_shared<GameFlow::GameFlowId>(), false), nullptr);
}

// Both nodes belong to chapter 1, step 1 and differ only in their group, so they are open together
// and the queries have to look at each of them.
TEST_F(GameFlowLookAheadTest, QueriesOnTheOpenNodes) {
    auto flow = Start(Graph(
        {{10101, {{Type::NP_Click, "NPO/Ch1/Drawer"}}}, {10102, {{Type::Transfer, "Panorama/Ch1/Hall"}}}}));
    EXPECT_TRUE(flow->IsCurrentFlow(Type::NP_Click, "NPO/Ch1/Drawer"));
    EXPECT_FALSE(flow->IsCurrentFlow(Type::Talk, "NPO/Ch1/Drawer"));
    EXPECT_EQ(flow->GetTransferEnterPanorama("Panorama/Ch1/Hall")->Id, 10102);
    // When no open transfer leads there, the result is a null id object, not a null pointer, so
    // the caller tests IsNull.
    EXPECT_TRUE(flow->GetTransferEnterPanorama("Panorama/Ch1/Study")->IsNull());
    auto a = flow->CurrentFlows[0];
    EXPECT_TRUE(GameFlowBase::IsSame(a, std::make_shared<GameFlow::GameFlowId>(10101)));
    // Two null ids do not count as the same node, so a missing id cannot match another missing one
    // by accident.
    EXPECT_FALSE(GameFlowBase::IsSame(std::make_shared<GameFlow::GameFlowId>(),
                                      std::make_shared<GameFlow::GameFlowId>()));
    EXPECT_TRUE(GameFlowBase::IsEmpty(nullptr));
    EXPECT_TRUE(GameFlowBase::IsEmpty(std::make_shared<GameFlow::GameFlowId>()));
    EXPECT_FALSE(GameFlowBase::IsEmpty(a));
}

TEST_F(GameFlowLookAheadTest, PreloadingSkipsAutomaticActionsOnceAndLoadsCinemasAndMusic) {
    auto graph = Graph({{10101, {{Type::Cinema, "Cinema/Ch1/Open"}}},
                        {10102, {{Type::Cinema, "Cinema/Ch1/Auto", true}}},
                        {10103, {{Type::Talk, "T"}}}});
    // Three kinds of instruction on one action: the background music is preloaded, the sound
    // effect is not, and the cross-fade is tried too, but its key does not exist, so it ends as a
    // logged error.
    graph->Infos[2]->Actions[0]->Audios = {
        Audio("Start", Utilities::AudioAction::PlayBGM, "Music/Ch1/Hall"),
        Audio("Start", Utilities::AudioAction::PlaySFX, "SFX/Ch1/KeyGet"),
        Audio("End", Utilities::AudioAction::CrossBGM, "Music/Ch1/Missing")};
    auto flow = Start(graph);
    flow->PreloadCurrentFlows();
    // The second call must add nothing. The first set the preload mark on the actions it handled,
    // and marked ones are passed over.
    flow->PreloadCurrentFlows();
    // The cinema that is not automatic is loaded (its clip arrives at once here) with its sounds;
    // the automatic one is left for its own start.
    auto* cinemas = Cinemas::CinemaManager::I();
    EXPECT_EQ(cinemas->StatusOf("Cinema/Ch1/Open"), Cinemas::CinemaStatus::Loaded);
    EXPECT_FALSE(cinemas->StatusOf("Cinema/Ch1/Auto").has_value());
    EXPECT_EQ(audio,
              (std::vector<std::string>{"PreloadAudio SFX/Ch1/CinemaWaves", "PreloadAudio Music/Ch1/Hall"}));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "AudioData: Preload failed, key not found: Music/Ch1/Missing"));
    // The skipped automatic action stays unmarked, so a mark tells that preloading was really done
    // for that action.
    EXPECT_FALSE(graph->Infos[1]->Actions[0]->IsPreload());
    EXPECT_TRUE(graph->Infos[0]->Actions[0]->IsPreload());
}

// The engine starts at 10101, so the next nodes are the two of step 2, and 10301 lies one step
// further. Each later node has its own music, so the recorded keys show which nodes were
// preloaded.
TEST_F(GameFlowLookAheadTest, EnterPreloadsTheNextNodesAgainOnlyWhenTheyOrTheirMarksChanged) {
    auto graph = Graph({{10101, {{Type::NP_Click, "N1"}, {Type::NP_Click, "N2"}}},
                        {10201, {{Type::Talk, "Next"}}},
                        {10202, {{Type::Talk, "Other"}}},
                        {10301, {{Type::Talk, "Later"}}}});
    const char* music[] = {"Music/Ch1/Hall", "Music/Ch1/Study", "Music/Ch1/Stinger"};
    for (size_t i = 0; i < 3; ++i)
        graph->Infos[i + 1]->Actions[0]->Audios = {Audio("Start", Utilities::AudioAction::PlayBGM, music[i])};
    auto flow = Start(graph);
    ASSERT_EQ(flow->NextFlows.size(), 2u);
    auto tap = std::make_shared<Common::ActionEvent>(ActionType::NP_Click, ActionState::Start, "N1");
    const std::vector<std::string> both = {"PreloadAudio Music/Ch1/Hall", "PreloadAudio Music/Ch1/Study"};
    flow->Enter(tap);
    flow->Enter(tap);
    EXPECT_EQ(audio, both);
    // A second engine on the graph loads the chapter afresh, which clears the marks.
    auto other = Start(graph);
    audio.clear();
    flow->Enter(tap);
    EXPECT_EQ(audio, both);
    // A next list changed in place from outside.
    flow->NextFlows.back() = graph->Infos[3]->GameFlowId;
    audio.clear();
    flow->Enter(tap);
    flow->Enter(tap);
    EXPECT_EQ(audio, (std::vector<std::string>{"PreloadAudio Music/Ch1/Stinger"}));
}

// The node of the next step also listens to "Solved", with a different sound. If nodes that are
// not open were asked too, SFX/Ch1/Wrong would show up in the list.
TEST_F(GameFlowLookAheadTest, AudioMomentsReachTheOpenActionsByName) {
    auto graph = Graph({{10101, {{Type::NP_Click, "N"}}}, {10201, {{Type::Talk, "Later"}}}});
    graph->Infos[0]->Actions[0]->Audios = {
        Audio("Get_Item/Ch1/Key", Utilities::AudioAction::PlaySFX, "SFX/Ch1/KeyGet"),
        Audio("Solved", Utilities::AudioAction::PlayStinger, "SFX/Ch1/Solved")};
    graph->Infos[1]->Actions[0]->Audios = {Audio("Solved", Utilities::AudioAction::PlaySFX, "SFX/Ch1/Wrong")};
    auto flow = Start(graph);
    Utilities::DomainEvents::Raise(std::make_shared<Utilities::ItemAudioEvent>("Get_Item/Ch1/Key"));
    Utilities::DomainEvents::Raise(std::make_shared<Utilities::PuzzleAudioEvent>("Solved"));
    Utilities::DomainEvents::Raise(std::make_shared<Utilities::PuzzleAudioEvent>("Nobody listens"));
    EXPECT_EQ(audio, (std::vector<std::string>{"PlaySFX SFX/Ch1/KeyGet", "PlayStinger SFX/Ch1/Solved"}));
    // The hooks live exactly as long as the engine.
    flow.reset();
    audio.clear();
    Utilities::DomainEvents::Raise(std::make_shared<Utilities::ItemAudioEvent>("Get_Item/Ch1/Key"));
    EXPECT_TRUE(audio.empty());
}

// The record stands at 20201 with two groups noted as passed. 20202 is in the graph, though it
// lies after the record; 20199 is not, and gives a warning.
TEST_F(GameFlowLookAheadTest, ReplayListsOfAMidChapterRecord) {
    auto graph = Graph({{10101, {{Type::Talk, "Ch1-A"}}},
                        {20101, {{Type::Talk, "A"}, {Type::NP_Click, "B"}}},
                        {20201, {{Type::Talk, "C"}, {Type::Puzzle, "P"}, {Type::Talk, "D"}}},
                        {20202, {{Type::Talk, "A"}, {Type::Talk, "E"}}},
                        {20203, {{Type::Talk, "F"}}},
                        {30101, {{Type::Talk, "Ch3"}}}});
    auto record = std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(20201));
    record->PassGroups = {20202, 20199};
    auto flow = Start(graph, record);
    flow->CurrentFlows.at(0)->SetPointer(2);  // the record node's own id, two actions in
    // The record now shares the id object whose pointer was just set to 2. Progress is read from
    // that object, so a new id with the same number would not carry it.
    record->RecordId = flow->CurrentFlows.at(0);
    auto values = [](const GameFlowBase::ActionList& list) {
        std::vector<std::string> v;
        for (const auto& a : list) v.push_back(a->Value);
        return v;
    };
    EXPECT_EQ(values(flow->GetPassChapterAction(*record)), std::vector<std::string>{"Ch1-A"});
    // Nodes before the record, then the passed nodes without repeats, then the record node so far.
    EXPECT_EQ(values(flow->GetCurrentChapterAction(*record)),
              (std::vector<std::string>{"A", "B", "E", "C", "P"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "20199"));
    EXPECT_TRUE(flow->GetPassChapterAction(Common::FlowData()).empty());
}

// A debug record passes every earlier group of its step, also groups the graph leaves out: those
// give nothing to replay and no warning. An unknown id anywhere else is a record written against
// another graph, and is named.
TEST_F(GameFlowLookAheadTest, UnknownPassedNodesWarnOnlyOutsideADebugRecordsEarlierGroups) {
    auto graph = Graph({{20101, {{Type::Talk, "A"}}},
                        {20103, {{Type::Talk, "C"}}},
                        {20104, {{Type::Talk, "D"}}},
                        {20201, {{Type::Talk, "Later"}}}});
    auto values = [](const GameFlowBase::ActionList& list) {
        std::vector<std::string> v;
        for (const auto& a : list) v.push_back(a->Value);
        return v;
    };
    struct Case {
        std::vector<int32_t> passed;
        std::vector<std::string> warned;  // the unknown ids named in warnings
    };
    // The replayed actions are A and C in each case, because 20101 and 20103 come before the
    // record whether or not they are listed as passed. Only the warnings differ.
    const Case cases[] = {
        {{20101, 20102, 20103}, {}},                  // the debug record at 20104: 20102 is not in the graph
        {{20102, 20199}, {"20199"}},                  // a later group of the step
        {{20103, 10102, 20302}, {"10102", "20302"}},  // ids of another chapter and step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.passed));
        auto record = std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(20104));
        record->PassGroups = c.passed;
        auto flow = Start(graph, record);
        // Cleared after the start-up so that the count below covers just the query.
        log.Clear();
        EXPECT_EQ(values(flow->GetCurrentChapterAction(*record)), (std::vector<std::string>{"A", "C"}));
        // The exact count matters as much as the ids: it also fails if the tolerated 20102 were to
        // cause a warning.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warned.size());
        for (const std::string& id : c.warned) EXPECT_TRUE(log.Contains(Engine::LogType::Warning, id)) << id;
    }
    // The console's jump builds exactly the first record.
    EXPECT_EQ(GameFlowController::GetDebugData(GameFlow::GameFlowId(20104))->PassGroups,
              (std::vector<int32_t>{20101, 20102, 20103}));
}

// A locked manager ignores NextFlow and does not keep it for later: after unlocking, the flow has
// to be asked again, and the action then starts just once.
TEST_F(GameFlowLookAheadTest, ManagerLockHoldsTheFlow) {
    GameFlow::GameFlowManager manager;
    manager.Add(Branchs::Branch::Production, Graph({{10101, {{Type::Talk, "T", true}}}}));
    manager.Init(Branchs::Branch::Production, std::make_shared<Common::FlowData>());
    // The dispatcher is given the manager's current engine, which is why it can only be set up
    // after Init.
    RecordingDispatcher game(*manager.Current());
    manager.SetLock(true);
    manager.NextFlow(0);
    EXPECT_TRUE(game.started.empty());
    manager.SetLock(false);
    manager.NextFlow(0);
    EXPECT_EQ(game.started, std::vector<std::string>{"Talk Start T"});
    EXPECT_EQ(manager.CurrentStepAction()->Value, "T");
}

}  // namespace

namespace {

// A number without an enumerator has to travel unchanged from the content through the engine to
// the dispatcher, so the expected message is made with a cast from 777.
TEST_F(GameFlowLookAheadTest, AResultTypeWithoutANameKeepsItsNumberFromContent) {
    auto graph = std::make_shared<GameFlow::GameFlowSetting>();
    Engine::JsonUtility::FromJsonOverwrite(R"({"Infos": [{"GameFlowId": {"Id": 10101}, "Actions": [
        {"Type": 1, "Results": [{"Action": {"Type": 777, "State": 10, "Value": "x"}}]}]}]})",
                                           *graph);
    ASSERT_EQ(graph->Infos.size(), 1u);
    auto flow = Start(graph);
    RecordingDispatcher game(*flow);
    flow->NextFlow(0);
    ASSERT_EQ(game.messages.size(), 1u);
    EXPECT_EQ(game.messages[0], Describe(ActionEvent(static_cast<ActionType>(777), ActionState::End, "x")));
    EXPECT_EQ(game.gameOvers, 1) << "nothing follows the only node";
}

TEST_F(GameFlowLookAheadTest, MainOwnsTheControllerAndItsFlowEngine) {
    TarnTest::TempFolder data;  // Main's start-up opens the save store
    // Has to be set before the first use of Main below, or the save store would be opened at
    // another path.
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Main* main = Main::I();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Gameflow(), nullptr);
    // Compares pointers: the engine runs on the branch's own graph object and not on a copy of it.
    EXPECT_EQ(main->Gameflow()->Setting(), Settings::SettingManager::I()->Branch()->GameFlow);
    EXPECT_EQ(main->Controller()->FlowManager().Current(), main->Gameflow());
    main->Controller()->GameOver();
    EXPECT_TRUE(log.Contains("遊戲結束啦！！！！！"));
}

}  // namespace
