// The interactive points' runtime: step selection and the state table, the action a tap would
// raise, the input rule, the collider rule and handler refresh, flow updates and animations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPAnimatorHandler.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Talk/TalkManager.h"
#include "game/Talk/TalkStep.h"
#include "game/Transfer/TransferManager.h"
#include "tests/AnimatorFixtures.h"
#include "tests/FreshWorld.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace Tarn;

namespace {

using FlowTest::Describe;
using Puzzles::PuzzleEnterType;

const std::string kGate = "Puzzle/T/Gate";  // entered before it is reached
const std::string kBox = "Puzzle/T/Box";    // not entered before; entered after it is solved
const std::string kHello = "Talk/T/Hello";
const std::string kFlag = "Flag/Ch1/AnswerA";
// Matches the row that Row("Point", ...) builds: type NPO, group T, target Point. Handlers need
// exactly this key to be found.
const std::string kKey = "NPO/T/Point";
const std::string kRide = "Transfer/Ch1/Ending";

// Runs the demo's ending ride. Its mask steps find no in-game mask in this bare world and log
// it; the ride stays current all the same.
void StartRide() {
    Engine::LogCapture mute;
    TransferManager::I()->Enter({Common::ActionType::Transfer, Common::ActionState::Start, kRide});
}

// Builds one step. By default a tap may trigger it and it has no closing line; `osEnd` is the line
// for a point whose steps are all done.
NPStep Step(NPStepType type, std::string value, bool trigger = true, std::string osEnd = "") {
    NPStep s;
    s.Action = {type, std::move(value)};
    s.IsTrigger = trigger;
    s.OS_End = std::move(osEnd);
    return s;
}

// Builds a row in group T with a single entry for chapter Ch1, so its steps count only once the
// manager is in that chapter. `os` is the line spoken while no step is ready.
NPInfo Row(const std::string& target, std::vector<NPStep> steps, std::string os = "") {
    NPInfo row(Settings::BaseType::NPO, target);
    row.SetGroup("T");
    NPChapterInfo entry(Common::Chapter::Ch1);
    entry.OS = std::move(os);
    entry.Actions = std::move(steps);
    row.Infos.push_back(std::move(entry));
    return row;
}

// The flow as the points see it: the (type, key) actions it runs now, and the taps it was given.
struct FakeFlow {
    // Tests edit this set directly. The queries read it at the moment they are called, but
    // changing it tells the manager nothing, so a refresh has to follow before a collider or state
    // is checked.
    std::set<std::pair<GameFlow::GameFlowType, std::string>> current;
    std::vector<std::string> ended;  // NP_Click actions the flow ended itself
    // The lambdas capture this object, so it has to live as long as the manager may call the
    // queries.
    NPFlowQueries Queries() {
        NPFlowQueries q;
        q.IsCurrentFlow = [this](GameFlow::GameFlowType t, std::string_view k) {
            return current.count({t, std::string(k)}) > 0;
        };
        // A click the flow is waiting for is consumed here and the fallback does not run.
        // Otherwise the fallback runs, if there is one.
        q.CheckAndClickNP = [this](const std::string& k, std::function<void()> fallback) {
            if (current.count({GameFlow::GameFlowType::NP_Click, k})) {
                ended.push_back(k);
                return;
            }
            if (fallback) fallback();
        };
        return q;
    }
};

class NPManagerTest : public TarnTest::FreshWorld {
protected:
    NPManagerTest() {
        // The demo has to be loaded first, since its branch is what receives the replacement
        // puzzle table below.
        Branchs::BranchInfo* branch = FlowTest::LoadDemo();
        // The puzzles these tests walk through, in place of the demo's.
        auto table = std::make_shared<Puzzles::PuzzleSetting>();
        table->Groups.emplace_back();
        table->Groups[0].Group = "T";
        // The two puzzles are opposites: Gate can be entered before it is solved but not after,
        // and Box only after. Together they cover both sides of the entry rule.
        for (auto [target, before, after] :
             {std::tuple{"Gate", PuzzleEnterType::BackButton, PuzzleEnterType::NoEntry},
              std::tuple{"Box", PuzzleEnterType::NoEntry, PuzzleEnterType::CloseButton}}) {
            Puzzles::PuzzleInfo info(target);
            info.Enter.Before = before;
            info.Enter.After = after;
            table->Groups[0].Infos.push_back(info);
        }
        table->SyncData();
        // Swapped in before the puzzle manager is initialised, so that Init already works with
        // these two puzzles.
        if (branch) branch->Puzzle = table;
        puzzles = Puzzles::PuzzleManager::I();
        puzzles->Init(true);
        TalkManager::I()->Init();
    }

    // The point with these steps, its handler and the chapter set.
    NPOHandler* Place(std::vector<NPStep> steps, std::string os = "", bool withHandler = true) {
        NPManager::I()->Init(nullptr, {}, {Row("Point", std::move(steps), std::move(os))});
        NPManager::I()->SetFlowQueries(flow.Queries());
        NPOHandler* np = nullptr;
        if (withHandler) {
            Engine::GameObject* go = Engine::GameObject::Create("Point");
            np = go->AddComponent<NPOHandler>();
            np->SetKey(kKey);
            collider = go->AddComponent<Engine::BoxCollider>();
            np->Init();
            np->RegisterAndUpdateDisplay();
        }
        NPManager::I()->SetChapter(Common::Chapter::Ch1);
        return np;
    }
    // Gives the state name and the chosen step's value, as in "Puzzle_Before Puzzle/T/Gate". A
    // dash stands for no step, which differs from a step that was chosen but is not ready.
    static std::string StateOf() {
        const NPCondition& c = NPManager::I()->GetCondition(kKey);
        return std::string(Engine::EnumToString(c.State)) + " " + (c.Step ? c.Step->Action.Value : "-");
    }
    static std::string ActionOf() {
        // Asks for the action without performing it, so reading it changes no talk, puzzle or
        // flag. An Unknown type means a tap does nothing.
        Common::ActionEvent a = NPManager::I()->GetStepAction(kKey);
        if (a.Type == Common::ActionType::Unknown) return "none";
        // A real action also has to name the point it came from.
        EXPECT_EQ(kKey, a.PrevNP);
        return Describe(a);
    }

public:  // the case table's progress steps reach them
    Puzzles::PuzzleManager* puzzles = nullptr;
    FakeFlow flow;

protected:
    Engine::BoxCollider* collider = nullptr;
};

TEST_F(NPManagerTest, StateTableAndTheActionATapWouldRaise) {
    struct Case {
        const char* name;
        std::vector<NPStep> steps;
        const char* os;
        std::function<void(NPManagerTest&)> progress;
        const char* state;   // state and step key
        const char* action;  // the tap's message, or none
    };
    auto none = [](NPManagerTest&) {};
    // Order decides: the gate is offered only after the talk is done, even though it could be
    // entered from the start.
    const std::vector<NPStep> talkThenGate = {Step(NPStepType::Talk, kHello),
                                              Step(NPStepType::Puzzle, kGate)};
    // Each row gives the name, the steps, the waiting line, the progress made beforehand, and then
    // the expected state and action. A state of OS with a step value means the step was found but
    // cannot run yet, so the waiting line is used if there is one.
    const Case cases[] = {
        {"talk not begun", talkThenGate, "OS/T/Look", none, "OS Talk/T/Hello", "OS_Lower Start OS/T/Look"},
        {"talk running", talkThenGate, "", [](auto&) { TalkManager::I()->Enter(kHello); },
         "Talk Talk/T/Hello", "Talk Start Talk/T/Hello"},
        {"talk done, gate listed", talkThenGate, "", [](auto&) { TalkManager::I()->Exit(kHello); },
         "Puzzle_Before Puzzle/T/Gate", "Puzzle Start Puzzle/T/Gate"},
        {"talk done, gate reached", talkThenGate, "",
         [](auto& t) {
             // Exit alone marks the talk as done; it need not have been entered first.
             TalkManager::I()->Exit(kHello);
             t.puzzles->CurrentPuzzle(kGate);
         },
         "Puzzle_Current Puzzle/T/Gate", "Puzzle Start Puzzle/T/Gate"},
        {"all passed, talk last, its line",
         {Step(NPStepType::Puzzle, kGate), Step(NPStepType::Talk, kHello, true, "OS/T/Thanks")},
         "",
         [](auto& t) {
             // With both steps behind it the point is Completed and keeps its last step, whose own
             // closing line is what a tap then speaks. The next case differs only in having no
             // such line, and its tap does nothing.
             t.puzzles->PassPuzzle(kGate);
             TalkManager::I()->Exit(kHello);
         },
         "Completed Talk/T/Hello",
         "OS_Lower Start OS/T/Thanks"},
        {"all passed, talk last, no line",
         {Step(NPStepType::Puzzle, kGate), Step(NPStepType::Talk, kHello)},
         "",
         [](auto& t) {
             t.puzzles->PassPuzzle(kGate);
             TalkManager::I()->Exit(kHello);
         },
         "Completed Talk/T/Hello",
         "none"},
        {"solved puzzle entered after",
         {Step(NPStepType::Puzzle, kBox)},
         "",
         [](auto& t) { t.puzzles->PassPuzzle(kBox); },
         "Puzzle_After Puzzle/T/Box",
         "Puzzle Start Puzzle/T/Box"},
        {"skipped puzzle",
         {Step(NPStepType::Puzzle, kBox)},
         "",
         [](auto& t) {
             // Made current and then skipped, which gives a state of its own. Unlike the solved
             // Box above, a skipped one offers no entry, although both are past.
             t.puzzles->CurrentPuzzle(kBox);
             t.puzzles->SkipPuzzle(kBox);
         },
         "Puzzle_Skip Puzzle/T/Box",
         "none"},
        {"puzzle not entered before",
         {Step(NPStepType::Puzzle, kBox)},
         "OS/T/Look",
         none,
         "OS Puzzle/T/Box",
         "OS_Lower Start OS/T/Look"},
        {"lone walk",
         {Step(NPStepType::Panorama, "Panorama/Ch1/Study")},
         "",
         none,
         "Puzzle_Current Panorama/Ch1/Study",
         "Panorama_Enter_Walk Start Panorama/Ch1/Study"},
        {"lone walk with a line",
         {Step(NPStepType::Panorama, "Panorama/Ch1/Study")},
         "OS/T/Look",
         none,
         "OS Panorama/Ch1/Study",
         "OS_Lower Start OS/T/Look"},
        {"flag not due", {Step(NPStepType::Flag, kFlag)}, "", none, "OS -", "none"},
        {"flag due",
         {Step(NPStepType::Flag, kFlag)},
         "",
         [](auto& t) {
             // A flag step is ready only while the flow runs the flag action of the same key. In
             // the case before this one it is not, and the step is not even chosen, hence the
             // dash.
             t.flow.current.insert({GameFlow::GameFlowType::Flag, kFlag});
         },
         "Flag Flag/Ch1/AnswerA",
         "Flag End Flag/Ch1/AnswerA"},
        {"transfer not begun",
         {Step(NPStepType::Transfer, kRide)},
         "OS/T/Look",
         none,
         "OS Transfer/Ch1/Ending",
         "OS_Lower Start OS/T/Look"},
        {"transfer running",
         {Step(NPStepType::Transfer, kRide)},
         "",
         [](auto&) { StartRide(); },
         "Transfer Transfer/Ch1/Ending",
         "Transfer Start Transfer/Ch1/Ending"},
        {"transfer running, not a trigger",
         {Step(NPStepType::Transfer, kRide, false)},
         "",
         [](auto&) { StartRide(); },
         "Transfer Transfer/Ch1/Ending",
         "none"},
        {"transfer done, its line",
         {Step(NPStepType::Transfer, kRide, true, "OS/T/Thanks")},
         "",
         [](auto&) { TransferManager::I()->Exit(kRide); },
         "Completed Transfer/Ch1/Ending",
         "OS_Lower Start OS/T/Thanks"},
        {"steps without values",
         {Step(NPStepType::Talk, "")},
         "OS/T/Look",
         none,
         "OS -",
         "OS_Lower Start OS/T/Look"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Talk, puzzle and transfer progress lives in shared managers, so it is wiped before each
        // case. Otherwise the talk finished in the third case would count as done in later ones.
        puzzles->Init(true);
        TalkManager::I()->Init();
        TransferManager::I()->Init();
        flow.current.clear();
        // Comes before Place, so that the state is worked out from finished progress; no update
        // message is sent in this test.
        c.progress(*this);
        // No handler is created: state and action depend on the row and the progress alone, not on
        // a loaded scene.
        Place(c.steps, c.os, false);
        EXPECT_EQ(c.state, StateOf());
        EXPECT_EQ(c.action, ActionOf());
    }
}

TEST_F(NPManagerTest, NoChapterEntryHidesThePointInTheMainScene) {
    // The row has no chapter entry at all. That hides the point, unlike an entry without usable
    // steps, which leaves it in the OS state.
    NPInfo bare(Settings::BaseType::NPO, "Point");
    bare.SetGroup("T");
    NPManager::I()->Init(nullptr, {}, {bare});
    NPManager::I()->SetChapter(Common::Chapter::Ch1);
    EXPECT_EQ("Hidden -", StateOf());
    EXPECT_EQ("none", ActionOf());
}

TEST_F(NPManagerTest, KeysAreCheckedAtInitAndOnEveryLookup) {
    NPInfo a(Settings::BaseType::NPO, "Point");
    a.SetGroup("T");
    // The same row twice means the same key twice, which is refused instead of letting the later
    // row win.
    EXPECT_THROW(NPManager::I()->Init(nullptr, {}, {a, a}), Engine::ArgumentException);
    NPManager::I()->Init(nullptr, {}, {a});
    // The row lookups throw, for authoring checks.
    EXPECT_THROW(NPManager::I()->GetNPInfo("NPO/T/Nobody"), Engine::KeyNotFoundException);
    // The type is part of the key: NPC/T/Point is unknown although NPO/T/Point exists.
    EXPECT_THROW(NPManager::I()->GetCondition("NPC/T/Point"), Engine::KeyNotFoundException);
    EXPECT_EQ(nullptr, NPManager::I()->GetHandler(kKey)) << "a known point whose scene is not loaded";
}

// A mistyped point key, or a close-up key where a point belongs, reaches the manager from talks,
// transfers and flow results: each call logs one error naming the key and does nothing.
TEST_F(NPManagerTest, FlowCallsWithAnUnknownKeyLogOneErrorAndDoNothing) {
    NPInfo a(Settings::BaseType::NPO, "Point");
    a.SetGroup("T");
    NPManager::I()->Init(nullptr, {}, {a});
    // Group and target are those of the existing row and only the type prefix differs, so a lookup
    // that ignored the prefix would wrongly succeed.
    const std::string bad = "CloseUp/T/Point";
    // Counts the callbacks that have to run even on a bad key. DoFocus and ShowChoice each take
    // one, and a caller waiting on either would hang if it were swallowed.
    int completions = 0;
    const struct {
        const char* call;
        std::function<void()> run;
    } kCalls[] = {
        {"GetHandler", [&] { EXPECT_EQ(nullptr, NPManager::I()->GetHandler(bad)); }},
        {"GetStepAction",
         [&] { EXPECT_EQ(Common::ActionType::Unknown, NPManager::I()->GetStepAction(bad).Type); }},
        {"GetCursorTarget",
         [&] { EXPECT_EQ(UI::CursorTarget::Unknown, NPManager::I()->GetCursorTarget(bad)); }},
        {"PlayClickSound", [&] { NPManager::I()->PlayClickSound(bad); }},
        {"DoFocus",
         [&] { EXPECT_FALSE(NPManager::I()->DoFocus(bad, true, -1, [&] { ++completions; }).IsActive()); }},
        {"PlayAnimation",
         [&] {
             NPManager::I()->PlayAnimation(NPAnimationParam{bad, "Open", NPAnimationMode::StateName});
         }},
        {"UpdateHandler", [&] { NPManager::I()->UpdateHandler(bad); }},
        {"CheckActionAndSetColliderActive", [&] { NPManager::I()->CheckActionAndSetColliderActive(bad); }},
        {"SetColliderActive", [&] { NPManager::I()->SetColliderActive(bad, true); }},
        {"SetSceneObjectActive", [&] { NPManager::I()->SetSceneObjectActive(bad, true); }},
        {"ShowChoice",
         [&] {
             TalkStep step(TalkType::Choice);
             step.NPKey = bad;
             NPManager::I()->ShowChoice(step, [&] { ++completions; });
         }},
    };
    for (const auto& c : kCalls) {
        SCOPED_TRACE(c.call);
        // A new capture for each call, so the comparison below sees the errors of that call only.
        Engine::LogCapture log;
        EXPECT_NO_THROW(c.run());
        // Comparing the whole list checks the number of errors as well as the text, and the text
        // has to name the call that was made.
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"[NPManager] No point row has the key '" + bad + "'; " + c.call +
                                           " does nothing."});
    }
    EXPECT_EQ(2, completions) << "the focus completes and the choice ends its talk at once";
    // PlayAnimation was among the calls, and a request for an unknown key must not be kept for a
    // later handler.
    EXPECT_FALSE(NPManager::I()->KeptAnimation().has_value());
}

TEST_F(NPManagerTest, TheInputRuleHoldsOnlyForExactlyDragOrCameraRotate) {
    // The talk is finished and the gate made current, so the chosen step is the gate. It is built
    // with its trigger off, and the rule is checked in that situation.
    TalkManager::I()->Exit(kHello);
    puzzles->CurrentPuzzle(kGate);
    Place({Step(NPStepType::Talk, kHello), Step(NPStepType::Puzzle, kGate, false)});
    ASSERT_EQ("Puzzle_Current Puzzle/T/Gate", StateOf());
    // The component has to exist before InputManager::I() is used in the loop below.
    Engine::GameObject::Create("Input")->AddComponent<Inputs::InputManager>();
    NPManagerBase& kind = *NPManager::I()->Manager(Settings::BaseType::NPO);
    struct Case {
        Inputs::LockType lock;
        bool ignored;
    };
    for (const Case& c : {Case{Inputs::LockType::Drag, true}, Case{Inputs::LockType::CameraRotate, true},
                          Case{static_cast<Inputs::LockType>(6), false},  // Drag | Zoom
                          Case{Inputs::LockType::None, false}}) {
        // Each lock is taken off again at the end of its round. Left in place, Drag and
        // CameraRotate would add up, and the rule, which wants exactly one of them, would be
        // tested on a mixture.
        Inputs::InputLock lock(c.lock);
        Inputs::InputManager::I()->AddLock(lock);
        EXPECT_EQ(c.ignored, kind.IsLockInput(kKey)) << static_cast<int>(c.lock);
        Inputs::InputManager::I()->RemoveLock(lock);
    }
}

TEST_F(NPManagerTest, TheColliderIsOnWhileATapWouldActOrTheFlowWaitsOnThePoint) {
    NPOHandler* np = Place({Step(NPStepType::Flag, kFlag)});
    EXPECT_FALSE(collider->enabled()) << "a tap would do nothing";
    flow.current.insert({GameFlow::GameFlowType::NP_Click, kKey});
    // Needed because adding the entry to the set notifies nobody. The point's own step is still
    // not ready; the collider comes on because the flow is waiting for a click on it.
    NPManager::I()->CheckActionAndSetColliderActive(kKey);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(UI::CursorTarget::NPO_Eye, NPManager::I()->GetCursorTarget(kKey));
    flow.current.clear();
    // The flow's flag action starts: the point's flag step is due and a tap completes it.
    flow.current.insert({GameFlow::GameFlowType::Flag, kFlag});
    // The message makes the manager work out the state again and refresh the handler, so the
    // collider follows without a separate call.
    NPManager::I()->UpdateState(
        Common::ActionEvent(Common::ActionType::Flag, Common::ActionState::Start, kFlag));
    EXPECT_EQ("Flag Flag/Ch1/AnswerA", StateOf());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(UI::CursorTarget::NPO_Eye, NPManager::I()->GetCurrentCursor(kKey))
        << "recorded, not recomputed";
    // From here the point opts out of the check. The flag is no longer running, so a tap would do
    // nothing and the collider would normally go off.
    np->IsCheckAndActiveCollider = false;
    flow.current.clear();
    NPManager::I()->UpdateState(
        Common::ActionEvent(Common::ActionType::Flag, Common::ActionState::End, kFlag));
    EXPECT_TRUE(collider->enabled()) << "kept on";
}

TEST_F(NPManagerTest, CloseupSwitchPointsAreNeverTouchedAndUpdatesRefreshOnlyTheirTargets) {
    // The demo's desk relates the drawer: the close-up drives its collider.
    NPInfo drawer(Settings::BaseType::NPO, "Drawer");
    drawer.SetGroup("Ch1");
    // An entry without steps: present in the chapter, but with nothing of its own to offer.
    drawer.Infos.emplace_back(Common::Chapter::Ch1);
    NPManager::I()->Init(nullptr, {}, {drawer, Row("Point", {Step(NPStepType::Puzzle, kGate)})});
    // The mode is not set on the row by this test; Init derives it from the desk's relation to the
    // drawer.
    EXPECT_EQ(NPDisplayMode::CloseupSwitch, NPManager::I()->GetNPInfo("NPO/Ch1/Drawer").DisplayMode);
    EXPECT_EQ(NPDisplayMode::StepManagement, NPManager::I()->GetNPInfo(kKey).DisplayMode);
    auto make = [](const std::string& key) {
        Engine::GameObject* go = Engine::GameObject::Create(key);
        auto* np = go->AddComponent<NPOHandler>();
        np->SetKey(key);
        // Both colliders start off, so one that is on later must have been switched on by the
        // manager.
        go->AddComponent<Engine::BoxCollider>()->SetEnabled(false);
        np->RegisterAndUpdateDisplay();
        return np;
    };
    NPOHandler* d = make("NPO/Ch1/Drawer");
    NPOHandler* p = make(kKey);
    // Setting the chapter refreshes both points: the drawer's collider stays as it was and the
    // gate's comes on.
    NPManager::I()->SetChapter(Common::Chapter::Ch1);
    EXPECT_FALSE(d->slaveCollider()->enabled()) << "left to the close-up";
    EXPECT_TRUE(p->slaveCollider()->enabled()) << "the gate can be entered";

    // An update for another key leaves the point as it was, even where its state changed.
    p->slaveCollider()->SetEnabled(false);
    NPManager::I()->UpdateState(
        Common::ActionEvent(Common::ActionType::Talk, Common::ActionState::End, kHello));
    EXPECT_FALSE(p->slaveCollider()->enabled());
}

TEST_F(NPManagerTest, AnimationsReachLiveHandlersAndReplayForTheNextOneOfThatKey) {
    Engine::GameObject* go = Engine::GameObject::Create("Point");
    auto* np = go->AddComponent<NPOHandler>();
    np->SetKey(kKey);
    // The handler exists but has not registered, so for the manager the point has no handler yet.
    Place({}, "", false);
    NPAnimationParam wave{kKey, "A", NPAnimationMode::StateName};
    NPManager::I()->PlayAnimation(wave);
    EXPECT_FALSE(NPManager::I()->KeptAnimation()) << "no handler: dropped";
    np->RegisterAndUpdateDisplay();
    // The same request as before, now kept because a handler is registered, even though this
    // object has no animator component to play it.
    NPManager::I()->PlayAnimation(wave);
    ASSERT_TRUE(NPManager::I()->KeptAnimation());
    NPManager::I()->PlayAnimation({kKey, "", NPAnimationMode::StateName});
    EXPECT_EQ("A", NPManager::I()->KeptAnimation()->Value) << "an empty request is ignored";

    // The scene is loaded again: the new handler plays the kept state when it registers.
    Engine::Object::Destroy(go);
    // The tick lets the destruction finish; after it the manager no longer returns the old
    // handler.
    Engine::World::Get().Tick();
    EXPECT_EQ(nullptr, NPManager::I()->GetHandler(kKey));
    Engine::GameObject* again = Engine::GameObject::Create("Point");
    auto* animator = TarnTest::AddAnimator(again, TarnTest::BasicController());
    // The animator has to be connected before registration below, because that is the moment the
    // kept animation is replayed.
    again->AddComponent<NPAnimatorHandler>()->m_animator = Engine::Ref<Engine::Animator>(animator);
    auto* second = again->AddComponent<NPOHandler>();
    second->SetKey(kKey);
    second->RegisterAndUpdateDisplay();
    // The animator reports its new state after an update, so one tick has to pass before the
    // check.
    Engine::World::Get().Tick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

}  // namespace
