// The small pieces puzzle templates are built from.
#include <gtest/gtest.h>

#include "audio/AudioInstruction.h"
#include "audio/VixAudioManager.h"
#include "engine/core/Exceptions.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Common/CanvasButton.h"
#include "game/Puzzles/Common/ColliderButton.h"
#include "game/Puzzles/Common/GamePadUISprite.h"
#include "game/Puzzles/Common/InputEnable.h"
#include "game/Puzzles/Common/PuzzleActivateAction.h"
#include "game/Puzzles/Common/PuzzleCommonControl.h"
#include "game/Puzzles/Common/PuzzleOneTouch.h"
#include "game/Puzzles/Common/PuzzleStateControl.h"
#include "game/Puzzles/Common/StatefulPuzzle.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;

namespace {

// Tests the helper components one at a time on objects made by hand, with the rig supplying the
// manager, input and event bus they react to. A component gets its key and child objects first,
// then the manager, an event or an input change drives it, and the children's active flags or the
// recorded calls are compared. Children mostly start in the opposite state to the one expected, so
// that a component which does nothing is noticed. The drag rotation test at the end is plain
// arithmetic and does without the rig.
class PuzzleBuildingBlocksTest : public PuzzleRig {
protected:
    // The active flag is set on the child itself and read back with activeSelf, so the parent's
    // own state does not affect the checks.
    Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, bool active) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        go->SetActive(active);
        return go;
    }
};

TEST_F(PuzzleBuildingBlocksTest, StateControlShowsTheObjectOfTheState) {
    Build({{"P"}});
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the manager is
        // handed in by the loop.
        void (*set)(PuzzleManager*);
        bool before, current, after;
    };
    // The rows run in order on one manager without a reset, so each starts from the state the row
    // before left. The skip row therefore sets Current again first, coming from After.
    const std::vector<Case> cases = {
        {"before", [](PuzzleManager* m) { m->Init(true); }, true, false, false},
        {"current", [](PuzzleManager* m) { m->CurrentPuzzle(Key("P")); }, false, true, false},
        {"after", [](PuzzleManager* m) { m->PassPuzzle(Key("P")); }, false, false, true},
        {"skip",
         [](PuzzleManager* m) {
             m->CurrentPuzzle(Key("P"));
             m->SkipPuzzle(Key("P"));
         },
         true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* root = Engine::GameObject::Create("Display");
        auto* control = root->AddComponent<PuzzleStateControl>();
        control->PuzzleKey = Key("P");
        // All three start active. For the first three rows two of them must be switched off, while
        // for skip all three staying on proves that nothing was touched.
        control->m_before = Child(root, "Before", true);
        control->m_current = Child(root, "Current", true);
        control->m_after = Child(root, "After", true);
        c.set(manager);
        control->UpdateState();
        EXPECT_EQ(control->m_before->activeSelf(), c.before);
        EXPECT_EQ(control->m_current->activeSelf(), c.current);
        EXPECT_EQ(control->m_after->activeSelf(), c.after);
    }
    auto* root = Engine::GameObject::Create("Unknown");
    auto* control = root->AddComponent<PuzzleStateControl>();
    // This key is not in the plan, so the manager has no state for it.
    control->PuzzleKey = "Puzzle/T/Nowhere";
    control->m_before = Child(root, "Before", false);
    control->UpdateState();  // Unknown: nothing changes; missing objects are skipped
    EXPECT_FALSE(control->m_before->activeSelf());
}

TEST_F(PuzzleBuildingBlocksTest, StatefulPuzzleShowsItsStateObjectAndSkipLeavesThem) {
    Build({{"P"}});
    auto* go = Engine::GameObject::Create("Stateful");
    auto* p = go->AddComponent<StatefulPuzzle>();
    p->SetKey(Key("P"));
    // The pattern on, off, on is the exact reverse of what Current shows. It must survive the
    // skipped entry unchanged, and the later entry as Current must then flip all three.
    p->m_before = Child(go, "Before", true);
    p->m_current = Child(go, "Current", false);
    p->m_after = Child(go, "After", true);
    manager->CurrentPuzzle(Key("P"));
    manager->SkipPuzzle(Key("P"));
    p->OnTransitionStart();
    EXPECT_TRUE(p->m_before->activeSelf());
    EXPECT_FALSE(p->m_current->activeSelf());
    EXPECT_TRUE(p->m_after->activeSelf());
    // A skipped puzzle can be made Current again, and the same component follows at its next
    // OnTransitionStart.
    manager->CurrentPuzzle(Key("P"));
    p->OnTransitionStart();
    EXPECT_FALSE(p->m_before->activeSelf());
    EXPECT_TRUE(p->m_current->activeSelf());
    EXPECT_FALSE(p->m_after->activeSelf());
}

TEST_F(PuzzleBuildingBlocksTest, ActivateActionFollowsItsPuzzleOnlyWhileActive) {
    Build({{"P"}});
    std::vector<std::string> calls;
    auto* go = Engine::GameObject::Create("Star");
    auto* action = go->AddComponent<PuzzleActivateAction>();
    action->SetPuzzleKey(Key("P"));
    action->EnableAction = [&calls] { calls.push_back("enable"); };
    action->DisableAction = [&calls] { calls.push_back("disable"); };
    Tick();  // Start subscribes
    // Builds a puzzle action event as the flow would and raises it on the shared event channel, so
    // the component is reached only through its subscription.
    auto raise = [](Common::ActionState state, const std::string& key) {
        Utilities::DomainEvents::Raise(
            std::make_shared<Common::ActionEvent>(Common::ActionType::Puzzle, state, key));
    };
    // Of these four events only the Start and the End of P count. Pending must not disable
    // anything, and the End of another key must be ignored, which leaves exactly one enable and
    // one disable.
    raise(Common::ActionState::Start, Key("P"));
    raise(Common::ActionState::Pending, Key("P"));
    raise(Common::ActionState::End, Key("Other"));
    raise(Common::ActionState::End, Key("P"));
    EXPECT_EQ(calls, (std::vector<std::string>{"enable", "disable"}));
    // Deactivated without being destroyed, so the two events below still find the object in
    // existence and the count must stay at 2.
    go->SetActive(false);
    raise(Common::ActionState::Start, Key("P"));
    raise(Common::ActionState::End, Key("P"));
    EXPECT_EQ(calls.size(), 2u) << "an inactive object ignores its puzzle";
}

TEST_F(PuzzleBuildingBlocksTest, OneTouchShowsItsAfterObjectAtOnceAndEndsLater) {
    Plan row{"Touch"};
    // The end report is due 1.5 s after the touch plus this 0.5 s, so at 2.0 s. The checks at 1.9
    // s and 2.1 s lie on either side of it.
    row.time.Exit_Auto = 0.5f;
    Build({row});
    auto* go = Engine::GameObject::Create("OneTouch");
    auto* p = go->AddComponent<PuzzleOneTouch>();
    p->SetKey(Key("Touch"));
    p->m_before = Child(go, "Before", true);
    p->m_after = Child(go, "After", true);
    manager->CurrentPuzzle(Key("Touch"));
    p->OnTransitionStart();
    EXPECT_TRUE(p->m_before->activeSelf());
    EXPECT_FALSE(p->m_after->activeSelf());
    std::vector<std::string> sounds;
    // The listener writes to a local vector, so it has to be removed before the test ends.
    // Removing it straight after the touch also means that only sounds started during the call
    // itself are collected.
    Vix::VixAudioManager::SetListener([&sounds](const Vix::AudioInstruction& i) {
        if (i.Operation == "PlayOneShot") sounds.push_back(i.Key);
    });
    p->TriggerOneTouchEnd();
    Vix::VixAudioManager::SetListener(nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"SFX/OneTouch"}) << "the sound starts at the touch";
    EXPECT_FALSE(p->m_before->activeSelf());
    EXPECT_TRUE(p->m_after->activeSelf());
    Engine::World::Get().RunFor(1.9f);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Touch"));
    EXPECT_TRUE(Saw("OS_Lower Start OS/Touch_End")) << "Complete starts after 1.5 s";
    Engine::World::Get().RunFor(0.2f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Touch"));
}

TEST_F(PuzzleBuildingBlocksTest, DeviceBoundPiecesFollowTheInputDevice) {
    Build({{"P"}});
    auto* sprite = Engine::GameObject::Create("Icon")->AddComponent<GamePadUISprite>();
    EXPECT_EQ(sprite->GamepadName(), "dummy") << "no gamepad: the localiser gets the dummy name";
    auto* go = Engine::GameObject::Create("PadOnly");
    auto* enable = go->AddComponent<InputEnable>();
    enable->targetDevice = Inputs::InputDevice::Gamepad;
    Tick(2);
    EXPECT_FALSE(go->activeSelf());
    // The object is inactive at this point, so the component cannot rely on its own object being
    // active to notice the change of device.
    input->SetInputDevice(Inputs::InputDevice::Gamepad);
    Tick(2);
    EXPECT_TRUE(go->activeSelf()) << "followed while inactive";
    // The sprite component already exists when the gamepad connects, so it has to pick up the new
    // name afterwards instead of keeping the one it read first.
    Engine::Gamepad::Connect("DualSense Wireless");
    Tick();
    EXPECT_EQ(sprite->GamepadName(), "DualSense Wireless");
    input->SetInputDevice(Inputs::InputDevice::Mouse);
    Tick(2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(PuzzleBuildingBlocksTest, ButtonsRaiseTheirClickEvents) {
    Build({{"P"}});
    int clicks = 0;
    auto* colliderButton = Engine::GameObject::Create("Knob")->AddComponent<ColliderButton>();
    // The listener is added through the interface, the way code that does not know the concrete
    // button would do it.
    IButton* asButton = colliderButton;
    // The address of clicks serves as the listener's identity, and the lambda does the counting.
    asButton->onClick().AddListener(Engine::Callback<>::Make(&clicks, [&clicks] { ++clicks; }));
    Engine::PointerEventData data;
    colliderButton->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);

    auto* go = Engine::GameObject::Create("Roll");
    auto* uiButton = go->AddComponent<Engine::Button>();
    auto* canvasButton = go->AddComponent<CanvasButton>();
    // Addresses are compared, so a copy of the event or a forwarding event would not pass: a
    // listener added on either side must end up in the same place.
    EXPECT_EQ(&static_cast<IButton*>(canvasButton)->onClick(), &uiButton->onClick())
        << "the UI button's own event";
    canvasButton->OnPointerClick(data);  // the UI button raises its own event
    EXPECT_EQ(canvasButton->GetCursorTarget(go), UI::CursorTarget::Puzzle_Finger);
    // Without a UI button beside it the component can still be added; the exception comes only
    // when its event is asked for.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<CanvasButton>();
    EXPECT_THROW(bare->onClick(), Engine::InvalidOperationException);
}

TEST(PuzzleCommonControlTest, DragRotationSignsAndLength) {
    using PuzzleCommonControl::GetDragRotation;
    // With the pivot at the origin, the position is also the arm from the pivot to the pointer.
    const Engine::Vector2 pivot{0, 0};
    struct Case {
        const char* name;
        Engine::Vector2 position, delta;
        float expected;
    };
    // The size is the length of the drag times the factor 2, and the side of the arm it goes to
    // gives the sign. From (10, 0) a drag of (0, 3) turns anticlockwise and gives -(3 * 2) = -6. A
    // drag of (-4, 0) along the arm turns neither way, yet still counts in full as 4 * 2 = 8, with
    // a plus sign.
    const std::vector<Case> cases = {
        {"no movement", {10, 0}, {0, 0}, 0},
        {"anticlockwise round the pivot", {10, 0}, {0, 3}, -6},
        {"clockwise round the pivot", {10, 0}, {0, -3}, 6},
        {"along the line through the pivot", {10, 0}, {-4, 0}, 8},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetDragRotation(pivot, c.position, c.delta, 2.0f), c.expected) << c.name;
    Engine::PointerEventData data;
    data.position = {10, 0};
    data.delta = {0, -3};
    // The overload that takes event data reads position and delta from it. The clockwise drag of
    // length 3 with factor 1 gives 3.
    EXPECT_FLOAT_EQ(GetDragRotation(data, {0, 0, 0}, 1.0f), 3.0f) << "without a camera the pivot's x, y";
    Engine::Quaternion q = PuzzleCommonControl::GetTranslatedRotation(90, {0, 0, 1});
    // Compared with a tolerance because the angle goes through a quaternion and back, which is not
    // exact in floating point.
    EXPECT_NEAR(q.eulerAngles().z, 90, 1e-3);
}

}  // namespace
