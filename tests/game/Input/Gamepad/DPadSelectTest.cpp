// D-pad selection: the next target on the pressed side (by distance, or within the selected
// target's band), the pointer choosing the target under it, triggerable targets taking the d-pad
// while held, and neighbours set by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/loop/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualHandler.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Input/Gamepad/DPadHandle/TarnDpadTriggerableSelect.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/VirtualMouseExt.h"
#include "game/Input/InputManager.h"
#include "game/UI/Gamepad/TarnDPadManualUITarget.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "tests/FreshWorld.h"
#include "tests/game/View/ViewFixture.h"

using namespace Tarn::Inputs;
using Engine::Vector2;

namespace {

// A target with a fixed place and size that is no scene object. The selectors get its address, so
// each Spot is declared before the selector that uses it.
struct Spot : ITarnSelectable {
    Spot(Vector2 p, Vector2 s = {40, 40}) : pos(p), size(s) {}
    Vector2 pos, size;
    Vector2 GetScreenPosition() const override { return pos; }
    Vector2 Size() const override { return size; }
    Tarn::Inputs::SelectableType SelectableType() const override { return Tarn::Inputs::SelectableType::UI; }
};

// Needs no input rig: these tests give the selector a null owner and call its search methods
// directly.
class DPadSelectTest : public TarnTest::FreshWorld {};

TEST_F(DPadSelectTest, ByDistanceTakesTheNearestStrictlyOnThePressedSide) {
    Spot a({100, 100}), b({200, 100}), c({300, 100}), above({200, 150});
    struct Case {
        Spot* from;
        Vector2 press;
        Spot* expected;
    };
    // From b at (200, 100), a press of (0.2, 1) leads to c and not to the target above: any x
    // other than zero makes it a left or right search.
    const Case cases[] = {
        {&b, {1, 0}, &c},     {&b, {-1, 0}, &a}, {&c, {1, 0}, &c},  // at the end: stays
        {&b, {0, 1}, &above}, {&b, {0, -1}, &b},                    // nothing below
        {&b, {0.2f, 1}, &c},                                        // x decides when set
    };
    for (const Case& k : cases) {
        TarnDPadSelect select(nullptr, {&a, &b, &c, &above}, &b);
        // The default given to the constructor is not selected by itself, so the starting point is
        // set by hand.
        select.selecting = k.from;
        EXPECT_EQ(k.expected, select.GetNeareastByDistanceMethod(k.press))
            << k.from->pos.x << " " << k.press.x << "," << k.press.y;
    }
    // The target straight above is the nearest, yet no candidate for left or right.
    TarnDPadSelect pair(nullptr, {&b, &above}, &b);
    pair.selecting = &b;
    EXPECT_EQ(&b, pair.GetNeareastByDistanceMethod({1, 0}));
    EXPECT_EQ(&b, pair.GetNeareastByDistanceMethod({-1, 0}));
}

// A candidate for left or right must share more than five pixels of height with the selected
// target; among those that do, the nearest wins.
TEST_F(DPadSelectTest, BySizeSkipsTargetsOutsideTheBandAndThoseOverlappingByFivePixelsOrLess) {
    Spot selected({100, 100}, {40, 40});  // the band: y 80..120
    // In the band but 800 pixels away, against 300 for the near one, so it is chosen just when the
    // near one is skipped.
    Spot far({900, 100}, {40, 40});
    struct Case {
        float y;
        bool taken;
    };
    // The near target spans y - 20 to y + 20. At 134 that is 114..154, which shares 6 pixels with
    // 80..120 and counts; at 135 it shares 5 and does not; at 150 it starts at 130, outside the
    // band.
    for (const Case& k : {Case{100, true}, Case{150, false}, Case{135, false}, Case{134, true}}) {
        Spot near({400, k.y}, {40, 40});
        TarnDPadSelect select(nullptr, {&selected, &near, &far}, &selected);
        select.selecting = &selected;
        EXPECT_EQ(k.taken ? &near : &far, select.GetNeareastByDistanceAndSizeMethod({1, 0})) << k.y;
    }
    // With no candidate at all the search returns the selected target instead of null.
    TarnDPadSelect alone(nullptr, {&selected}, &selected);
    alone.selecting = &selected;
    EXPECT_EQ(&selected, alone.GetNeareastByDistanceAndSizeMethod({-1, 0}));
}

TEST_F(DPadSelectTest, AnEmptyListLogsTheVectorAndADestroyedButtonLeavesTheList) {
    Engine::LogCapture log;
    TarnDPadSelect none(nullptr, {}, nullptr);
    // There is neither a target nor a default to fall back on, so the selection stays null and the
    // pressed vector goes to the log.
    none.FindNeareast({1, 0});
    EXPECT_EQ(nullptr, none.selecting);
    EXPECT_TRUE(log.Contains("Find no selectable at:"));

    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    auto* element = Engine::GameObject::Create("Ok");
    auto* image = element->AddComponent<Engine::Image>();
    element->transform()->SetParent(canvas->transform());
    element->transform()->SetPosition({300, 100, 0});
    // Unlike a Spot, the button stands for a scene element that can be destroyed while the
    // selector still lists it.
    Tarn::UI::UIGamepadButton button(image);
    Spot left({100, 100});
    TarnDPadSelect select(nullptr, {&left, &button}, &left);
    select.selecting = &left;
    EXPECT_EQ(&button, select.GetNeareastByDistanceMethod({1, 0}));
    Engine::Object::Destroy(element);
    // Gives the destruction a frame to finish before the next search.
    world().Tick();
    // The same press that found the button now stays on the left target, and the list is down to
    // one.
    EXPECT_EQ(&left, select.GetNeareastByDistanceMethod({1, 0}));
    EXPECT_EQ(1u, select.Count());
}

// The input rig with the gamepad's virtual pointer as the active one.
class PointerTest : public TarnTest::FreshWorld {
protected:
    // Moving the right stick for two frames makes the gamepad the active device, which the tests
    // assert. The stick is then centred for two more, so that it no longer pushes the pointer when
    // a test places it. The handler is assigned before Init so that the manager has it when it
    // starts.
    PointerTest() {
        Engine::Screen::SetResolution(1920, 1080);
        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<InputManager>();
        input->m_gamepadHandler = rig->AddComponent<GamepadHandler>();
        input->Init(false);
        Engine::Gamepad::Connect("Pad");
        Engine::Gamepad::SetRightStick({0.5f, 0});
        world().RunFrames(2);
        Engine::Gamepad::SetRightStick({0, 0});
        world().RunFrames(2);
        // A second handler, separate from the manager's own. Selectors are given this one as their
        // owner and are ticked by its update.
        owner = Engine::GameObject::Create("Owner")->AddComponent<GamepadHandler>();
    }
    // Asked anew each time, because the active mouse depends on the current device.
    Engine::Mouse* Pointer() const { return input->ActiveMouse(); }

    InputManager* input = nullptr;
    GamepadHandler* owner = nullptr;
};

// Counts how often the selector reports that the pointer has left the selected target.
struct OutCounting : TarnDPadSelect {
    using TarnDPadSelect::TarnDPadSelect;
    int outs = 0;
    void OnPointerOutOfSelecting() override { ++outs; }
};

TEST_F(PointerTest, ThePointerSelectsWithinSixtyPixelsAndTheDPadWarpsIt) {
    ASSERT_EQ(InputDevice::Gamepad, input->inputDevice());
    Spot only({500, 500}), other({800, 500});
    OutCounting select(owner, {&only, &other}, &only);
    // The limit includes its end: at x 440 the pointer is 60 pixels away and selects, at 439.5 it
    // is 60.5 away and the selection is dropped.
    for (auto [dx, selected] : {std::pair{60.0f, true}, std::pair{60.5f, false}}) {
        VirtualMouseExt::StickMouseTo(Pointer(), 500 - dx, 500);
        select.Tick();
        EXPECT_EQ(selected, select.selecting == &only) << dx;
    }
    // One report, from the second step; taking up the target in the first step is no leaving.
    EXPECT_EQ(1, select.outs);

    // Warps the pointer onto the default target. The selection follows from the pointer's place in
    // the next tick.
    select.MoveToDefault();
    EXPECT_EQ(Vector2(500, 500), Pointer()->position());
    world().Tick();  // the owner's update follows the pointer
    EXPECT_EQ(&only, select.selecting);
    // A d-pad press needs no tick: selection and pointer have both moved when the call returns.
    select.OnDPad({1, 0});
    EXPECT_EQ(&other, select.selecting);
    EXPECT_EQ(Vector2(800, 500), Pointer()->position());
}

TEST_F(PointerTest, WithTheMouseAsDeviceNeitherTheTickNorTheWarpDoesAnything) {
    // Moving the real mouse hands the device over from the gamepad, which the next tick picks up.
    Engine::Input::SetMousePosition({100, 100});
    world().Tick();
    ASSERT_EQ(InputDevice::Mouse, input->inputDevice());
    // Kept so that a warp would show: the default target lies elsewhere, at (100, 900).
    const Vector2 at = input->ActiveMouse()->position();
    Spot under(at), away({100, 900});
    OutCounting select(owner, {&under, &away}, &away);
    // The owner's update runs the selector's tick in these frames, so the null selection shows
    // that the tick does nothing with the mouse.
    world().RunFrames(2);
    EXPECT_EQ(nullptr, select.selecting);  // the target under the pointer is not taken
    select.MoveToDefault();
    EXPECT_EQ(at, input->ActiveMouse()->position());
    EXPECT_EQ(0, select.outs);
}

// A target that records what the selector tells it.
struct Lever : Spot, ITarnTriggable {
    using Spot::Spot;
    // Must be set before the selector gets the target, since the callbacks write through it
    // without a null check.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void SetSelected(bool s) override { log->push_back(name + (s ? " selected" : " unselected")); }
    void SetTrigger(bool t) override { log->push_back(name + (t ? " held" : " let go")); }
    bool Triggerable() const override { return true; }
    // Records the press and completes without waiting for anything.
    Engine::Task<void> OnDPad(Vector2 vec, TarnDPadSelect*) override {
        log->push_back(name + " dpad " + Engine::Vector2(vec).ToString());
        co_return;
    }
};

TEST_F(PointerTest, AHeldTriggerableTargetTakesTheDPadUntilReleased) {
    std::vector<std::string> log;
    Lever a({500, 500}), b({700, 500});
    a.log = b.log = &log;
    a.name = "a", b.name = "b";
    TarnDpadTriggerableSelect select(owner, {&a, &b}, &a);
    // Assigning the field directly tells the target nothing; the first entry in the log comes from
    // the calls that follow.
    select.selecting = &a;
    select.OnTrigger();
    EXPECT_TRUE(select.triggering());
    // Without the hold this press would move on to b, as the same press does after the release.
    select.OnDPad({1, 0});
    EXPECT_EQ(&a, select.selecting);
    EXPECT_EQ(Vector2(500, 500), Pointer()->position());  // warped back onto the held target
    select.OnTriggerRelease();
    select.OnDPad({1, 0});
    EXPECT_EQ(&b, select.selecting);
    // The order matters: a is told it is unselected before it is let go, and told so again before
    // b is selected.
    EXPECT_EQ((std::vector<std::string>{"a selected", "a held", "a dpad " + Vector2(1, 0).ToString(),
                                        "a unselected", "a let go", "a unselected", "b selected"}),
              log);
}

// A triggerable target that is a scene component: the selector watches its life.
class LeverComponent : public Engine::MonoBehaviour, public ITarnSelectable, public ITarnTriggable {
public:
    int calls = 0;
    // Takes the transform's x and y as screen pixels, with no camera in between.
    Vector2 GetScreenPosition() const override {
        auto p = transform()->position();
        return {p.x, p.y};
    }
    Vector2 Size() const override { return {40, 40}; }
    Tarn::Inputs::SelectableType SelectableType() const override { return Tarn::Inputs::SelectableType::UI; }
    void SetSelected(bool) override { ++calls; }
    void SetTrigger(bool) override { ++calls; }
    bool Triggerable() const override { return true; }
    Engine::Task<void> OnDPad(Vector2, TarnDPadSelect*) override {
        return Engine::Task<void>::CompletedTask();
    }
};

TEST_F(PointerTest, AHeldTargetDestroyedWhileHeldIsLetGoOfWithoutTouchingIt) {
    auto* held = Engine::GameObject::Create("held")->AddComponent<LeverComponent>();
    held->transform()->SetPosition({500, 500, 0});
    Lever other({700, 500});
    std::vector<std::string> log;
    // Selecting this target at the end writes to its log, so it needs one although the entries are
    // not compared.
    other.log = &log;
    other.name = "other";
    TarnDpadTriggerableSelect select(owner, {held, &other}, held);
    select.selecting = held;
    select.OnTrigger();
    ASSERT_TRUE(select.triggering());
    // The target dies between trigger and release, while the selector still holds a pointer to it.
    Engine::Object::Destroy(held->gameObject());
    world().Tick();
    // The release must end the hold even though there is no target left to tell. The dead target
    // is also gone from the list, leaving one.
    select.OnTriggerRelease();
    EXPECT_FALSE(select.triggering());
    EXPECT_EQ(1u, select.Count());
    select.OnDPad({1, 0});  // nothing selected any more: the pointer's nearest
    EXPECT_EQ(&other, select.selecting);
}

TEST_F(PointerTest, ManualNeighboursMoveTheCurrentTargetAndUpWinsADiagonal) {
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    // Makes a component target under the canvas, which is placed only after it has its parent.
    auto target = [canvas](const char* name, float x, float y) {
        auto* t = Engine::GameObject::Create(name)->AddComponent<Tarn::UI::TarnDPadManualUITarget>();
        t->transform()->SetParent(canvas->transform());
        t->transform()->SetPosition({x, y, 0});
        return t;
    };
    auto* a = target("a", 100, 100);
    auto* b = target("b", 300, 100);
    auto* top = target("top", 100, 300);
    using Link = Engine::Ref<TarnDPadManualTargetBase>;
    // Links run one way and are set one by one: a leads to b and top, b leads back to a, and top
    // leads nowhere.
    a->m_right = Link(b);
    a->m_up = Link(top);
    b->m_left = Link(a);  // b has no Up
    TarnDPadManualHandler handler;
    // Targets and default are filled in before Init, after which the default is the current
    // target.
    handler.m_targets = {Link(a), Link(b), Link(top)};
    handler.m_default = Link(a);
    handler.Init(nullptr);
    ASSERT_EQ(a, handler.Current());

    handler.OnDPad({1, 0});
    EXPECT_EQ(b, handler.Current());
    // Moves the pointer away so that the warp checked below can be seen although the target does
    // not change.
    VirtualMouseExt::StickMouseTo(Pointer(), 0, 0);
    handler.OnDPad({0, 1});
    EXPECT_EQ(b, handler.Current());
    EXPECT_EQ(Vector2(300, 100), Pointer()->position());  // still warped onto it
    // Back to a, the target that has both a right and an upper neighbour.
    handler.OnDPad({-1, 0});
    // From a both links would fit. Up wins although x is the larger part, the reverse of the
    // search by distance, where x decides.
    handler.OnDPad({1, 0.5f});
    EXPECT_EQ(top, handler.Current());
    handler.OnTrigger();
    handler.OnDPad({0, -1});  // ignored while the trigger is held
    EXPECT_EQ(top, handler.Current());
    // Null is turned down with false instead of clearing the current target.
    EXPECT_FALSE(handler.SetCurrent(nullptr));
}

// Scene objects as targets: the pointer picks, among the selectables a ray from the active view's
// camera hits, the one seen nearest to it, listed or not.
class GameTargetTest : public ViewTest::ViewFixture {
protected:
    // The view manager comes first because the props work out their screen position through the
    // active view's camera. The rest brings up the gamepad's pointer as the active one: two frames
    // of stick movement, then two with the stick at rest.
    GameTargetTest() {
        Engine::Screen::SetResolution(1920, 1080);
        MakeManager({ViewTest::MakeView("Panorama", true)});
        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<InputManager>();
        input->m_gamepadHandler = rig->AddComponent<GamepadHandler>();
        input->Init(false);
        Engine::Gamepad::Connect("Pad");
        Engine::Gamepad::SetRightStick({0.5f, 0});
        Tick(2);
        Engine::Gamepad::SetRightStick({0, 0});
        Tick(2);
    }
    InputManager* input = nullptr;
};

// A scene object with a 2D collider, seen where the view camera shows it.
class Prop : public Engine::MonoBehaviour, public ITarnSelectable {
public:
    // Needs an active view with a camera, as neither is checked for null.
    Vector2 GetScreenPosition() const override {
        auto* camera = Tarn::ViewManager::I()->activeView()->camera();
        auto p = camera->WorldToScreenPoint(transform()->position());
        return {p.x, p.y};
    }
    // No size is needed here, since the ray meets the collider and not this rectangle.
    Vector2 Size() const override { return {}; }
    Tarn::Inputs::SelectableType SelectableType() const override {
        return Tarn::Inputs::SelectableType::Game;
    }
};

TEST_F(GameTargetTest, ThePointerTakesTheSelectableItsRayHitsListedOrNot) {
    ASSERT_EQ(InputDevice::Gamepad, input->inputDevice());
    Engine::Camera* camera = manager->activeView()->camera();
    ASSERT_NE(nullptr, camera);
    // Places a prop five units in front of the camera and a given distance to its right, negative
    // for left, so that it is in view wherever the camera stands.
    auto prop = [&](const char* name, float side) {
        auto* go = Engine::GameObject::Create(name);
        const Engine::Vector3 at = camera->transform()->position() + camera->transform()->forward() * 5 +
                                   camera->transform()->right() * side;
        go->transform()->SetPosition(at);
        // The ray can hit the prop just because of this collider.
        go->AddComponent<Engine::BoxCollider2D>();
        return go->AddComponent<Prop>();
    };
    Prop* listed = prop("listed", -1.5f);
    Prop* other = prop("other", 1.5f);
    // Leaves the other prop out of the list on purpose. With no owner nothing ticks the selector,
    // so the loop calls Tick itself.
    OutCounting select(nullptr, {listed}, listed);
    struct Case {
        ITarnSelectable* under;  // where the pointer goes; none: off every prop
        ITarnSelectable* selected;
    };
    for (const Case& k : {Case{listed, listed}, Case{other, other}, Case{nullptr, nullptr}}) {
        // A null entry sends the pointer to (5, 5), near the screen's corner and away from both
        // props.
        const Vector2 p = k.under ? k.under->GetScreenPosition() : Vector2(5, 5);
        VirtualMouseExt::StickMouseTo(input->ActiveMouse(), p);
        select.Tick();
        EXPECT_EQ(k.selected, select.selecting);
    }
    // Going straight from one prop to the other is no leaving; the single report comes from the
    // last case, where nothing is hit.
    EXPECT_EQ(1, select.outs);
}

}  // namespace
