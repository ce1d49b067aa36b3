// Flow node ids, nodes and actions, the graph setting, and the flow messages stored in it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/DelayActionEvent.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/TempFolder.h"

using namespace Tarn::GameFlow;
using Tarn::Common::ActionEvent;
using Tarn::Common::ActionState;
using Tarn::Common::ActionType;
using Tarn::Common::Chapter;

namespace {

// Sets only the type and value; every other field keeps its default, so a test shows each flag or
// list it depends on by setting it itself.
std::shared_ptr<GameFlowAction> Action(GameFlowType type, std::string value) {
    auto a = std::make_shared<GameFlowAction>();
    a->Type = type;
    a->Value = std::move(value);
    return a;
}

// Builds a node with a fresh id object whose pointer starts at 0. The values are numbered from 0,
// so Node(10101, 3) holds "Talk/0", "Talk/1" and "Talk/2", and a test can ask for an action by its
// exact value.
std::shared_ptr<GameFlowInfo> Node(int32_t id, int actions) {
    auto node = std::make_shared<GameFlowInfo>(std::make_shared<GameFlowId>(id));
    for (int i = 0; i < actions; ++i)
        node->Actions.push_back(Action(GameFlowType::Talk, "Talk/" + std::to_string(i)));
    return node;
}

// Records every flow message raised while it lives.
struct Messages {
    // The registration is tied to this object's address and is undone in the destructor. Keep it a
    // plain local: a copy would not be registered itself, yet would unregister when it dies.
    Messages() { Tarn::Utilities::DomainEvents::Register<&Messages::On>(this); }
    ~Messages() { Tarn::Utilities::DomainEvents::Unregister<&Messages::On>(this); }
    // Kept as JSON text rather than as the pointer, so one string comparison covers all four
    // fields and a later change to the message cannot alter what was recorded.
    void On(const std::shared_ptr<ActionEvent>& e) { seen.push_back(Engine::JsonUtility::ToJson(*e)); }
    const Engine::Lifetime& GetLifetime() const { return life; }
    std::vector<std::string> seen;
    Engine::Lifetime life;
};

}  // namespace

// An id packs its parts as chapter * 10000 + step * 100 + group. 10203 therefore splits into 1, 2
// and 3, and 100101 into chapter 10, step 1, group 1, so the chapter may take more than one digit.
// Id 0 is the null id.
TEST(GameFlowGraphTest, IdsSplitIntoChapterStepAndGroup) {
    struct Case {
        int32_t id;
        Chapter chapter;
        int32_t step, group;
    };
    for (const Case& c : {Case{10203, Chapter::Ch1, 2, 3}, Case{100101, Chapter::Ch10, 1, 1},
                          Case{0, Chapter::Unknown, 0, 0}}) {
        GameFlowId id(c.id);
        EXPECT_EQ(id.Chapter(), c.chapter) << c.id;
        EXPECT_EQ(id.Step(), c.step) << c.id;
        EXPECT_EQ(id.Group(), c.group) << c.id;
        EXPECT_EQ(id.IsNull(), c.id == 0);
        EXPECT_EQ(id.Pointer(), 0);
    }
    // The whole text has to be a number that fits in 32 bits, otherwise the id becomes 0. Trailing
    // letters and a leading space are refused rather than skipped, and 99999999999 is above the
    // limit of 2147483647.
    for (const char* text : {"abc", "12x", "", " 10101", "99999999999"})
        EXPECT_EQ(GameFlowId(text).Id, 0) << text;
    EXPECT_EQ(GameFlowId("20301").Id, 20301);
    EXPECT_EQ(GameFlowId("-5").Id, -5);
    // 2 * 10000 + 3 * 100 + 4 gives 20304. The fourth argument is the pointer and takes no part in
    // the number.
    GameFlowId built(Chapter::Ch2, 3, 4, 5);
    EXPECT_EQ(built.Id, 20304);
    EXPECT_EQ(built.Pointer(), 5);
    // The pointer is run-time state only.
    EXPECT_EQ(Engine::JsonUtility::ToJson(built), R"({"Id":20304})");
}

// Follows one node of three actions from start to finish, then resets it part way. PassAction
// marks an action completed and moves the pointer over completed ones only, so the order of
// completion does not matter but a gap holds the pointer back.
TEST(GameFlowGraphTest, NodePointerWalksItsActions) {
    auto node = Node(10101, 3);
    EXPECT_FALSE(node->IsActionEnd());
    EXPECT_EQ(node->CurrentAction(), node->Actions[0]);
    EXPECT_EQ(node->PreviewNextAction(), node->Actions[1]);

    // Completing out of order: the pointer stays at the first action not completed.
    node->PassAction(node->Actions[1]);
    EXPECT_EQ(node->Pointer(), 0);
    // Action 1 is already completed, so passing action 0 moves the pointer over both, from 0 to 2.
    node->PassAction(node->Actions[0]);
    EXPECT_EQ(node->Pointer(), 2);
    // The end is reported while the last action is still current (pointer 2 of 3) and again once
    // the pointer is past it. It means that nothing follows, not that the node is finished.
    EXPECT_TRUE(node->IsActionEnd());
    node->PassAction(node->Actions[2]);
    EXPECT_EQ(node->Pointer(), 3);
    // Past the last action there is no current one, so a caller gets null and has to check for it.
    EXPECT_EQ(node->CurrentAction(), nullptr);
    EXPECT_TRUE(node->IsActionEnd());
    std::shared_ptr<GameFlowAction> out;
    EXPECT_FALSE(node->IsCurrentAction(GameFlowType::Talk, "Talk/2", out));
    EXPECT_EQ(out, nullptr);

    // These marks are set only so that the Init below has something to clear.
    node->Actions[0]->SetIsTrigger(true);
    node->Actions[2]->SetIsPreload(true);
    node->SetIsUnlock(true);
    // Init rebuilds the run-time state from a pointer: actions before it become Completed, and the
    // ones from it on go back to Waiting, even action 2, which had been passed. Trigger, preload
    // and unlock marks are cleared as well.
    node->Init(2);
    EXPECT_EQ(node->Pointer(), 2);
    EXPECT_EQ(node->Actions[0]->Mode(), GameFlowActionMode::Completed);
    EXPECT_EQ(node->Actions[1]->Mode(), GameFlowActionMode::Completed);
    EXPECT_EQ(node->Actions[2]->Mode(), GameFlowActionMode::Waiting);
    EXPECT_FALSE(node->Actions[0]->IsTrigger());
    EXPECT_FALSE(node->Actions[2]->IsPreload());
    EXPECT_FALSE(node->IsUnlock());
    EXPECT_TRUE(node->IsCurrentAction(GameFlowType::Talk, "Talk/2", out));
    EXPECT_EQ(out, node->Actions[2]);
    // Both type and value have to match, and the value is compared with case, so "talk/2" does not
    // find "Talk/2".
    EXPECT_FALSE(node->IsCurrentAction(GameFlowType::Talk, "talk/2", out));
    EXPECT_FALSE(node->IsCurrentAction(GameFlowType::Puzzle, "Talk/2", out));

    // The node's progress lives on its id object, shared with whoever holds the id.
    std::shared_ptr<GameFlowId> id = node->GameFlowId;
    node->PassAction(node->Actions[2]);
    EXPECT_EQ(id->Pointer(), 3);

    // A node without actions is at its end from the start, and an index outside the list gives
    // null instead of reading past it.
    auto empty = Node(10102, 0);
    EXPECT_TRUE(empty->IsActionEnd());
    EXPECT_EQ(empty->GetAction(-1), nullptr);
}

// Only the first entry whose phase matches is raised. The list has two Enter entries, true then
// false, and the single message carries State 1 (start) from the first; an entry with false gives
// State 10 (end).
TEST(GameFlowGraphTest, DisplayListsRaiseTheirFirstEntryForThePhase) {
    auto cinema = Action(GameFlowType::Cinema, "Cinema/Ch1/Open");
    cinema->LetterBox = {{FlowMode::Enter, true}, {FlowMode::Enter, false}};
    Messages messages;
    GameFlowAction::TriggerSystemDisplayEvent(cinema->LetterBox, FlowMode::Enter,
                                              cinema->GetActionTypeOfLetterBox());
    // The list has no Exit entry, so this call raises nothing, which is why two messages are
    // expected from three calls.
    GameFlowAction::TriggerSystemDisplayEvent(cinema->LetterBox, FlowMode::Exit,
                                              cinema->GetActionTypeOfLetterBox());
    GameFlowAction::TriggerSystemDisplayEvent({{FlowMode::Exit, false}}, FlowMode::Exit,
                                              ActionType::ItemStorage);
    EXPECT_EQ(messages.seen,
              (std::vector<std::string>{R"({"Type":1001,"State":1,"PrevNP":"","Value":""})",
                                        R"({"Type":1050,"State":10,"PrevNP":"","Value":""})"}));
    EXPECT_EQ(Action(GameFlowType::Talk, "")->GetActionTypeOfLetterBox(), ActionType::LetterBox_Common);
}

TEST(GameFlowGraphTest, AudioInstructionsRunByListeningName) {
    // Logs its key where a real instruction would act, so the order of execution can be checked
    // without sound. The log is a borrowed pointer and has to outlive the action.
    struct Counted : Tarn::Utilities::AudioEvent {
        std::vector<std::string>* log = nullptr;
        void Execute() override { log->push_back(Key); }
    };
    std::vector<std::string> played;
    auto action = Action(GameFlowType::Puzzle, "Puzzle/Ch1/Lock");
    for (auto [name, key] : {std::pair{"End", "bgm_a"}, {"Get_Item/Ch1/Key", "sfx"}, {"End", "bgm_b"}}) {
        auto audio = std::make_shared<Counted>();
        audio->ListeningEvent = name;
        audio->Key = key;
        audio->log = &played;
        action->Audios.push_back(audio);
    }
    // Each instruction listening to this exact name runs, in list order: both "End" entries,
    // though another name stands between them. A name nobody listens to is simply ignored.
    action->TriggerAudioEvent("End");
    action->TriggerAudioEvent("Nobody");
    EXPECT_EQ(played, (std::vector<std::string>{"bgm_a", "bgm_b"}));
}

// The nodes are stored out of order on purpose: 10201, 20101, 10101. That shows that a chapter
// query keeps the stored order and hands out the setting's own node objects, and that only Sort
// changes the order.
TEST(GameFlowGraphTest, SettingReadFromContentKeepsNumbersAndSharesNodes) {
    auto setting = std::make_shared<GameFlowSetting>();
    ASSERT_TRUE(Engine::JsonUtility::FromJsonOverwrite(R"({"Infos": [
        {"GameFlowId": {"Id": 10201}, "UnlockIds": [10101], "IsRecord": false,
         "Actions": [{"Type": 30, "Value": "Puzzle/Ch1/Lock", "IsAuto": true,
                      "Results": [{"Action": {"Type": 140, "State": 10, "Value": "Flag/Ch1/Open"}},
                                  {"Action": null, "IsTriggerInStart": false}],
                      "Usings": [{"Key": "Item/Ch1/Key", "Mode": 10}],
                      "LetterBox": [{"State": 10, "IsActive": false}]}]},
        {"GameFlowId": {"Id": 20101}},
        {"GameFlowId": {"Id": 10101}}]})",
                                                       *setting));
    auto chapter1 = setting->GetGameFlowInfo(Chapter::Ch1);
    ASSERT_EQ(chapter1.size(), 2u);
    EXPECT_EQ(chapter1[0], setting->Infos[0]);
    EXPECT_EQ(chapter1[1]->GameFlowId->Id, 10101);
    const auto& node = *chapter1[0];
    EXPECT_FALSE(node.IsRecord);
    EXPECT_EQ(node.UnlockIds, std::vector<int32_t>{10101});
    const auto& action = *node.Actions[0];
    EXPECT_EQ(action.Type, GameFlowType::Puzzle);
    EXPECT_TRUE(action.IsAuto);
    // IsNecessary is absent from the text above, so this checks that reading leaves the default of
    // true in place.
    EXPECT_TRUE(action.IsNecessary);
    EXPECT_EQ(action.Results[0].Action->Type, ActionType::Flag);
    EXPECT_EQ(action.Results[0].Action->State, ActionState::End);
    // A stored result without a message yields a fresh Unknown message with empty texts.
    ASSERT_NE(action.Results[1].Action, nullptr);
    EXPECT_EQ(Engine::JsonUtility::ToJson(*action.Results[1].Action),
              R"({"Type":0,"State":0,"PrevNP":"","Value":""})");
    EXPECT_FALSE(action.Results[1].IsTriggerInStart);
    EXPECT_EQ(action.Usings[0].Mode, FlowMode::Exit);
    EXPECT_EQ(action.LetterBox[0].State, FlowMode::Exit);

    // Sorting comes last because it moves the nodes inside Infos; the checks above rely on 10201
    // still being first.
    setting->Sort();
    EXPECT_EQ(setting->Infos[0]->GameFlowId->Id, 10101);
    EXPECT_EQ(setting->Infos[2]->GameFlowId->Id, 20101);
}

// `null` where a node, an action or an audio instruction belongs: each is one error naming the
// file and the entry, and the graph holds the rest.
TEST(GameFlowGraphTest, NullNodesActionsAndAudiosAreLeftOutWithTheFileAndEntryNamed) {
    TarnTest::TempFolder pack;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // Both files are complete on disk before the pack is mounted.
    std::ofstream(pack.Path() / "catalog.json")
        << R"({"assets": [{"address": "Flow.asset", "path": "flow/Flow.json"}]})";
    std::filesystem::create_directories(pack.Path() / "flow");
    std::ofstream(pack.Path() / "flow/Flow.json") << R"({"$type": "GameFlowSetting", "Infos": [
        null,
        {"GameFlowId": {"Id": 10101}, "Actions": [null, {"Type": 20, "Value": "Talk/Ch1/Intro",
            "Audios": [null, {"ListeningEvent": "Start", "Key": "BGM/Ch1"}]}]}]})";
    ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    // Capture starts after mounting and before loading, so the error count covers the load: one
    // for the null node, one for the null action and one for the null audio.
    Engine::LogCapture log;
    auto setting = Engine::Addressables::LoadAssetSync<GameFlowSetting>("Flow.asset");
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(3u, log.Count(Engine::LogType::Error));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "[Content] flow/Flow.json: Infos[0] is null; it is left out."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "flow/Flow.json: node 10101's Actions[0] is null"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "flow/Flow.json: node 10101's Actions[0].Audios[0] is null"));
    ASSERT_EQ(setting->Infos.size(), 1u);
    const GameFlowInfo& node = *setting->Infos[0];
    ASSERT_EQ(node.Actions.size(), 1u);
    EXPECT_EQ(node.CurrentAction()->Value, "Talk/Ch1/Intro");
    ASSERT_EQ(node.Actions[0]->Audios.size(), 1u);
    EXPECT_NE(node.Actions[0]->Audios[0], nullptr);
    // This reference to the loaded graph is dropped before its pack goes away, and unmounting
    // keeps the pack from reaching later tests.
    setting.reset();
    Engine::ContentPack::Unmount();
}

TEST(GameFlowGraphTest, FlowMessagesKeepTheirNumbersAndEmptyTexts) {
    ActionEvent unknown;
    EXPECT_EQ(unknown.Type, ActionType::Unknown);
    EXPECT_EQ(unknown.State, ActionState::Unknown);
    EXPECT_TRUE(unknown.PrevNP.empty());
    EXPECT_TRUE(unknown.Value.empty());
    // The constructor takes the value before the previous point, while the JSON writes PrevNP
    // before Value. Swapping the two texts would still compile, so the check below pins which one
    // lands where.
    ActionEvent tap(ActionType::Puzzle, ActionState::Start, "Puzzle/Ch1/Lock", "NPO/Ch1/Safe");
    EXPECT_EQ(Engine::JsonUtility::ToJson(tap),
              R"({"Type":250,"State":1,"PrevNP":"NPO/Ch1/Safe","Value":"Puzzle/Ch1/Lock"})");
    EXPECT_EQ(Engine::Format("{0} {1}", tap.Type, tap.State), "Puzzle Start");

    // A number that names no type still arrives, for the dispatcher's unhandled branch.
    auto odd = Engine::JsonUtility::FromJson<ActionEvent>(R"({"Type":777,"State":10})");
    EXPECT_EQ(static_cast<int32_t>(odd.Type), 777);
    EXPECT_EQ(Engine::JsonUtility::ToJson(odd), R"({"Type":777,"State":10,"PrevNP":"","Value":""})");

    auto delayed = Engine::JsonUtility::FromJson<Tarn::Common::DelayActionEvent>(
        R"({"Delay":1.5,"Event":{"Type":350,"State":1,"Value":"Panorama/Ch1/Study"}})");
    // 1.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(delayed.Delay, 1.5f);
    ASSERT_NE(delayed.Event, nullptr);
    EXPECT_EQ(delayed.Event->Type, ActionType::Panorama_Enter_Walk);
    // A default delayed message has no inner event, so whoever handles one has to expect null.
    EXPECT_EQ(Tarn::Common::DelayActionEvent{}.Event, nullptr);
}
