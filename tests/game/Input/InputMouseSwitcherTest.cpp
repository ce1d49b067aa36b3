/*
 * Checks which pointer counts as active, the engine's mouse or the gamepad's virtual one, as
 * sticks, pointer and keys are used. The fixture has already run one frame with a moved pointer,
 * so each test starts with the engine's mouse active. The tests then set device state, run frames
 * and read ActiveMouse and inputDevice, which have to change together.
 */
#include "game/Input/InputMouseSwitcher.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/loop/World.h"
#include "engine/ui/Screen.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/VirtualMouseController.h"
#include "game/Input/InputManager.h"
#include "tests/FreshWorld.h"

using namespace Tarn::Inputs;
using Engine::Vector2;

namespace {

class InputMouseSwitcherTest : public TarnTest::FreshWorld {
protected:
    InputMouseSwitcherTest() {
        Engine::Screen::SetResolution(1920, 1080);
        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<InputManager>();
        // Assigned before Init, and the virtual mouse is fetched through this handler only after
        // the first tick; keep that order.
        input->m_gamepadHandler = rig->AddComponent<GamepadHandler>();
        input->Init(false);
        // Moves the pointer so that the first frame counts as mouse activity.
        Engine::Input::SetMousePosition({100, 100});
        world().Tick();
        virtualMouse = input->gamepadHandler()->virtualMouseHandler()->virtualMouse();
    }
    InputManager* input = nullptr;
    Engine::Mouse* virtualMouse = nullptr;
};

TEST_F(InputMouseSwitcherTest, WithoutAGamepadTheVirtualMouseNeverWins) {
    EXPECT_EQ(Engine::Mouse::current(), input->ActiveMouse());  // the pointer moved
    Engine::GamepadState s;
    s.leftStick = {1, 0};
    Engine::Gamepad::PushState(s);  // no pad connected: nothing to read
    world().RunFrames(3);
    EXPECT_EQ(Engine::Mouse::current(), input->ActiveMouse());
    EXPECT_EQ(InputDevice::Mouse, input->inputDevice());
}

TEST_F(InputMouseSwitcherTest, StickActivityStartsAboveOneHundredth) {
    Engine::Gamepad::Connect("Pad");
    // Exactly 0.01 does not count, 0.011 does. The quiet value has to come first: once the virtual
    // mouse is active, a resting stick does not give control back.
    for (auto [x, active] : {std::pair{0.01f, false}, std::pair{0.011f, true}}) {
        Engine::Gamepad::SetRightStick({x, 0});
        world().Tick();
        EXPECT_EQ(active, input->ActiveMouse() == virtualMouse) << x;
        EXPECT_EQ(active ? InputDevice::Gamepad : InputDevice::Mouse, input->inputDevice()) << x;
    }
}

TEST_F(InputMouseSwitcherTest, BackToTheMouseWarpsItToTheVirtualPointerInTheSameFrame) {
    Engine::Gamepad::Connect("Pad");
    Engine::Gamepad::SetLeftStick({1, 0});
    world().RunFrames(10);
    ASSERT_EQ(virtualMouse, input->ActiveMouse());
    Engine::Gamepad::SetLeftStick({0, 0});
    world().RunFrames(2);  // no activity: unchanged
    EXPECT_EQ(virtualMouse, input->ActiveMouse());
    // Read while the stick rests, so this is the place where the real pointer must land after the
    // switch.
    const Vector2 where = virtualMouse->position();

    Engine::Keyboard::SetKey('x', true);
    world().Tick();  // a key down is not yet activity
    EXPECT_EQ(virtualMouse, input->ActiveMouse());
    // The release, not the press, is what counts as activity.
    Engine::Keyboard::SetKey('x', false);
    world().Tick();
    EXPECT_EQ(Engine::Mouse::current(), input->ActiveMouse());
    EXPECT_EQ(InputDevice::Mouse, input->inputDevice());
    EXPECT_EQ(where, Engine::Mouse::current()->position());
    world().RunFrames(2);  // the warp is no movement
    EXPECT_EQ(Engine::Mouse::current(), input->ActiveMouse());
}

}  // namespace
