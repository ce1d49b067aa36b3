// The manager walked as the flow walks it: load, enter, exit, pend and chains, per puzzle type.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/Physics2DRaycaster.h"
#include "game/Puzzles/PuzzleContentException.h"
#include "game/Puzzles/PuzzleRenderHandler.h"
#include "game/View/ViewCamera.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Engine::LogType;
using Engine::Vector3;
using Inputs::LockType;

namespace {

// Takes puzzles through the manager's whole cycle of Load, EnterPuzzle and then PendPuzzle or
// ExitPuzzle, and checks what each step leaves behind: running key, active view, input lock,
// raycasters, back stack and kept instances. A puzzle has to be loaded before it can be entered,
// and transitions need time, so most steps are followed by Settle. Where a test needs the task
// itself, to see when it completes or which exception it holds, it calls the manager directly
// instead of using the rig's helpers. The later tests cover chained puzzles, overlapping requests
// and exits that wait for another view's transition.
class PuzzleFlowTest : public PuzzleRig {
protected:
    // A missing raycaster counts as off, so the same check works before and after a puzzle is
    // shown.
    bool UIRaycast() const {
        auto* caster = manager->renderHandler().canvasHandle().raycaster();
        return caster && caster->enabled();
    }
    // Both the camera and its raycaster may be missing, and either case counts as off.
    bool Raycast2D() const {
        Engine::Camera* camera = manager->puzzleCamera();
        auto* caster = camera ? camera->GetComponent<Engine::Physics2DRaycaster>() : nullptr;
        return caster && caster->enabled();
    }
    // Compares addresses with the instance that Puzzle returns now, so it tells nothing about an
    // earlier, already destroyed instance of the same key.
    bool OnBackStack(const std::string& target) const {
        for (Inputs::IBackTarget* t : back->backableStack())
            if (t == Puzzle(target)) return true;
        return false;
    }
    // Uses the camera without a null check, so call it only while a puzzle is entered.
    Vector3 PuzzleCameraPosition() const { return manager->puzzleCamera()->transform()->position(); }
    // Two seconds let the ordinary transitions in these tests finish, but stay below the 5 s after
    // which a full-screen exit gives up. An exit that completes within Settle has therefore not
    // been ended by that limit.
    void Settle() { Engine::World::Get().RunFor(2); }
};

// The kinds of input that are locked together under an overlay, asked for as one mask.
const LockType kOverlayLock = LockType::Click | LockType::Drag | LockType::Motion;

TEST_F(PuzzleFlowTest, EachTypeLoadsOnceAndEntersItsView) {
    struct Case {
        Plan row;
        const View* view;  // the active view after entering (null: unchanged)
        bool overlayLock;
        bool popupVisible;
        bool ui;
        bool physics2D;
        bool onBack;
    };
    // Full names no features and still gets UI raycasts, so that is the default. Overlay asks for
    // both raycasters and is the only row that holds the input lock. Popup asks for physics only,
    // so its UI raycaster stays off, and it is not put on the back stack.
    const std::vector<Case> cases = {
        {{"Full", PuzzleType::Normal, CanvasPuzzle("Full")}, nullptr, false, false, true, false, true},
        {{"Overlay", PuzzleType::No_Background, CanvasPuzzle("Overlay"),
          PuzzleFeatureFlag::UIRaycast | PuzzleFeatureFlag::Physic2DRaycast},
         nullptr,
         true,
         true,
         true,
         true,
         true},
        {{"Popup", PuzzleType::UI_Puzzle, CanvasPuzzle("Popup"), PuzzleFeatureFlag::Physic2DRaycast},
         nullptr,
         false,
         true,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.target);
        Engine::World::Get().Reset();
        Build({c.row});
        Load(c.row.target);
        // Kept so that the second load can be compared by address: an equal pointer shows that the
        // instance was reused and not rebuilt.
        PuzzleBase* first = Puzzle(c.row.target);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->gameObject()->activeSelf()) << "a created puzzle waits hidden";
        Load(c.row.target);
        EXPECT_EQ(Puzzle(c.row.target), first) << "a second load creates nothing";
        EXPECT_EQ(manager->TemplateCount(), 1u);
        Enter(c.row.target);
        Settle();
        EXPECT_TRUE(first->gameObject()->activeSelf());
        EXPECT_EQ(manager->runningPuzzleKey(), Key(c.row.target));
        // Only the Normal type switches to the puzzle view; the other two are shown over the view
        // that is already active.
        if (c.row.type == PuzzleType::Normal) EXPECT_EQ(views->activeView()->name(), "Puzzle");
        EXPECT_EQ(input->IsLock(kOverlayLock), c.overlayLock);
        EXPECT_EQ(popup->isVisible(), c.popupVisible);
        EXPECT_EQ(UIRaycast(), c.ui);
        EXPECT_EQ(Raycast2D(), c.physics2D);
        EXPECT_EQ(OnBackStack(c.row.target), c.onBack);

        // Pending goes through the manager and not through a back press, so it also works for the
        // popup, which is not on the back stack.
        manager->PendPuzzle(Key(c.row.target));
        Settle();
        EXPECT_FALSE(manager->isPuzzleRunning());
        EXPECT_FALSE(input->IsLock(kOverlayLock)) << "the overlay lock ends with the leave transition";
        EXPECT_FALSE(UIRaycast());
        EXPECT_FALSE(Raycast2D());
        EXPECT_EQ(views->activeView()->name(), "Panorama");
    }
}

TEST_F(PuzzleFlowTest, PhotographyWithoutTemplateEntersNothingAndALoadedOneIsRejected) {
    Build(
        {{"Snap", PuzzleType::Photography, ""}, {"Framed", PuzzleType::Photography, CanvasPuzzle("Framed")}});
    Load("Snap");
    EXPECT_EQ(Puzzle("Snap"), nullptr);
    // The empty template left no instance behind, so entering ends in the same error as a
    // forgotten Load.
    Enter("Snap");
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Puzzle : Puzzle/T/Snap is not loaded, please call Load() first"));

    Load("Framed");
    auto t = manager->EnterPuzzle(Key("Framed"));
    Tick(2);
    // The task must have completed before GetResult is called below, which hands on the exception
    // stored in it.
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_THROW(t.GetResult(), PuzzleContentException);
    EXPECT_FALSE(OnBackStack("Framed")) << "a puzzle that cannot be shown leaves the back stack";
    // The guard has to be released on the failing path too, otherwise later enters and exits would
    // wait for it.
    EXPECT_FALSE(manager->isTransitionRunning());
}

TEST_F(PuzzleFlowTest, UnknownKeysAndBrokenTemplatesStillComplete) {
    // The root object has no puzzle component and only a bare child, so the template can be read
    // but yields no puzzle.
    Build({{"NoBase", PuzzleType::Normal, R"({"name": "NoBase", "children": [{"name": "Dial"}]})"}});
    auto unknown = manager->Load("Puzzle/T/Nowhere", true);
    // Checked without a tick: an unknown key must not leave the caller waiting, even though
    // nothing can be loaded.
    EXPECT_TRUE(unknown.IsCompleted());
    EXPECT_TRUE(log.Contains(LogType::Error, "Not find puzzle 'Puzzle/T/Nowhere'"));
    Load("NoBase");
    EXPECT_EQ(Puzzle("NoBase"), nullptr);
    EXPECT_TRUE(log.Contains("Puzzle Puzzle/T/NoBase doesn't contain Puzzle Component"));
}

TEST_F(PuzzleFlowTest, NormalOffsetsAlternateAndACameraPuzzleMovesAtEveryEntry) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")},
           {"B", PuzzleType::Normal, CanvasPuzzle("B")},
           {"C", PuzzleType::Normal, CanvasPuzzle("C")},
           {"Cam", PuzzleType::Normal, CameraPuzzle("Cam"), PuzzleFeatureFlag::None}});
    // The offset switches between 1000 and 1200 from one entry to the next, which keeps two
    // successive puzzles apart in the world. C gets the place of A again.
    const std::vector<std::pair<std::string, Vector3>> steps = {
        {"A", {1000, -1000, 0}}, {"B", {1200, -1200, 0}}, {"C", {1000, -1000, 0}}};
    for (const auto& [target, expected] : steps) {
        Load(target);
        Enter(target);
        Settle();
        EXPECT_EQ(PuzzleCameraPosition(), expected) << target;
        manager->PendPuzzle(Key(target));
        Settle();
    }
    Load("Cam");
    Enter("Cam");
    Settle();
    // This is the fourth entry, so after 1000, 1200, 1000 the offset is 1200 again.
    EXPECT_EQ(Puzzle("Cam")->transform()->position(), (Vector3{1200, -1200, 0}));
    manager->PendPuzzle(Key("Cam"));
    Settle();
    Enter("Cam");
    Settle();
    // The offset is added to where the puzzle stands and does not replace it: the fifth entry
    // takes 1000, and 1200 + 1000 = 2200.
    EXPECT_EQ(Puzzle("Cam")->transform()->position(), (Vector3{2200, -2200, 0}))
        << "a kept puzzle moves again";
}

TEST_F(PuzzleFlowTest, RepeatedEnterIsLoggedAndChangesNothing) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")}});
    Load("A");
    Enter("A");
    Settle();
    // The size is taken after the first entry has settled, so a second push of the same puzzle
    // would show as one more.
    size_t stack = back->backableStack().size();
    Enter("A");
    EXPECT_TRUE(log.Contains(LogType::Error, "[ERROR] Puzzle/T/A is repeat entered"));
    EXPECT_EQ(back->backableStack().size(), stack);
}

TEST_F(PuzzleFlowTest, PendKeepsThePuzzleAndExitDestroysOnlyWithoutAnAfterEntry) {
    Plan kept{"Kept", PuzzleType::Normal, CanvasPuzzle("Kept")};
    Plan gone{"Gone", PuzzleType::Normal, CanvasPuzzle("Gone")};
    // With no entry once solved there is no reason to keep the puzzle, so its exit is expected to
    // drop both the instance and the template.
    gone.enter.After = PuzzleEnterType::NoEntry;
    Build({kept, gone});
    Load("Kept");
    PuzzleBase* instance = Puzzle("Kept");
    Enter("Kept");
    Settle();
    manager->PendPuzzle(Key("Kept"));
    Settle();
    EXPECT_EQ(Puzzle("Kept"), instance);
    EXPECT_FALSE(instance->gameObject()->activeSelf());
    EXPECT_TRUE(Saw("OS_Lower Start OS/Kept_BeforeStart")) << "first visit in state Before";
    Enter("Kept");  // no load in between
    Settle();
    EXPECT_EQ(manager->runningPuzzleKey(), Key("Kept"));

    // Kept is still running from the visit above, so only Gone has to be loaded and entered here.
    for (const std::string target : {"Kept", "Gone"}) {
        if (target == "Gone") {
            Load(target);
            Enter(target);
            Settle();
        }
        // The state must be After before the exit, because the choice between hiding and
        // destroying depends on the entry for that state.
        manager->PassPuzzle(Key(target));
        auto t = manager->ExitPuzzle(Key(target), false, false);
        Settle();
        EXPECT_TRUE(t.IsCompleted());
        EXPECT_FALSE(manager->isPuzzleRunning());
        EXPECT_FALSE(OnBackStack(target));
        EXPECT_EQ(views->activeView()->name(), "Panorama") << "the panorama's back target returns the view";
    }
    ASSERT_NE(Puzzle("Kept"), nullptr);
    EXPECT_FALSE(Puzzle("Kept")->gameObject()->activeSelf());
    EXPECT_EQ(Puzzle("Gone"), nullptr);
    EXPECT_FALSE(manager->HasTemplate(Key("Gone")));
}

TEST_F(PuzzleFlowTest, AChainKeepsTheFirstPuzzleUntilTheSecondHasEnteredThenShowsItsPoint) {
    Build({{"First",
            PuzzleType::Normal,
            CanvasPuzzle("First"),
            PuzzleFeatureFlag::UIRaycast,
            {PuzzleEnterType::BackButton, PuzzleEnterType::CloseButton, PuzzleEnterType::BackButton},
            "NPO/Ch1/Safe"},
           {"Second",
            PuzzleType::Normal,
            CanvasPuzzle("Second"),
            PuzzleFeatureFlag::UIRaycast,
            {PuzzleEnterType::BackButton, PuzzleEnterType::CloseButton, PuzzleEnterType::BackButton},
            "NPO/Ch1/Window"}});
    NPHandlerBase* safe = MakePoint("NPO/Ch1/Safe");
    NPHandlerBase* window = MakePoint("NPO/Ch1/Window");
    Load("First");
    Enter("First");
    Settle();
    EXPECT_FALSE(safe->gameObject()->activeSelf()) << "the puzzle stands in for its point";
    // With both flags true another puzzle is to follow. The task completes, but the puzzle stays
    // running and visible so that there is no gap until the next one has entered.
    auto exit = manager->ExitPuzzle(Key("First"), true, true);
    Settle();
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_EQ(manager->runningPuzzleKey(), Key("First"));
    EXPECT_TRUE(Puzzle("First")->gameObject()->activeSelf());
    EXPECT_FALSE(safe->gameObject()->activeSelf());

    Load("Second");
    Enter("Second");
    Settle();
    EXPECT_TRUE(log.Contains("cur : CanvasUI next : CanvasUI"));
    EXPECT_EQ(Puzzle("First"), nullptr) << "the replaced puzzle is destroyed after the enter";
    EXPECT_EQ(manager->runningPuzzleKey(), Key("Second"));
    // Only the point of the puzzle that left returns; the point of the second stays hidden because
    // its puzzle now stands in for it.
    EXPECT_TRUE(safe->gameObject()->activeSelf()) << "the first puzzle's point comes back";
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(PuzzleFlowTest, AChainToAPuzzleOfTheSamePointKeepsItHidden) {
    Plan a{"A", PuzzleType::Normal, CanvasPuzzle("A")};
    a.npKey = "NPO/Ch1/Safe";
    // Copied after npKey is set, so both plans share the point; only the target and the body are
    // replaced.
    Plan b = a;
    b.target = "B";
    b.body = CanvasPuzzle("B");
    Build({a, b});
    NPHandlerBase* safe = MakePoint("NPO/Ch1/Safe");
    Load("A");
    Enter("A");
    Settle();
    // Whether the exit completes is covered by the test above, so the task is dropped here.
    manager->ExitPuzzle(Key("A"), true, true).Forget();
    Settle();
    Load("B");
    Enter("B");
    Settle();
    // Clearing away A would normally bring its point back. Here B stands in for the same point, so
    // showing it would put the point's object behind or over the running puzzle.
    EXPECT_FALSE(safe->gameObject()->activeSelf());
}

TEST_F(PuzzleFlowTest, TheTransitionGuardSerialisesOverlappingRequests) {
    Build(
        {{"A", PuzzleType::Normal, CanvasPuzzle("A")}, {"B", PuzzleType::No_Background, CanvasPuzzle("B")}});
    // Both are loaded up front, so that the requests below compete only for the transition and not
    // for loading.
    Load("A");
    Load("B");
    auto enterA = manager->EnterPuzzle(Key("A"));
    // The guard is taken within the EnterPuzzle call itself, before any tick, so requests made in
    // the same frame already find it held.
    EXPECT_TRUE(manager->isTransitionRunning());
    manager->PendPuzzle(Key("A"));  // waits for A's enter transition
    auto enterB = manager->EnterPuzzle(Key("B"));
    EXPECT_FALSE(Puzzle("B")->gameObject()->activeSelf()) << "B waits for the guard";
    // The time covers three steps in a row: A enters, A is pended, B enters. A hidden and B
    // running at the end show that they ran in the order they were requested.
    Engine::World::Get().RunFor(4);
    EXPECT_TRUE(enterA.IsCompleted());
    EXPECT_TRUE(enterB.IsCompleted());
    EXPECT_FALSE(Puzzle("A")->gameObject()->activeSelf());
    EXPECT_EQ(manager->runningPuzzleKey(), Key("B"));
    EXPECT_FALSE(manager->isTransitionRunning());
}

TEST_F(PuzzleFlowTest, AFullScreenExitWithNoFollowingTransitionGivesUpAfterTheBound) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")}});
    Load("A");
    Enter("A");
    Settle();
    manager->PassPuzzle(Key("A"));
    auto exit = manager->ExitPuzzle(Key("A"), true, false);  // a cinema follows, but never transitions
    // With the limit of 5 s this stops at 4 s, while the exit must still be waiting and holding
    // the guard. The 2 s below go past the limit, to 6 s.
    Engine::World::Get().RunFor(PuzzleManager::kExitTransitionWaitLimit - 1);
    EXPECT_FALSE(exit.IsCompleted());
    EXPECT_TRUE(manager->isTransitionRunning());
    Engine::World::Get().RunFor(2);
    EXPECT_TRUE(exit.IsCompleted());
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_TRUE(log.Contains(LogType::Warning, "no view transition ended within 5 s"));
    // Giving up still finishes the exit, so no puzzle is left marked as running.
    EXPECT_FALSE(manager->isPuzzleRunning());
}

TEST_F(PuzzleFlowTest, AFullScreenExitFollowedByATransitionLeavesWithIt) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")}});
    Load("A");
    Enter("A");
    Settle();
    auto exit = manager->ExitPuzzle(Key("A"), true, false);
    // A few frames show that the exit really waits and does not complete by itself.
    Tick(3);
    EXPECT_FALSE(exit.IsCompleted());
    // The transition is started by the test, in place of whatever would follow the puzzle. Its end
    // releases the exit.
    views->TransitionTo(panorama.get()).Forget();
    Settle();
    EXPECT_TRUE(exit.IsCompleted());
    // Shows that the exit ended with the transition and not through the time limit.
    EXPECT_FALSE(log.Contains("no view transition ended"));
}

TEST_F(PuzzleFlowTest, InitUnloadsEverythingAndKeepsStatesWhenAsked) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")}});
    Load("A");
    manager->PassPuzzle(Key("A"));
    // With false the progress survives while instances and templates are dropped. With true, as
    // other tests use it, the states go back to Before as well.
    manager->Init(false);
    EXPECT_EQ(Puzzle("A"), nullptr);
    EXPECT_EQ(manager->TemplateCount(), 0u);
    EXPECT_EQ(manager->GetState(Key("A")), PuzzleState::After);
    // The template is gone too, so this has to be a complete load and not just a new instance.
    Load("A");
    EXPECT_NE(Puzzle("A"), nullptr);
}

TEST_F(PuzzleFlowTest, ATemplateWithBothAVirtualCameraAndUIIsRejected) {
    // The Image child makes this a UI puzzle and the VCam child adds a virtual camera. The load
    // accepts the pair; the conflict is reported only on entering.
    Build({{"Mixed", PuzzleType::Normal,
            R"({"name": "Mixed", "components": [{"$type": "PuzzleBase"}], "children": [
                 {"name": "Dial", "components": [{"$type": "Image"}]},
                 {"name": "VCam", "components": [{"$type": "VirtualCamera"}]}]})"}});
    Load("Mixed");
    auto t = manager->EnterPuzzle(Key("Mixed"));
    Tick(2);
    ASSERT_TRUE(t.IsCompleted());
    // Written with try and catch because the message is checked as well as the type. If nothing is
    // thrown, ADD_FAILURE fails the test.
    try {
        t.GetResult();
        ADD_FAILURE() << "entered";
    } catch (const PuzzleContentException& e) {
        // The text is compared byte for byte, so this source and the one that throws must keep the
        // same encoding.
        EXPECT_STREQ(e.what(), "UI Puzzle裡面還有virtual camera，會有問題");
    }
}

TEST_F(PuzzleFlowTest, ACanvasIsOnExactlyWhileItHasACamera) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")}});
    Tick();
    PuzzleCanvasHandler& canvases = manager->renderHandler().canvasHandle();
    ASSERT_NE(canvases.canvas(), nullptr);
    ASSERT_NE(canvases.subCanvas(), nullptr);
    EXPECT_FALSE(canvases.canvas()->enabled());
    EXPECT_FALSE(canvases.subCanvas()->enabled());
    Load("A");
    Enter("A");
    // Checked without Settle: the canvas has to be on as soon as the puzzle is entered, not only
    // when the transition has ended.
    EXPECT_TRUE(canvases.canvas()->enabled());
    EXPECT_FALSE(canvases.subCanvas()->enabled());
    EXPECT_EQ(Puzzle("A")->transform()->parent(), canvases.canvas()->transform());
    // The camera is taken away while the puzzle is still entered, so it is the missing camera, and
    // not a leave, that must switch the canvas off at the next tick.
    canvases.canvas()->SetWorldCamera(nullptr);
    Tick();
    EXPECT_FALSE(canvases.canvas()->enabled());
}

}  // namespace
