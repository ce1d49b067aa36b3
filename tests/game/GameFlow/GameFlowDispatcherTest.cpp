/*
 * Drives the game flow controller with raised action messages and checks what follows: flow nodes
 * completing, input locks, manager calls, logs and bus events. Most message types are covered by a
 * table whose rows give a node graph and a script; the parameterized test builds a fresh
 * ControllerRig for each row, enters the flow and then plays the script. Separate tests cover
 * full-screen look-ahead, panorama switches, the change to a second chapter and the end of a
 * session. Much of the state lives in singleton managers and the engine world, so a rig has to be
 * built and entered before messages are raised, and loops that build several rigs reset the world
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Common/Chapters/ChapterSetting.h"
#include "game/Flags/FlagManager.h"
#include "game/Input/InputManager.h"
#include "game/Layout/LayoutManager.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/UIManager.h"
#include "tests/game/GameFlow/ControllerRig.h"
#include "tests/game/Panoramas/PanoramaRig.h"

using namespace FlowTest;
using Type = GameFlow::GameFlowType;

namespace {

// The flag, puzzle and point keys are shared by the graphs and the raised messages. A node
// completes only when the message names the value its action waits for, so both sides use the same
// constant.
const std::string kFlagA = "Flag/Ch1/AnswerA";
const std::string kLock = "Puzzle/Ch1/Lock";
const std::string kPhoto = "Puzzle/Ch1/WindowPhoto";
// Points of the demo pack: the interactive points report keys they do not know.
const std::string kN1 = "NPO/Ch1/Letter";
const std::string kN2 = "NPO/Ch1/Drawer";

// Gives the combined type of the locks held at this moment. Lock types combine as flags, so a
// cinema's lock reads as Click | Drag, and None means that nothing is held.
Inputs::LockType HeldLocks() {
    return Inputs::InputManager::I()->LockType();
}

// One message table row: the graph's open node, what is raised, what the player and the
// managers see afterwards.
struct DispatchCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores, as gtest requires.
    const char* name;
    std::vector<NodePlan> graph;
    // Runs after the rig has entered the graph, so the script can count on the first node being
    // open. It makes its own expectations.
    std::function<void(ControllerRig&)> play;
};

const DispatchCase kCases[] = {
    {"FlagStartClearsEndSetsAndCompletes",
     {{10101, {{Type::Flag, kFlagA}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Flag, ActionState::Start, kFlagA);
         EXPECT_FALSE(Flag::FlagManager::I()->IsTrue(kFlagA));
         EXPECT_TRUE(r.Open(10101)) << "Start does not enter or complete a flag";
         r.Raise(ActionType::Flag, ActionState::End, kFlagA);
         EXPECT_TRUE(Flag::FlagManager::I()->IsTrue(kFlagA));
         EXPECT_TRUE(r.Open(10201));
     }},
    {"TalkEndPassesTheTalkAndCompletes",
     {{10101, {{Type::Talk, "Talk/Ch1/Intro"}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         // Skip leaves the talk in its Before state, so the pass and the completion checked below
         // can only come from the End message.
         r.Raise(ActionType::Talk, ActionState::Skip, "Talk/Ch1/Intro");
         EXPECT_EQ(TalkManager::I()->GetState("Talk/Ch1/Intro"), TalkState::Before);
         r.Raise(ActionType::Talk, ActionState::End, "Talk/Ch1/Intro");
         EXPECT_TRUE(TalkManager::I()->IsPass("Talk/Ch1/Intro"));
         EXPECT_TRUE(r.Open(10201));
     }},
    {"TransferEndPassesTheTransferAndCompletes",
     {{10101, {{Type::Transfer, "Transfer/Ch1/Ending"}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Transfer, ActionState::End, "Transfer/Ch1/Ending");
         EXPECT_TRUE(TransferManager::I()->IsPass("Transfer/Ch1/Ending"));
         EXPECT_TRUE(r.Open(10201));
     }},
    {"NPClickEndCompletesStartOnlyEnters",
     {{10101, {{Type::NP_Click, kN1}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::NP_Click, ActionState::Start, kN1);
         EXPECT_TRUE(r.Open(10101));
         r.Raise(ActionType::NP_Click, ActionState::End, kN1);
         EXPECT_TRUE(r.Open(10201));
     }},
    {"PuzzleStartLoadsEntersAndUnlocksEndPassesAndExits",
     {{10101, {{Type::Puzzle, kLock}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         std::vector<std::string> started;
         Utilities::DomainEvents::Register<Analytics::Demo::PuzzleStartAnalyticsEvent>(
             Utilities::DomainEvents::Handler<Analytics::Demo::PuzzleStartAnalyticsEvent>::Make(
                 &started, [&started](const Analytics::Demo::PuzzleStartAnalyticsEvent& e) {
                     started.push_back(e.puzzleKey);
                 }));
         r.Raise(ActionType::Puzzle, ActionState::Start, kLock);
         // No tapped point is given here, so there is no camera turn to wait for and a single tick
         // is enough for the puzzle to be entered and the All lock released.
         Engine::World::Get().Tick();
         EXPECT_EQ(HeldLocks(), Inputs::LockType::None) << "the All lock is gone once the puzzle is entered";
         EXPECT_EQ(started, std::vector<std::string>{kLock});
         r.Raise(ActionType::Puzzle, ActionState::Pending, kLock);
         r.Raise(ActionType::Puzzle, ActionState::End, kLock);
         // Compares the whole ordered list: Start gives Load then Enter, Pending gives Pend and
         // End gives Exit. A repeated or reordered call fails, not just a missing one.
         EXPECT_EQ(
             Puzzles::PuzzleManager::I()->FlowCalls(),
             (std::vector<std::string>{"Load " + kLock, "Enter " + kLock, "Pend " + kLock, "Exit " + kLock}));
         EXPECT_TRUE(Puzzles::PuzzleManager::I()->IsPassPuzzle(kLock));
         EXPECT_TRUE(r.Open(10201));
     }},
    // A photo quest has no template: its start loads nothing and enters nothing, and says so
    // without an error.
    {"PuzzleWithoutATemplateIsNotEntered",
     {{10101, {{Type::Puzzle, kPhoto}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Puzzle, ActionState::Start, kPhoto);
         Engine::World::Get().Tick();
         EXPECT_EQ(Puzzles::PuzzleManager::I()->FlowCalls(), std::vector<std::string>{"Load " + kPhoto});
         EXPECT_TRUE(r.log.Contains("[Main] Puzzle " + kPhoto + " has no template: nothing to enter"));
         EXPECT_TRUE(r.log.Messages(Engine::LogType::Error).empty());
         EXPECT_EQ(HeldLocks(), Inputs::LockType::None);
         // The start alone must not complete the node: a photo quest stays open until its End
         // arrives.
         EXPECT_TRUE(r.Open(10101));
     }},
    // A result whose handler throws (a point key that is no point) loses only itself: the next
    // result is still raised and the completion ends its step.
    {"AFailingResultHandlerLeavesTheCompletionWhole",
     {{10101,
       {{Type::NP_Click,
         kN1,
         false,
         true,
         {Result(ActionType::LookAtNP, ActionState::Start, "NPO/Ch1/Leter"),
          Result(ActionType::Flag, ActionState::End, kFlagA)}}}},
      {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::NP_Click, ActionState::End, kN1);
         // The flag is the second result, after the one with the bad key, so it is set only if
         // raising continues past the failure.
         EXPECT_TRUE(Flag::FlagManager::I()->IsTrue(kFlagA));
         EXPECT_TRUE(r.Open(10201));
         EXPECT_TRUE(r.record->PassGroups.empty());
     }},
    {"LayoutTakesThreePartsAndIgnoresMore",
     {{10101, {{Type::NP_Click, kN1}}}},
     [](ControllerRig& r) {
         auto* layouts = Layout::LayoutManager::I();
         // Two parts are too few: the message is logged and no layout state changes, which the
         // check on Safe and Keyhole confirms.
         r.Raise(ActionType::Layout, ActionState::Start, "Safe,Keyhole");
         EXPECT_TRUE(r.log.Contains(
             "Layout info 應攜帶三個參數(\"[LayoutKey],[LayoutPosition],[CurrentPosItemKey]\")"));
         EXPECT_FALSE(layouts->IsTrue("Safe", "Keyhole"));
         r.Raise(ActionType::Layout, ActionState::Start, "Safe,Keyhole,Item/Ch1/Key");
         EXPECT_TRUE(layouts->IsTrue("Safe", "Keyhole"));
         EXPECT_EQ(layouts->GetPosInfo("Safe", "Keyhole").CurrentItemKey, "Item/Ch1/Key");
         // Five parts are accepted and the first three are used, so this End clears the same Safe
         // and Keyhole position that the three-part Start set.
         r.Raise(ActionType::Layout, ActionState::End, "Safe,Keyhole,Item/Ch1/Key,extra,parts");
         EXPECT_FALSE(layouts->IsTrue("Safe", "Keyhole"));
         EXPECT_TRUE(r.Open(10101)) << "a layout never completes a flow action";
     }},
    {"InputLockByExactNameOnly",
     {{10101, {{Type::NP_Click, kN1}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Input_Lock, ActionState::Start, "Photography");
         EXPECT_EQ(HeldLocks(), Inputs::LockType::Photography);
         // These are a list of names, a wrong case, a number and an empty string. They are raised
         // with End just like the accepted None below, so it is the value and not the state that
         // gets them ignored, and the Photography lock stays.
         for (const char* ignored : {"Click, Drag", "photography", "3", ""}) {
             r.Raise(ActionType::Input_Lock, ActionState::End, ignored);
             EXPECT_EQ(HeldLocks(), Inputs::LockType::Photography) << ignored;
         }
         r.Raise(ActionType::Input_Lock, ActionState::End, "None");
         EXPECT_EQ(HeldLocks(), Inputs::LockType::None) << "None replaces the flow lock";
     }},
    {"DelayedBackTakesInvariantSeconds",
     {{10101, {{Type::NP_Click, kN1}}}},
     [](ControllerRig& r) {
         // Gives the subscription an address as its identity. Being static, it stays valid after
         // this script returns.
         static const int key = 0;
         std::vector<float> delays;
         r.controller->DelayInvokeEvent.Add(Engine::Callback<float, const std::function<void()>&>::Make(
             &key, [&delays](float seconds, const std::function<void()>&) { delays.push_back(seconds); }));
         // Three of the six values parse: 0, -1, which is passed on without clamping, and 2.5. The
         // text x, the decimal comma in 1,5 and the empty string raise no delay.
         for (const char* value : {"0", "-1", "2.5", "x", "1,5", ""})
             r.Raise(ActionType::Queue_BackCommand_Delay, ActionState::Start, value);
         EXPECT_EQ(delays, (std::vector<float>{0.0f, -1.0f, 2.5f}));
         size_t warned = 0;
         // Each comparison adds 0 or 1, so the sum counts the warnings that name this action. The
         // expected 3 matches the three rejected values.
         for (const std::string& m : r.log.Messages(Engine::LogType::Warning))
             warned += m.find("Queue_BackCommand_Delay") != std::string::npos;
         EXPECT_EQ(warned, 3u);
     }},
    {"UnknownTypesLogTheirNameAndValue",
     {{10101, {{Type::NP_Click, kN1}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Unknown, ActionState::Start, "v");
         // A value outside the enum has no name to print, so the log shows its number, 777, where
         // the first message shows Unknown.
         r.Raise(static_cast<ActionType>(777), ActionState::End, "w");
         EXPECT_TRUE(r.log.Contains("[Main] 尚未處理Unknown(v)"));
         EXPECT_TRUE(r.log.Contains("[Main] 尚未處理777(w)"));
     }},
    {"SoundAndMusicMessages",
     {{10101, {{Type::NP_Click, kN1}}}},
     [](ControllerRig& r) {
         std::vector<std::string> audio;
         Vix::VixAudioManager::SetListener(
             [&audio](const Vix::AudioInstruction& i) { audio.push_back(i.Operation + " " + i.Key); });
         r.Raise(ActionType::SFX, ActionState::Start, "SFX/Click");
         r.Raise(ActionType::BGM, ActionState::Start, "BGM/Theme");
         r.Raise(ActionType::BGM, ActionState::End, "BGM/Theme");
         // The listener holds a reference to the local audio list, so it has to be removed before
         // the script returns.
         Vix::VixAudioManager::SetListener({});
         // Only the sound effect reaches the audio manager. Both music messages end as warnings
         // and add no instruction to the list.
         EXPECT_EQ(audio, std::vector<std::string>{"PlayOneShot SFX/Click"});
         EXPECT_TRUE(
             r.log.Contains(Engine::LogType::Warning, "Play BGM in Action Event is no longer available"));
         EXPECT_TRUE(
             r.log.Contains(Engine::LogType::Warning, "Stop BGM in Action Event is no longer available"));
     }},
    {"CinemaHoldsItsLockUntilItsEnd",
     {{10101, {{Type::Cinema, "Cinema/Ch1/Nowhere"}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Cinema, ActionState::Start, "Cinema/Ch1/Nowhere");
         // The lock is checked before any frame runs, so it must be taken in the same call that
         // raises the start.
         EXPECT_EQ(HeldLocks(), Inputs::LockType::Click | Inputs::LockType::Drag);
         Engine::World::Get().RunFor(1);
         EXPECT_TRUE(r.bus.Saw("Cinema End Cinema/Ch1/Nowhere")) << "a cinema that cannot play still ends";
         EXPECT_EQ(HeldLocks(), Inputs::LockType::None);
         EXPECT_TRUE(r.Open(10201));
     }},
    {"CinemaEndBeforeAFullScreenActionKeepsTheView",
     {{10101, {{Type::Cinema, "C"}, {Type::Cinema, "C2", true}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Cinema, ActionState::Start, "C");
         r.Raise(ActionType::Cinema, ActionState::End, "C");
         // The second action of the node is another cinema, which counts as full screen. The log
         // line is the sign that the controller took the branch that keeps the view.
         EXPECT_TRUE(r.log.Contains("has fullscreen action next"));
     }},
    {"CinemaEndBeforeAnyOtherActionGoesBackToTheDefaultView",
     {{10101, {{Type::Cinema, "C"}, {Type::Talk, "Talk/Ch1/Intro", true}}}},
     [](ControllerRig& r) {
         r.Raise(ActionType::Cinema, ActionState::Start, "C");
         r.Raise(ActionType::Cinema, ActionState::End, "C");
         // A talk is not a full-screen action, so the log line of the case above must be absent,
         // and the cinema's lock must be gone as well.
         EXPECT_FALSE(r.log.Contains("has fullscreen action next"));
         EXPECT_EQ(HeldLocks(), Inputs::LockType::None);
     }},
    {"NPClickTapCompletesTheWaitingNodeElseFallsBack",
     {{10101, {{Type::NP_Click, kN1}}}, {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         int fallbacks = 0;
         auto fallback = [&fallbacks] { ++fallbacks; };
         // The open node waits for kN1, so a tap on kN2 completes nothing and runs the fallback
         // once. The later tap on kN1 completes the node and leaves the count at 1.
         r.controller->CheckAndClickNP(kN2, fallback);
         EXPECT_EQ(fallbacks, 1);
         EXPECT_TRUE(r.Open(10101));
         r.controller->CheckAndClickNP(kN1, fallback);
         EXPECT_EQ(fallbacks, 1);
         EXPECT_TRUE(r.bus.Saw("NP_Click End " + kN1));
         EXPECT_TRUE(r.Open(10201));
         // Node 10201 is open by now and waits for kN2, so this tap matches nothing and reaches
         // the empty fallback, which must not be called.
         r.controller->CheckAndClickNP(kN1, {});  // no fallback given: nothing
     }},
    // A mistyped point and a close-up's key where a point belongs, in the results of a node.
    {"ResultsNamingUnknownPointsAreReportedAndTheCompletionGoesOn",
     {{10101,
       {{Type::NP_Click,
         kN1,
         false,
         true,
         {Result(ActionType::LookAtNP, ActionState::Start, "NPO/Ch1/Leter"),
          Result(ActionType::NP_Click, ActionState::Start, "CloseUp/Ch1/Desk"),
          Result(ActionType::Flag, ActionState::End, kFlagA)}}}},
      {10201, {{Type::NP_Click, kN2}}}},
     [](ControllerRig& r) {
         // Drops what was logged while entering, because the error list below is compared as a
         // whole.
         r.log.Clear();
         r.Raise(ActionType::NP_Click, ActionState::End, kN1);
         EXPECT_TRUE(Flag::FlagManager::I()->IsTrue(kFlagA)) << "the results after them are raised";
         EXPECT_TRUE(r.Open(10201));
         const std::vector<std::string> errors = r.log.Messages(Engine::LogType::Error);
         // The order follows the results: the LookAtNP key gives one error, then the NP_Click key
         // gives two, one from each manager call made for it. The flag adds none.
         EXPECT_EQ(errors,
                   (std::vector<std::string>{
                       "[NPManager] No point row has the key 'NPO/Ch1/Leter'; DoFocus does nothing.",
                       "[NPManager] No point row has the key 'CloseUp/Ch1/Desk'; UpdateHandler does nothing.",
                       "[NPManager] No point row has the key 'CloseUp/Ch1/Desk'; "
                       "CheckActionAndSetColliderActive does nothing.",
                   }));
     }},
};

class DispatcherCase : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatcherCase, Dispatches) {
    // Each row gets its own rig, so flow progress and log lines do not carry over from one row to
    // the next.
    ControllerRig rig(GetParam().graph);
    rig.Enter();
    GetParam().play(rig);
}

INSTANTIATE_TEST_SUITE_P(ByTypeAndState, DispatcherCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dispatcher, FullScreenNextActions) {
    ControllerRig rig(std::vector<NodePlan>{{10101, {{Type::NP_Click, kN1}}}});
    // Builds a loose action that belongs to no graph, which is enough here because the checks
    // below read just the action passed to them.
    auto action = [](Type type, std::string value, bool trigger = false) {
        auto a = std::make_shared<GameFlow::GameFlowAction>();
        a->Type = type;
        a->Value = std::move(value);
        a->SetIsTrigger(trigger);
        return a;
    };
    struct Row {
        GameFlowBase::ActionPtr next;
        bool fullScreen;
    };
    // A cinema counts as full screen, while a puzzle depends on its kind and on not being a
    // trigger. The kLock puzzle gives true as a plain action and false with the trigger set. A
    // null next action and a puzzle key without a row both give false.
    const Row rows[] = {
        {nullptr, false},
        {action(Type::Cinema, "C"), true},
        {action(Type::Puzzle, kLock), true},         // Normal
        {action(Type::Puzzle, kPhoto), false},       // Photography
        {action(Type::Puzzle, kLock, true), false},  // a trigger action
        {action(Type::Talk, "Talk/Ch1/Intro"), false},
        {action(Type::Puzzle, "Puzzle/Ch1/None"), false},  // no row: warned
    };
    for (const Row& row : rows)
        EXPECT_EQ(rig.controller->IsFullScreenActionNext(row.next), row.fullScreen)
            << (row.next ? row.next->Value : "none");
    EXPECT_TRUE(rig.log.Contains(Engine::LogType::Warning, "Puzzle/Ch1/None"));

    auto current = action(Type::NP_Click, "N");
    EXPECT_FALSE(rig.controller->IsFullScreenResultEventRaise(current));
    // Ending a cinema opens nothing, so an End result does not count as full screen; the Start
    // result added next turns the answer to true.
    current->Results = {Result(ActionType::Cinema, ActionState::End, "C")};
    EXPECT_FALSE(rig.controller->IsFullScreenResultEventRaise(current));
    current->Results.push_back(Result(ActionType::Cinema, ActionState::Start, "C"));
    EXPECT_TRUE(rig.controller->IsFullScreenResultEventRaise(current));
    EXPECT_FALSE(rig.controller->IsNextPuzzle(current));
    // The puzzle start is the third result, behind two cinema results, so the whole list has to be
    // searched and not just its first entry.
    current->Results.push_back(Result(ActionType::Puzzle, ActionState::Start, kLock));
    EXPECT_TRUE(rig.controller->IsNextPuzzle(current));
}

TEST(Dispatcher, PanoramaNormalFadeSwitchesAndCompletesEvenWhenTheSceneRegistersAtOnce) {
    // With 0 the scene registers its panorama while the load is still being requested; with 2 it
    // does so some frames later. The switch has to finish both when the registration comes before
    // the wait for it and when it comes after.
    for (int latency : {0, 2}) {
        SCOPED_TRACE(latency);
        // The rig of the previous round is already destroyed here, and the new one is built only
        // after the reset, so its objects belong to the clean world.
        Engine::World::Get().Reset();
        ControllerRig rig(std::vector<NodePlan>{{10101, {{Type::Panorama, PanoramaRig::kStudy}}},
                                                {10201, {{Type::NP_Click, kN2}}}});
        PanoramaRig::RegisterDemoScenes();
        Engine::World::Get().SetSceneLoadLatencyFrames(latency);
        rig.Enter();
        rig.Raise(ActionType::Panorama_Enter_NormalFade, ActionState::Start, PanoramaRig::kStudy);
        Engine::World::Get().RunFor(5);
        EXPECT_EQ(Panoramas::PanoramaManager::I()->Current(), PanoramaRig::kStudy);
        EXPECT_TRUE(rig.bus.Saw("Panorama_End End " + PanoramaRig::kStudy));
        EXPECT_TRUE(rig.Open(10201));
    }
}

// A panorama entry that cannot switch (a mistyped key, a scene that registers no panorama) is
// reported and ends its action, so the flow goes on from the panorama it stays in.
TEST(Dispatcher, APanoramaEntryThatCannotSwitchIsReportedAndEndsItsAction) {
    // Hides the file's message table of the same name inside this test. With the two entry types
    // below, its two rows give four runs.
    const struct {
        const char* name;
        std::string key;
        std::string reason;
    } kCases[] = {
        {"MistypedKey", "Panorama/Ch1/Stduy", "'Panorama/Ch1/Stduy' is not set up yet"},
        {"SceneWithoutPanorama", PanoramaRig::kStudy, "registered no PanoramaScene"},
    };
    for (const auto& c : kCases) {
        for (ActionType type : {ActionType::Panorama_Enter_NormalFade, ActionType::Panorama_Enter_Walk}) {
            SCOPED_TRACE(std::string(c.name) + " " + Engine::EnumToString(type));
            Engine::World::Get().Reset();
            ControllerRig rig(
                std::vector<NodePlan>{{10101, {{Type::Panorama, c.key}}}, {10201, {{Type::NP_Click, kN2}}}});
            PanoramaRig::RegisterDemoScenes();
            // Comes after RegisterDemoScenes so that it replaces the study scene: this one loads
            // normally but holds just a bare object, so no panorama registers.
            Engine::SceneManager::RegisterScene(PanoramaRig::kStudyScene,
                                                [](Engine::Scene) { Engine::GameObject::Create("Bare"); });
            // The in-game UI's mask, which the entry fades to black and back.
            Engine::GameObject::Create("UIManager")->AddComponent<UI::UIManager>()->LoadIngame({});
            UI::MaskHandler* mask = UI::UIManager::I()->Ingame_Lower()->Mask.get();
            ASSERT_NE(mask, nullptr);
            rig.Enter();
            rig.log.Clear();
            rig.Raise(type, ActionState::Start, c.key);
            // The mask goes on and off again within the run, so it is sampled on every frame; a
            // single look at the end would see only the faded-back state. 300 frames of 1/60 make
            // 5 seconds.
            bool masked = false;
            for (int frame = 0; frame < 300; ++frame) {
                Engine::World::Get().RunFrames(1, 1 / 60.0f);
                masked = masked || mask->IsActive();
            }
            EXPECT_TRUE(masked) << "masked while switching";
            EXPECT_FALSE(mask->IsActive()) << "faded back";
            const std::vector<std::string> errors = rig.log.Messages(Engine::LogType::Error);
            // Stops here unless there is exactly one error, which also keeps the reads of
            // errors[0] below within the list.
            ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
            EXPECT_NE(errors[0].find("[Main] Panorama switch to '" + c.key + "' failed"), std::string::npos);
            EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
            // The end carries the key as it was raised, even the mistyped one. That is the value
            // node 10101 waits for, so the node completes and 10201 opens.
            EXPECT_TRUE(rig.bus.Saw("Panorama_End End " + c.key));
            EXPECT_TRUE(rig.Open(10201)) << "the flow goes on";
        }
    }
}

}  // namespace

namespace {

// The demo with a second chapter whose first node is the safe's puzzle, started by itself; the
// chapter opens on the Hall (in place of the pack's own chapter 2, put back afterwards).
struct TwoChapterDemo {
    // Declared first, so the rig is built before the constructor body uses the flow and the
    // settings, and is still alive while the destructor body restores the list. The third argument
    // of 20101 makes it a trigger action, which starts without a tap.
    ControllerRig rig{std::vector<NodePlan>{{10101, {{Type::NP_Click, kN1}}},
                                            {20101, {{Type::Puzzle, kLock, true}}},
                                            {20102, {{Type::NP_Click, kN2}}}}};
    TwoChapterDemo() {
        GameFlowController* c = rig.controller.get();
        // Passes the flow's chapter change on to the controller, so completing the last node of
        // chapter 1 leads into the controller's switch.
        rig.flow().ChangeChapterEvent.Add(
            GameFlowBase::ChangeChapterHandler::Bind<&GameFlowController::ChangeChapter>(c));
        PanoramaRig::RegisterDemoScenes();
        // Keeps the switch from finishing inside the raise, which leaves a moment where the test
        // can see that the new chapter's puzzle has not started.
        Engine::World::Get().SetSceneLoadLatencyFrames(1);
        Branchs::BranchInfo* branch = Settings::SettingManager::I()->Branch();
        auto& infos = branch->Chapter->Infos;
        // Erasing returns the next valid position, so the iterator advances by itself only when
        // nothing was removed. Each chapter 2 entry is copied to packs before it is erased.
        for (auto it = infos.begin(); it != infos.end();)
            if (it->Chapter == Common::Chapter::Ch2) {
                packs.push_back(*it);
                it = infos.erase(it);
            } else {
                ++it;
            }
        Common::ChapterInfo second;
        second.Chapter = Common::Chapter::Ch2;
        second.PanoramaPostEffectSettings.push_back({});
        second.PanoramaPostEffectSettings.back().Panorama = PanoramaRig::kHall;
        branch->Chapter->Infos.push_back(second);
    }
    // Removes the chapter 2 entry made by the constructor before appending the saved ones, so that
    // the chapter is not left with both.
    ~TwoChapterDemo() {
        auto& infos = Settings::SettingManager::I()->Branch()->Chapter->Infos;
        std::erase_if(infos, [](const Common::ChapterInfo& i) { return i.Chapter == Common::Chapter::Ch2; });
        infos.insert(infos.end(), packs.begin(), packs.end());
    }
    std::vector<Common::ChapterInfo> packs;
};

}  // namespace

// The chapter change saves, switches to the new chapter's panorama and resets its puzzles before
// the new chapter's flow starts: the puzzle it opens with is not unloaded under it.
TEST(ChapterEntry, TheNewChaptersFlowStartsAfterTheSwitchAndTheReset) {
    TwoChapterDemo demo;
    ControllerRig& r = demo.rig;
    r.Enter();
    r.Raise(ActionType::NP_Click, ActionState::End, kN1);
    // The record moves to the new chapter's first node at once, while the start message for that
    // node waits until the switch is done.
    EXPECT_EQ(r.record->RecordId->Id, 20101);
    EXPECT_FALSE(r.bus.Saw("Puzzle Start " + kLock)) << "not while the chapter is switching";
    Engine::World::Get().RunFor(3);
    EXPECT_TRUE(r.bus.Saw("Puzzle Start " + kLock));
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    // The puzzle must exist and be running after the switch. Had the flow started before the
    // puzzle reset, the reset would have unloaded it.
    EXPECT_NE(puzzles->GetPuzzle(kLock), nullptr);
    EXPECT_TRUE(puzzles->isPuzzleRunning());
    EXPECT_EQ(Panoramas::PanoramaManager::I()->Current(), PanoramaRig::kHall);
    r.Raise(ActionType::Puzzle, ActionState::End, kLock);
    EXPECT_TRUE(r.Open(20102)) << "the chapter's flow goes on";
}

// A session's end stops the chapter's running work at once: the cinema stops without its end,
// the node waiting for it stays open and nothing is saved; the engine no longer advances.
TEST(ChapterSession, ItsEndStopsTheCinemaAndTheFlow) {
    ControllerRig r(std::vector<NodePlan>{{10101, {{Type::Cinema, "Cinema/Ch1/Open", true}}},
                                          {10201, {{Type::NP_Click, kN2}}}});
    // The cinema manager with its player, as the in-game scene holds it.
    auto* root = Engine::GameObject::Create("Cinema");
    // Kept inactive while the components are added and wired, so the manager does not wake with
    // its player, canvas and image fields still empty. SetActive(true) comes after the last field
    // is set.
    root->SetActive(false);
    auto* cinemas = root->AddComponent<Cinemas::CinemaManager>();
    auto* player = root->AddComponent<Engine::VideoPlayer>();
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->transform()->SetParent(root->transform());
    auto* screen = Engine::GameObject::Create("Screen");
    screen->transform()->SetParent(canvas->transform());
    // Sets the manager's fields by their reflected names, so renaming m_videoPlayer, m_canvas or
    // m_rawImage means changing these strings too.
    Engine::FieldRef<Engine::Ref<Engine::VideoPlayer>>(*cinemas, "m_videoPlayer") = player;
    Engine::FieldRef<Engine::Ref<Engine::Canvas>>(*cinemas, "m_canvas") =
        canvas->AddComponent<Engine::Canvas>();
    Engine::FieldRef<Engine::Ref<Engine::RawImage>>(*cinemas, "m_rawImage") =
        screen->AddComponent<Engine::RawImage>();
    root->SetActive(true);
    Engine::World::Get().Tick();
    int saves = 0;
    static const char kKey = 0;
    r.Enter();
    // Subscribed after Enter, so the count covers what happens from here on and not saves made
    // while entering.
    r.flow().SaveDataEvent.Add(
        GameFlowBase::SaveDataHandler::Make(&kKey, [&](const auto&, bool) { ++saves; }));
    Engine::World::Get().RunFor(2);
    ASSERT_TRUE(r.bus.Saw("Cinema Start Cinema/Ch1/Open"));
    // Makes sure the cinema is really playing; otherwise the check that EndSession stops it would
    // pass without proving anything.
    ASSERT_TRUE(player->isPlaying());
    r.controller->EndSession();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(r.flow().IsLocked);
    EXPECT_EQ(HeldLocks(), Inputs::LockType::None);
    // Keeps the world running long after the stop, to show that no late cinema end, completion or
    // save arrives from work that was still pending.
    Engine::World::Get().RunFor(12);
    EXPECT_FALSE(r.bus.Saw("Cinema End Cinema/Ch1/Open"));
    EXPECT_TRUE(r.Open(10101));
    EXPECT_EQ(saves, 0);
    // A message that still reaches the engine does not move it.
    r.flow().OnCompleted(
        std::make_shared<ActionEvent>(ActionType::Cinema, ActionState::End, "Cinema/Ch1/Open"));
    EXPECT_TRUE(r.Open(10101));
}
