// The gamepad reaches the raw top of the back stack; the virtual mouse follows the left stick
// and the trigger; hint keys follow the receiver's type names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/loop/World.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/ui/Screen.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/Gamepad/GamepadLocalizer.h"
#include "game/Input/Gamepad/GamepadReceiverCollector.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/Gamepad/VirtualMouseController.h"
#include "game/Input/InputManager.h"
#include "tests/FreshWorld.h"
#include "tests/game/Input/FakeTransition.h"

using namespace Tarn::Inputs;
using Engine::Vector2;

namespace {

// Writes every call into a log; a back target of the given priority.
class Recv : public ICompletedGamepadReciever, public IBackTarget {
public:
    Recv(std::string name, BackPriority p) : name(std::move(name)), priority(p) {}
    std::string name;
    BackPriority priority;
    std::vector<std::string> log;
    void Note(const std::string& s) { log.push_back(s); }
    // The log keeps x alone, times ten and cut toward zero, so a stick at 0.5 reads "R5" and a
    // resting one "R0". The d-pad below is cut without scaling, so its 1 reads "D1".
    void OnRightStick(Vector2 v) override { Note("R" + std::to_string(static_cast<int>(v.x * 10))); }
    void OnLeftStick(Vector2 v) override { Note("L" + std::to_string(static_cast<int>(v.x * 10))); }
    void OnDPad(Vector2 v) override { Note("D" + std::to_string(static_cast<int>(v.x))); }
    void OnTrigger() override { Note("T"); }
    void OnTriggerRelease() override { Note("t"); }
    void OnNorthButton() override { Note("N"); }
    void OnWestButton() override { Note("W"); }
    void OnOptionButton() override { Note("O"); }
    void OnLeftButtonPress() override { Note("LB"); }
    void OnLeftButtonRelease() override { Note("lb"); }
    void OnRightButtonPress() override { Note("RB"); }
    void OnRightButtonRelease() override { Note("rb"); }
    void OnLeftTrigger(float v) override { Note("LT" + std::to_string(static_cast<int>(v * 10))); }
    // Leaves no entry, so the exact logs expected below say nothing about the right trigger.
    void OnRightTrigger(float) override {}
    BackPriority Priority() const override { return priority; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    // The tasks here are already complete and ReqeustToBack answers true, so this target never
    // holds up an enter, a leave or a back.
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
};

// A receiver that is a component (its hint keys come from its base's row).
class PanelBase : public Engine::MonoBehaviour, public IGamepadInputReciever, public IBackTarget {
public:
    // Counts right-stick calls only. Sticks are reported every frame even at rest, so a count that
    // stays 0 over several frames means that the panel was not called.
    int sticks = 0;
    void OnRightStick(Vector2) override { ++sticks; }
    void OnLeftStick(Vector2) override {}
    void OnDPad(Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}
    BackPriority Priority() const override { return BackPriority::UI; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return true; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
};
// Adds nothing of its own, but gives the object a type name one step before PanelBase, which the
// hint key search needs for its fall-through case.
class Panel : public PanelBase {};

const Engine::RegisterTypeNames<Recv> kRecvNames({"Recv", "ICompletedGamepadReciever",
                                                  "IAdditionalButtonGamepadReciever", "IGamepadInputReciever",
                                                  "IBackTarget"});
// The order matters: the hint key search takes the first name here that has a row with keys, so
// PanelBase must stand before IGamepadInputReciever.
const Engine::RegisterTypeNames<Panel> kPanelNames({"Panel", "PanelBase", "MonoBehaviour", "Behaviour",
                                                    "Component", "Object", "IGamepadInputReciever",
                                                    "IBackTarget"});

// Builds an input rig with one connected gamepad for each test. Tests push receivers on the back
// stack, let the collector settle, feed the gamepad a state and tick the world before they look at
// the result.
class GamepadTest : public TarnTest::FreshWorld {
protected:
    GamepadTest() {
        // The virtual mouse test depends on this size: its start at (960, 540) is the centre and
        // 1920 is the right edge.
        Engine::Screen::SetResolution(1920, 1080);
        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<InputManager>();
        pad = rig->AddComponent<GamepadHandler>();
        // The handler is linked before Init runs, so that Init finds it in place.
        input->m_gamepadHandler = pad;
        transition = TarnTest::UseFakeTransition();
        back = BackManager::I();
        input->Init(false);
        Engine::Gamepad::Connect("Xbox Wireless Controller");
        world().Tick();
    }
    // Lets the collector gather (debounce plus a frame).
    void Settle() { world().RunFor(0.3f); }

    InputManager* input = nullptr;
    GamepadHandler* pad = nullptr;
    BackManager* back = nullptr;
    std::shared_ptr<TarnTest::FakeTransition> transition;
};

TEST_F(GamepadTest, TheRawTopGetsSticksEveryFrameAndButtonsOnPress) {
    Recv view("view", BackPriority::View), bar("bar", BackPriority::ItemStorage);
    back->Push_Function(&view);
    Settle();
    // The sticks have been logging "R0" and "L0" since the collector picked the view up; without
    // the clear these would precede the entries under test.
    view.log.clear();
    Engine::GamepadState s;
    s.rightStick = {0.5f, 0};
    s.dpad = {1, 0};
    // South is the button that arrives as OnTrigger, logged as "T".
    s.buttons[static_cast<size_t>(Engine::GamepadButton::South)] = true;
    s.buttons[static_cast<size_t>(Engine::GamepadButton::North)] = true;
    s.buttons[static_cast<size_t>(Engine::GamepadButton::LeftShoulder)] = true;
    s.leftTrigger = 0.3f;
    Engine::Gamepad::PushState(s);
    world().Tick();
    // The whole order within a frame is pinned: sticks, d-pad, buttons, then the analogue trigger.
    // 0.3 on the trigger is logged as "LT3".
    EXPECT_EQ((std::vector<std::string>{"R5", "L0", "D1", "T", "N", "LB", "LT3"}), view.log);
    view.log.clear();
    world().Tick();  // held: sticks and the analogue trigger only
    EXPECT_EQ((std::vector<std::string>{"R5", "L0", "LT3"}), view.log);
    view.log.clear();
    Engine::Gamepad::PushState({});
    world().Tick();
    // The releases show as "t" and "lb" only. North has no release callback, and the d-pad's
    // return to zero is not reported.
    EXPECT_EQ((std::vector<std::string>{"R0", "L0", "t", "lb", "LT0"}), view.log);

    // The backpack bar receives though back requests pass it by.
    back->Push_Function(&bar);
    Settle();
    // Only the topmost entry receives, so the view has left the list, while Peek skips the bar and
    // still answers with the view.
    EXPECT_EQ((std::vector<IGamepadInputReciever*>{&bar}), pad->recieverCollector()->recievers());
    EXPECT_EQ(&view, back->Peek());
}

TEST_F(GamepadTest, NothingWhileABackOrATransitionRuns) {
    Recv view("view", BackPriority::View);
    back->Push_Function(&view);
    Settle();
    view.log.clear();
    transition->playing = true;
    world().RunFrames(3);
    // Even idle sticks would leave two entries per frame, so an empty log after three frames shows
    // that the whole broadcast was held back.
    EXPECT_TRUE(view.log.empty());
    transition->playing = false;
    pad->inputBroadcaster()->DisableBroadcast = true;
    world().RunFrames(3);
    EXPECT_TRUE(view.log.empty());
    pad->inputBroadcaster()->DisableBroadcast = false;
    // One tick is enough: the view stayed collected during the pause, so there is no new settling
    // time.
    world().Tick();
    EXPECT_FALSE(view.log.empty());
}

TEST_F(GamepadTest, AnInactiveComponentTopReceivesAgainWithinATenthOfASecond) {
    auto* panelObject = Engine::GameObject::Create("Panel");
    Panel* panel = panelObject->AddComponent<Panel>();
    back->Push_Function(panel);
    Settle();
    ASSERT_EQ(1u, pad->recieverCollector()->recievers().size());
    panelObject->SetActive(false);
    // Nothing was pushed or popped, so the change is found by the collector's repeated check,
    // which comes at least every tenth of a second; 0.15 s is sure to include one.
    world().RunFor(0.15f);
    EXPECT_TRUE(pad->recieverCollector()->recievers().empty());
    // Drops the calls counted while the panel was still active, leaving the next three frames to
    // be judged alone.
    panel->sticks = 0;
    world().RunFrames(3);
    EXPECT_EQ(0, panel->sticks);
    panelObject->SetActive(true);
    world().RunFor(0.1f);
    EXPECT_EQ(1u, pad->recieverCollector()->recievers().size());
    EXPECT_GT(panel->sticks, 0);
    // Destroyed: the handle reads null before the next check, and nothing is called.
    Engine::Object::Destroy(panelObject);
    world().RunFrames(2);
    // Either outcome is fine, depending on whether a check has already run. The empty test comes
    // first, so index 0 is read only when there is an entry.
    EXPECT_TRUE(pad->recieverCollector()->recieverRefs().empty() ||
                pad->recieverCollector()->recieverRefs()[0].get() == nullptr);
}

// Receivers of different kinds take turns at the top: each gets what its kind takes, also when
// it comes back.
TEST_F(GamepadTest, ReceiversTakingTurnsEachGetWhatTheirKindTakes) {
    Recv view("view", BackPriority::View);
    auto* panelObject = Engine::GameObject::Create("Panel");
    Panel* panel = panelObject->AddComponent<Panel>();
    Engine::GamepadState north;
    north.buttons[static_cast<size_t>(Engine::GamepadButton::North)] = true;
    // Presses North for one frame and releases it for another. Without the release the button
    // would stay held, and the next call would give no new press.
    auto press = [&] {
        Engine::Gamepad::PushState(north);
        world().Tick();
        Engine::Gamepad::PushState({});
        world().Tick();
    };
    // The second turn is the real check: both receivers have been on the stack before, so anything
    // remembered about their kind from the first turn must still fit.
    for (int turn = 0; turn < 2; ++turn) {
        back->Push_Function(&view);
        Settle();
        view.log.clear();
        press();
        // Searched for rather than compared whole, since stick entries of the two frames surround
        // the "N".
        EXPECT_NE(std::find(view.log.begin(), view.log.end(), "N"), view.log.end()) << "turn " << turn;

        // The view is not popped first; it stays in the stack under the panel, which is what makes
        // its empty log below meaningful.
        back->Push_Function(panel);
        Settle();
        view.log.clear();
        panel->sticks = 0;
        press();  // the panel takes sticks only; the view below gets nothing
        EXPECT_GT(panel->sticks, 0) << "turn " << turn;
        EXPECT_TRUE(view.log.empty()) << "turn " << turn;
        // Popped from the top down, which leaves the stack empty for the next turn.
        back->Pop_Function(panel);
        back->Pop_Function(&view);
    }
}

TEST_F(GamepadTest, VirtualMouseFollowsTheStickOnTheScreenAndTheTriggerClicks) {
    Engine::Mouse* mouse = pad->virtualMouseHandler()->virtualMouse();
    EXPECT_EQ("VirtualMouse", mouse->name());
    EXPECT_EQ((Vector2{960, 540}), mouse->position());
    Engine::Gamepad::SetLeftStick({1, 0});
    world().Tick();  // the stick arrives
    // Measured after the stick has arrived, so the distance below does not depend on whether this
    // first frame already moved the pointer.
    const float x0 = mouse->position().x;
    world().RunFor(0.5f);
    // Full deflection moves the pointer 1000 pixels a second, so half a second gives 500. The
    // tolerance of one pixel absorbs rounding over the frames.
    EXPECT_NEAR(x0 + 500, mouse->position().x, 1.0f);
    world().RunFor(1.0f);  // stops at the edge
    // From about 1460, another second would lead to about 2460; the position is held at the screen
    // width instead.
    EXPECT_EQ(1920.0f, mouse->position().x);
    // At 60 frames a second a frame's motion is 1000 / 60, about 16.67 pixels, and delta still
    // reports it while the position stands at the edge.
    EXPECT_NEAR(1000.0f / 60, mouse->delta().x, 0.01f);  // the motion is not limited
    Engine::Gamepad::SetLeftStick({-1, 0});
    // Crossing all 1920 pixels takes 1.92 s at this speed, so 3 s surely reaches the left edge.
    world().RunFor(3.0f);
    EXPECT_EQ(0.0f, mouse->position().x);

    Engine::Gamepad::SetButton(Engine::GamepadButton::South, true);
    world().Tick();  // the trigger's press
    EXPECT_FALSE(mouse->leftButton().isPressed);
    world().Tick();  // one frame later, the left button
    EXPECT_TRUE(mouse->leftButton().wasPressedThisFrame);
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, false);
    // The release also reaches the mouse one frame late, so exactly two frames are needed:
    // wasReleasedThisFrame would be false again after a third.
    world().RunFrames(2);
    EXPECT_TRUE(mouse->leftButton().wasReleasedThisFrame);
}

class HintKeyTest : public GamepadTest {
protected:
    // A key with its flag check off, so it is shown whatever the data table holds.
    static DisplayKey Key(std::string key) { return DisplayKey{std::move(key), false, "", false}; }
    // The collectors get a pointer to this. As a fixture member it outlives those created inside a
    // test body.
    GamepadSetting setting;
};

TEST_F(HintKeyTest, KeysFollowTheNearestNamedTypeAndTheirFlag) {
    Tarn::Datatable::DatatableManager::I()->Init(true);
    // Set before the collector first looks, so that "ch1" starts out hidden.
    Tarn::Datatable::DatatableManager::I()->SetValue("Gamepad_Is_Chapter1", false);
    setting.recieverPairs = {
        {"Panel", {}},  // empty: the search goes on
        {"PanelBase", {Key("look"), Key("back"), {"ch1", true, "Gamepad_Is_Chapter1", true}}},
        {"IGamepadInputReciever", {Key("move")}},
        {"Recv", {Key("menu"), Key("back")}},
        {"Recv", {Key("never")}},  // a second row: logged, the first stays
    };
    // Must exist before the collector, whose constructor already logs the duplicate row.
    Engine::LogCapture log;
    GamepadReceiverCollector collector(pad, &setting);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"Recv\""));

    auto* panel = Engine::GameObject::Create("Panel")->AddComponent<Panel>();
    back->Push_Function(panel);
    Settle();
    // Panel's row is empty, so PanelBase's keys are taken and the search ends there: "move" from
    // the interface's row is not added. "ch1" is left out while its flag is false.
    EXPECT_EQ((std::vector<std::string>{"look", "back"}), collector.overlayKeys());
    Tarn::Datatable::DatatableManager::I()->SetValue("Gamepad_Is_Chapter1", true);
    // The receiver has not changed, so this relies on the flag being read again at the regular
    // check; no push is needed.
    world().RunFor(0.15f);
    EXPECT_EQ((std::vector<std::string>{"look", "back", "ch1"}), collector.overlayKeys());
    Tarn::Datatable::DatatableManager::I()->SetValue("Gamepad_Is_Chapter1", false);
    world().RunFor(0.15f);
    EXPECT_EQ((std::vector<std::string>{"look", "back"}), collector.overlayKeys());

    Recv top("top", BackPriority::Dialog);
    back->Push_Function(&top);
    Settle();
    // The keys are replaced, not merged with the panel's, and "never" is absent because the first
    // "Recv" row won.
    EXPECT_EQ((std::vector<std::string>{"menu", "back"}), collector.overlayKeys());
}

TEST_F(HintKeyTest, AFlagRowThatIsMissingHidesTheKeyWithOneWarning) {
    setting.recieverPairs = {{"Recv", {Key("menu"), {"odd", true, "No_Such_Row", true}}}};
    Engine::LogCapture log;
    GamepadReceiverCollector collector(pad, &setting);
    Recv top("top", BackPriority::Dialog);
    back->Push_Function(&top);
    Settle();
    world().RunFor(1.0f);  // ten more updates
    // A missing flag row counts as hidden, and the unconditional key beside it is unaffected.
    EXPECT_EQ((std::vector<std::string>{"menu"}), collector.overlayKeys());
    auto warnings = log.Messages(Engine::LogType::Warning);
    // Counts only messages that name the row, so an unrelated warning cannot disturb the result.
    // The flag is looked up at every update, yet the warning must come once.
    EXPECT_EQ(1, std::count_if(warnings.begin(), warnings.end(), [](const std::string& m) {
                  return m.find("No_Such_Row") != std::string::npos;
              }));
}

TEST(GamepadLocalizerTest, TheEarlierBrandRowWinsElseTheDefault) {
    GamepadSetting setting;
    setting.buttonSpriteDatas = {
        {"buttonSouth", "south.png", {{"Xbox", "south_xbox.png"}, {"DualSense", "south_ps.png"}}},
        {"buttonSouth", "other.png", {}},
    };
    Engine::LogCapture log;
    GamepadLocalizer localizer(&setting);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "buttonSouth"));
    // The name contains both brands. "DualSense" stands first in the name, but the order of the
    // rows decides, so Xbox wins.
    EXPECT_EQ("south_xbox.png", localizer.GetButton("DualSense Xbox adapter", "buttonSouth"));
    EXPECT_EQ("south_ps.png", localizer.GetButton("DualSense Wireless", "buttonSouth"));
    // Brands match by case, so "xbox" finds no row and the default is used. It is "south.png",
    // which also shows that the second buttonSouth row was ignored.
    EXPECT_EQ("south.png", localizer.GetButton("xbox lower-case", "buttonSouth"));
    // A button without a row gives an empty string, even when the pad's name fits a brand used
    // elsewhere.
    EXPECT_EQ("", localizer.GetButton("Xbox", "start"));
}

}  // namespace
