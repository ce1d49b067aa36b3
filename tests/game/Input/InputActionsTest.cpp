#include "game/Input/InputAction/InputActions.h"

#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/loop/World.h"
#include "tests/FreshWorld.h"

using Tarn::Inputs::InputActions;

namespace {

class InputActionsTest : public TarnTest::FreshWorld {};

TEST_F(InputActionsTest, OneWrapperPerPropertyEnabledOnce) {
    InputActions actions;
    EXPECT_FALSE(actions.NorthButtonAction.enabled());
    auto* first = &actions.NorthButton();
    EXPECT_EQ(first, &actions.NorthButton());
    EXPECT_EQ(1, actions.NorthButtonAction.enableCount());
    EXPECT_EQ(&actions.DPad(), &actions.DPad());
    EXPECT_FALSE(actions.WestButtonAction.enabled());  // not read yet
}

TEST_F(InputActionsTest, AHeldButtonGivesOnePressAndOneRelease) {
    InputActions actions;
    auto& trigger = actions.TriggerButton();
    std::vector<std::string> seen;
    auto a = trigger.OnPressedAsObservable().Subscribe([&](Engine::Rx::Unit) { seen.push_back("press"); });
    auto b = trigger.OnReleasedAsObservable().Subscribe([&](Engine::Rx::Unit) { seen.push_back("release"); });
    auto c = trigger.Started.Subscribe([&](float v) { seen.push_back("started " + std::to_string(int(v))); });
    auto d = trigger.Cancelled.Subscribe([&](float v) { seen.push_back("cancelled " + std::to_string(int(v))); });
    Engine::Gamepad::Connect("Pad");
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, true);
    world().Tick();
    EXPECT_TRUE(trigger.wasPressedThisFrame());
    EXPECT_EQ((std::vector<std::string>{"started 1", "press"}), seen);
    world().RunFrames(5);
    EXPECT_TRUE(trigger.isPressed());
    EXPECT_FALSE(trigger.wasPressedThisFrame());
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, false);
    world().RunFrames(5);
    EXPECT_EQ((std::vector<std::string>{"started 1", "press", "cancelled 0", "release"}), seen);
    // A 2-vector is pressed from a magnitude of 0.5.
    auto& stick = actions.LeftStick();
    Engine::Gamepad::SetLeftStick({0.3f, 0.3f});
    world().Tick();
    EXPECT_FALSE(stick.isPressed());
    Engine::Gamepad::SetLeftStick({0.3f, 0.4f});
    world().Tick();
    EXPECT_TRUE(stick.wasPressedThisFrame());
    for (auto& s : {a, b, c, d}) s.Dispose();
}

}  // namespace
