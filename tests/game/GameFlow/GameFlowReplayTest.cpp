/*
 * Checks how loading a record rebuilds the game by replaying the actions of the nodes passed
 * before the point where the record stands. Most tests build a small graph, choose a record, call
 * the flow's Init and then LoadGameData, and compare the bus messages, items, flags and audio that
 * result. Init comes first because the replay works on a flow that already has its record. Replay
 * is not a plain repeat: looks, system switches and music are reduced to their final state, and
 * optional actions contribute their items alone. The last tests run the demo's own graph,
 * including the talk answers that the record stores separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/AmbienceManager.h"
#include "audio/BGMManager.h"
#include "audio/VixAudioManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Talk/TalkManager.h"
#include "tests/game/GameFlow/ControllerRig.h"

using namespace FlowTest;
using Type = GameFlow::GameFlowType;

namespace {

const std::string kKey = "Item/Ch1/Key";
const std::string kLock = "Puzzle/Ch1/Lock";
const std::string kFlagA = "Flag/Ch1/AnswerA";
const std::string kFlagB = "Flag/Ch1/AnswerB";

Items::ItemFlowAction Item(const std::string& key) {
    return Items::ItemFlowAction(key, GameFlow::FlowMode::Enter, {});
}

GameFlow::GameFlowSystemDisplay Display(GameFlow::FlowMode state, bool active) {
    GameFlow::GameFlowSystemDisplay d;
    d.State = state;
    d.IsActive = active;
    return d;
}

// A graph with one node per entry; `edit` fills in the node's one action.
using Edit = std::function<void(GameFlow::GameFlowAction&)>;
// Builds the plain graph first and then edits each action in place by index, which relies on Graph
// keeping the order of the plans. An empty edit leaves the click action as it is, which suits a
// node that only marks where the record stands.
std::shared_ptr<GameFlow::GameFlowSetting> Nodes(const std::vector<std::pair<int32_t, Edit>>& nodes) {
    std::vector<NodePlan> plans;
    for (const auto& [id, edit] : nodes) plans.push_back({id, {{Type::NP_Click, "NPO/Ch1/Letter"}}});
    auto graph = Graph(plans);
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].second) nodes[i].second(*graph->Infos[i]->Actions[0]);
    return graph;
}

// Keeps the order of the bus log, so callers can check the sequence as well as the content. The
// "LetterBox" prefix takes in both the Common and the Cinema type. A message without a value still
// ends in a space after its state.
std::vector<std::string> Switches(const BusLog& bus) {
    std::vector<std::string> out;
    for (const std::string& m : bus.seen)
        if (m.rfind("CameraIcon", 0) == 0 || m.rfind("ItemStorage", 0) == 0 || m.rfind("Overlay", 0) == 0 ||
            m.rfind("LetterBox", 0) == 0)
            out.push_back(m);
    return out;
}

std::vector<std::string> HeldKeys() {
    std::vector<std::string> keys;
    for (auto* item : Items::ItemRepository::I()->GetPlayerItems()) keys.push_back(item->Key());
    return keys;
}

TEST(Replay, NewGameReplaysNothingAndSwitchesEverythingOff) {
    ControllerRig rig(Nodes({{10101, [](auto& a) { a.Gettings = {Item(kKey)}; }}}));
    rig.flow().Init(rig.record);
    // No tick runs between the load and the check, so the callback has to be called before
    // LoadGameData returns.
    bool completed = false;
    rig.controller->LoadGameData(rig.record, [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    // Each switch is sent even when nothing was replayed, so a load also turns off whatever was on
    // before it.
    EXPECT_EQ(Switches(rig.bus), (std::vector<std::string>{"CameraIcon End ", "ItemStorage End ",
                                                           "Overlay End ", "LetterBox_Common End "}));
    EXPECT_TRUE(HeldKeys().empty());
}

struct ItemCase {
    const char* name;
    std::vector<std::pair<int32_t, Edit>> nodes;
    // The record starts at this chapter, so the nodes of the chapters before it are replayed: with
    // Ch4, both 20101 and 30101 count as passed.
    Common::Chapter entered;
    bool held;
};

// Items are replayed in graph order, not as a sum over the whole graph. Got twice and used once
// leaves 2 - 1 = 1, still held. Used in chapter 2 but got in chapter 3 also stays held, because
// the early use finds nothing to take away, whereas a plain sum would give 1 - 1 = 0.
const ItemCase kItemCases[] = {
    {"GotInTwoUsedInThree",
     {{20101, [](auto& a) { a.Gettings = {Item(kKey)}; }}, {30101, [](auto& a) { a.Usings = {Item(kKey)}; }}},
     Common::Chapter::Ch4,
     false},
    {"GotTwiceUsedOnce",
     {{20101,
       [](auto& a) {
           a.Gettings = {Item(kKey), Item(kKey)};
       }},
      {30101, [](auto& a) { a.Usings = {Item(kKey)}; }}},
     Common::Chapter::Ch4,
     true},
    {"UsedBeforeItIsGotStaysHeld",
     {{20101, [](auto& a) { a.Usings = {Item(kKey)}; }}, {30101, [](auto& a) { a.Gettings = {Item(kKey)}; }}},
     Common::Chapter::Ch4,
     true},
    {"NonNecessaryActionsCountForItems",
     {{20101,
       [](auto& a) {
           a.IsNecessary = false;
           a.Gettings = {Item(kKey)};
       }}},
     Common::Chapter::Ch3,
     true},
};

class ReplayItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ReplayItems, HoldsWhatWasGotAndNotUsed) {
    ControllerRig rig(Nodes(GetParam().nodes));
    // The rig's record is replaced before Init, so that the flow and the load work on the same
    // object.
    rig.record = std::make_shared<Common::FlowData>(GetParam().entered);
    rig.flow().Init(rig.record);
    rig.controller->LoadGameData(rig.record, {});
    EXPECT_EQ(!HeldKeys().empty(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(AcrossChapters, ReplayItems, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The record stands at node 10103 of chapter 1 with 10101 and 10102 passed.
std::shared_ptr<Common::FlowData> AtThirdGroup() {
    return GameFlowController::GetDebugData(GameFlow::GameFlowId(10103));
}

// Two passed nodes are replayed, and the second can override what the first left: its look
// replaces the earlier one, while the camera switch, which it does not mention, stays on.
TEST(Replay, ResultsStatesAndHeldMessages) {
    ControllerRig rig(Nodes({
        {10101,
         [](auto& a) {
             // Replaying a passed puzzle action marks its puzzle as solved. That is why the Start
             // result for the same key below must not reach the bus.
             a.Type = Type::Puzzle;
             a.Value = kLock;
             // The puzzle restarting itself is already passed by its own replay: not raised.
             a.Results = {Result(ActionType::Puzzle, ActionState::Start, kLock),
                          Result(ActionType::Flag, ActionState::End, kFlagA),
                          Result(ActionType::Flag, ActionState::Start, kFlagB),
                          Result(ActionType::LookAtNP, ActionState::Start, "NPO/Ch1/Safe"),
                          Result(ActionType::OS_Lower, ActionState::Start, "OS/Skipped")};
             a.Results.push_back(Result(ActionType::Talk, ActionState::End, "Talk/NotOnLoad"));
             // A result with this set to false is left out of a load, although the same kind of
             // result may be raised in normal play.
             a.Results.back().IsTriggerInStart = false;
             a.Camera = {Display(GameFlow::FlowMode::Enter, true)};
         }},
        {10102,
         [](auto& a) {
             a.Type = Type::Cinema;
             a.Value = "C";
             // Only the last look survives the replay. This one, from the later node, takes the
             // place of the LookAtNP result of 10101.
             a.Results = {Result(ActionType::LookAtNP_Immediately, ActionState::Start, "NPO/Ch1/Window"),
                          Result(ActionType::LetterBox_Cinema, ActionState::Start, "")};
             // The Exit entry decides over the Enter entry, so the item storage ends up off.
             a.ItemStorage = {Display(GameFlow::FlowMode::Enter, true),
                              Display(GameFlow::FlowMode::Exit, false)};
             // Two Enter entries apply in order, so the later true wins and the letter box ends up
             // open.
             a.LetterBox = {Display(GameFlow::FlowMode::Enter, false),
                            Display(GameFlow::FlowMode::Enter, true)};
         }},
        {10103, {}},
    }));
    rig.record = AtThirdGroup();
    rig.flow().Init(rig.record);
    rig.controller->LoadGameData(rig.record, {});

    EXPECT_TRUE(Puzzles::PuzzleManager::I()->IsPassPuzzle(kLock));
    EXPECT_FALSE(rig.bus.Saw("Puzzle Start " + kLock));
    EXPECT_TRUE(Flag::FlagManager::I()->IsTrue(kFlagA));
    EXPECT_FALSE(rig.bus.Saw("Flag Start " + kFlagB)) << "a flag result in Start is not replayed";
    EXPECT_FALSE(rig.bus.Saw("Talk End Talk/NotOnLoad"));
    EXPECT_FALSE(rig.bus.Saw("OS_Lower Start OS/Skipped"));
    EXPECT_FALSE(rig.bus.Saw("LookAtNP Start NPO/Ch1/Safe")) << "a later look-at replaces the first";
    EXPECT_TRUE(rig.bus.Saw("LookAtNP_Immediately Start NPO/Ch1/Window"));
    // The held letter box, then the four switches as the last replayed actions left them, with
    // the cinema's letter-box type.
    EXPECT_EQ(Switches(rig.bus),
              (std::vector<std::string>{"LetterBox_Cinema Start ", "CameraIcon Start ", "ItemStorage End ",
                                        "Overlay End ", "LetterBox_Cinema Start "}));
}

// The puzzle here is started by a click action and was never solved, so its Start has to be raised
// again. It must be the last message, after the system switches.
TEST(Replay, HeldPuzzleIsRaisedLastAndNonNecessaryActionsGiveOnlyItems) {
    ControllerRig rig(Nodes({
        {10101,
         [](auto& a) {
             a.Results = {Result(ActionType::Puzzle, ActionState::Start, kLock)};
             a.Results.push_back(Result(ActionType::Puzzle, ActionState::Start, "Puzzle/Ch1/Photo"));
             a.Results.back().IsTriggerInStart = false;
         }},
        {10102,
         [](auto& a) {
             // Optional actions give just their items on a load: the flag, the camera switch and
             // the music set up below must leave no trace.
             a.IsNecessary = false;
             a.Gettings = {Item(kKey)};
             a.Results = {Result(ActionType::Flag, ActionState::End, kFlagA)};
             a.Camera = {Display(GameFlow::FlowMode::Enter, true)};
             auto music = std::make_shared<Utilities::AudioEvent>();
             music->Action = Utilities::AudioAction::PlayBGM;
             music->Key = "BGM/NotPlayed";
             a.Audios = {music};
         }},
        {10103, {}},
    }));
    std::vector<std::string> audio;
    // This listener takes in every instruction without looking at Record, so an empty list means
    // that no audio call at all was reported.
    Vix::VixAudioManager::SetListener(
        [&audio](const Vix::AudioInstruction& i) { audio.push_back(i.Operation); });
    rig.record = AtThirdGroup();
    rig.flow().Init(rig.record);
    rig.controller->LoadGameData(rig.record, {});
    // The listener is static and its lambda refers to a local vector, so it is cleared before that
    // vector goes out of scope.
    Vix::VixAudioManager::SetListener({});

    EXPECT_EQ(rig.bus.seen.back(), "Puzzle Start " + kLock);
    EXPECT_FALSE(rig.bus.Saw("Puzzle Start Puzzle/Ch1/Photo"));
    EXPECT_FALSE(Flag::FlagManager::I()->IsTrue(kFlagA));
    EXPECT_TRUE(rig.bus.Saw("CameraIcon End "));
    EXPECT_TRUE(audio.empty());
    EXPECT_EQ(HeldKeys(), std::vector<std::string>{kKey});
}

TEST(Replay, SystemDisplayKeepsTheStateTheActionLeaves) {
    using M = GameFlow::FlowMode;
    struct Row {
        std::vector<GameFlow::GameFlowSystemDisplay> list;
        bool before, after;
    };
    // Entries for Enter are applied first and those for Exit after them, wherever they stand in
    // the list. In the fifth row the last entry is Enter true, yet the result is false because of
    // the Exit before it. Within one mode the later entry wins, and an empty list leaves the flag
    // untouched.
    const Row rows[] = {
        {{}, true, true},
        {{}, false, false},
        {{Display(M::Enter, false)}, true, false},
        {{Display(M::Exit, true)}, false, true},
        {{Display(M::Enter, true), Display(M::Exit, false), Display(M::Enter, true)}, true, false},
        {{Display(M::Enter, false), Display(M::Enter, true)}, false, true},
    };
    for (const Row& row : rows) {
        bool flag = row.before;
        GameFlowController::CheckSystemDisplay(row.list, flag);
        EXPECT_EQ(flag, row.after) << row.list.size();
    }
}

struct MusicCase {
    const char* name;
    std::vector<std::tuple<Utilities::AudioAction, std::string, float, float>>
        events;  // action, key, volume, fade
    std::vector<std::string> executed;
};

// Music instructions fold into at most one PlayBGM, while ambience, mixer and loop instructions
// run as given and stingers are dropped. A stop cancels the play before it and is not run itself.
// A volume change alters only the volume: A at 0.8 with fade 1.5, followed by 0.3 with fade 9,
// plays A at 0.3 with fade 1.5. Cross and vertical-mix actions come out as PlayBGM too.
const MusicCase kMusicCases[] = {
    {"PlayThenStopPlaysNothing",
     {{Utilities::AudioAction::PlayBGM, "A", 0.7f, 2}, {Utilities::AudioAction::StopBGM, "", 1, 3}},
     {}},
    {"StopThenPlayPlaysTheSecondWithItsOwnParams",
     {{Utilities::AudioAction::StopBGM, "A", 1, 3}, {Utilities::AudioAction::PlayBGM, "B", 0.6f, 2}},
     {"PlayBGM B volume 0.6, fade 2"}},
    {"PlayThenVolumeKeepsTheFirstFade",
     {{Utilities::AudioAction::CrossBGM, "A", 0.8f, 1.5f},
      {Utilities::AudioAction::SetVolumeBGM, "x", 0.3f, 9}},
     {"PlayBGM A volume 0.3, fade 1.5"}},
    {"AmbienceRunsInOrderStingersAreSkipped",
     {{Utilities::AudioAction::JoinAmbience, "Amb", 1, 0},
      {Utilities::AudioAction::PlayStinger, "S", 1, 0},
      {Utilities::AudioAction::VertMixBGM_New, "M", 1, 0.25f}},
     {"JoinAmbience Amb volume 1, fade 0", "PlayBGM M volume 1, fade 0.25"}},
    {"NoMusicInstructionPlaysNoMusic",
     {{Utilities::AudioAction::EnviromentMixer, "Mix", 1, 0},
      {Utilities::AudioAction::PlayLoopSFX, "Loop", 1, 0}},
     {"EnviromentMixer Mix volume 1, fade 0", "PlayLoopSFX Loop volume 1, fade 0"}},
};

class ReplayMusic : public ::testing::TestWithParam<MusicCase> {};

TEST_P(ReplayMusic, FoldsIntoOneMusicInstruction) {
    ControllerRig rig(std::vector<NodePlan>{{10101, {{Type::NP_Click, "NPO/Ch1/Letter"}}}});
    std::vector<std::shared_ptr<Utilities::AudioEvent>> events;
    for (const auto& [action, key, volume, fade] : GetParam().events) {
        auto e = std::make_shared<Utilities::AudioEvent>();
        e->Action = action;
        e->Key = key;
        e->CrossParam.Volume = volume;
        e->CrossParam.FadeTime = fade;
        events.push_back(e);
    }
    std::vector<std::string> executed;
    Vix::VixAudioManager::SetListener([&executed](const Vix::AudioInstruction& i) {
        // Just the instructions marked Record are compared, with the detail text carrying volume
        // and fade.
        if (i.Record) executed.push_back(i.Operation + " " + i.Key + " " + i.Detail);
    });
    // The list goes straight to the controller without a load, so the folding is tested apart from
    // the choice of which actions are replayed.
    rig.controller->HandleMusicEvents(events);
    Vix::VixAudioManager::SetListener({});
    EXPECT_EQ(executed, GetParam().executed);
}

INSTANTIATE_TEST_SUITE_P(Lists, ReplayMusic, ::testing::ValuesIn(kMusicCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Reloading the demo chapter at its third step (the arrival cinema played, the letter read, the
// drawer opened, the lock solved with the key; the answer and the hint left optional) rebuilds what
// those steps left.
TEST(Replay, MidDemoReloadRebuildsFlagsItemsSwitchesAndMusic) {
    Branchs::BranchInfo* branch = LoadDemo();
    ASSERT_NE(branch, nullptr);
    ControllerRig rig(branch->GameFlow);
    std::vector<std::string> audio;
    Vix::VixAudioManager::SetListener([&audio](const Vix::AudioInstruction& i) {
        if (i.Record) audio.push_back(i.Operation + " " + i.Key + " " + i.Detail);
    });
    // Standing at step 103 makes the nodes of steps 101 and 102 the ones to replay. The music and
    // switches expected below are what is left at the end of both.
    rig.record = GameFlowController::GetDebugData(GameFlow::GameFlowId(10301));
    rig.flow().Init(rig.record);
    rig.controller->LoadGameData(rig.record, {});
    Vix::VixAudioManager::SetListener({});

    EXPECT_FALSE(Flag::FlagManager::I()->IsTrue("Flag/Ch1/AnswerA")) << "an optional flag is not replayed";
    EXPECT_TRUE(Flag::FlagManager::I()->IsTrue("Flag/Ch1/DrawerOpened"));
    EXPECT_TRUE(TalkManager::I()->IsPass("Talk/Ch1/Intro"));
    EXPECT_FALSE(TalkManager::I()->IsPass("Talk/Ch1/Hint")) << "an optional talk is not replayed";
    EXPECT_TRUE(Puzzles::PuzzleManager::I()->IsPassPuzzle(kLock));
    EXPECT_TRUE(HeldKeys().empty()) << "the key was used on the lock";
    EXPECT_TRUE(rig.bus.Saw("CameraIcon End "));
    EXPECT_TRUE(rig.bus.Saw("ItemStorage Start ")) << "the backpack bar is on from the first step";
    EXPECT_TRUE(rig.bus.Saw("Overlay Start ")) << "the gamepad hints are on from the first step";
    EXPECT_TRUE(rig.bus.Saw("LetterBox_Common End ")) << "the letter box is left closed";
    EXPECT_FALSE(rig.bus.Saw("LetterBox_Cinema Start ")) << "the arrival cinema is not played again";
    // The Hall's bed joins again; the music folds into one play of the Study's layer (the stinger
    // of the lock is not played again).
    EXPECT_EQ(audio,
              (std::vector<std::string>{"JoinAmbience  volume 1, fade 2, ambient Ambience/Ch1/Hall : 0.6",
                                        "PlayBGM Music/Ch1/Study volume 0.8, fade 2"}));
    EXPECT_EQ(Vix::BGMManager::I()->PlayingKey(), "Music/Ch1/Study");
    EXPECT_TRUE(Vix::AmbienceManager::I()->IsActive("Ambience/Ch1/Hall : 0.6"));
}

// The answers of a talk are kept in the record as they are chosen (a flag that is no answer of
// the talk playing is not), dropped when the flag is cleared again, and set again by a load.
TEST(Replay, AnswersChosenAreKeptInTheRecordAndSetAgainByALoad) {
    Branchs::BranchInfo* branch = LoadDemo();
    ASSERT_NE(branch, nullptr);
    // The same graph serves the rig of the next block and both rigs of the loop, so what differs
    // between them is the record.
    const std::shared_ptr<GameFlow::GameFlowSetting> graph = branch->GameFlow;
    {
        ControllerRig rig(graph);
        rig.Enter();
        TalkManager::I()->Init();  // the intro, started by the scan, put aside
        rig.Raise(ActionType::Flag, ActionState::End, kFlagA);
        EXPECT_TRUE(rig.record->Answers.empty()) << "no talk is playing";
        TalkManager::I()->Enter("Talk/Ch1/Intro");
        // A flag counts as an answer only if the talk now playing offers it. This one does not
        // belong to the intro, so it must not enter the record.
        rig.Raise(ActionType::Flag, ActionState::End, "Flag/Ch1/DrawerOpened");
        rig.Raise(ActionType::Flag, ActionState::End, kFlagB);
        // The repeated End checks that an answer already kept is not added a second time.
        rig.Raise(ActionType::Flag, ActionState::End, kFlagB);
        EXPECT_EQ(rig.record->Answers, std::vector<std::string>{kFlagB}) << "answers only, once each";
        rig.Raise(ActionType::Flag, ActionState::Start, kFlagB);
        EXPECT_TRUE(rig.record->Answers.empty());
    }
    // The first pass loads a record without answers, the second one with kFlagA. The replay skips
    // the optional flag node, so the flag can become true only through the record's Answers.
    for (const std::vector<std::string>& answers : {std::vector<std::string>{}, {kFlagA}}) {
        SCOPED_TRACE(answers.size());
        ControllerRig rig(graph);
        // kFlagA was raised in the block above, so the flags are reset before the load; otherwise
        // the pass without answers could find it still set.
        Flag::FlagManager::I()->Init();
        rig.record = GameFlowController::GetDebugData(GameFlow::GameFlowId(10201));
        rig.record->Answers = answers;
        rig.Enter();
        EXPECT_EQ(Flag::FlagManager::I()->IsTrue(kFlagA), !answers.empty());
        EXPECT_FALSE(Flag::FlagManager::I()->IsTrue(kFlagB));
        // Setting the answers again must leave the list as it was, with nothing added or dropped,
        // so that repeated loads give the same record.
        EXPECT_EQ(rig.record->Answers, answers);
    }
}

}  // namespace
