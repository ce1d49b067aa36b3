/*
 * Drives the input actions through a simulated gamepad, from binding to event. Reading a property
 * such as TriggerButton() creates and enables its wrapper; each world tick then updates the
 * pressed state and fires the streams. Apply swaps bindings for those of an asset, and captured
 * logs show what it refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/input/Gamepad.h"
#include "engine/loop/World.h"
#include "game/Input/InputAction/InputActionAsset.h"
#include "game/Input/InputAction/InputActions.h"
#include "tests/FreshWorld.h"

using Tarn::Inputs::InputActionAsset;
using Tarn::Inputs::InputActions;

namespace {

class InputActionsTest : public TarnTest::FreshWorld {};

TEST_F(InputActionsTest, OneWrapperPerPropertyEnabledOnce) {
    InputActions actions;
    EXPECT_FALSE(actions.NorthButtonAction.enabled());
    auto* first = &actions.NorthButton();
    EXPECT_EQ(first, &actions.NorthButton());
    // Two reads, one enable: a second wrapper would have raised the count to 2.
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
    auto d =
        trigger.Cancelled.Subscribe([&](float v) { seen.push_back("cancelled " + std::to_string(int(v))); });
    Engine::Gamepad::Connect("Pad");
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, true);
    world().Tick();
    EXPECT_TRUE(trigger.wasPressedThisFrame());
    // Both streams fire in the frame of the press, Started before the pressed event; the cancelled
    // and release pair keeps the same order.
    EXPECT_EQ((std::vector<std::string>{"started 1", "press"}), seen);
    world().RunFrames(5);
    EXPECT_TRUE(trigger.isPressed());
    EXPECT_FALSE(trigger.wasPressedThisFrame());
    Engine::Gamepad::SetButton(Engine::GamepadButton::South, false);
    world().RunFrames(5);
    // Ten frames of holding and rest add nothing beyond these four entries, since events come from
    // changes only.
    EXPECT_EQ((std::vector<std::string>{"started 1", "press", "cancelled 0", "release"}), seen);
    // A 2-vector is pressed from a magnitude of 0.5.
    auto& stick = actions.LeftStick();
    // The magnitude is about 0.42 here, below the threshold although the axes sum to 0.6. With
    // (0.3, 0.4) it is exactly the 0.5 that counts as pressed.
    Engine::Gamepad::SetLeftStick({0.3f, 0.3f});
    world().Tick();
    EXPECT_FALSE(stick.isPressed());
    Engine::Gamepad::SetLeftStick({0.3f, 0.4f});
    world().Tick();
    EXPECT_TRUE(stick.wasPressedThisFrame());
    // The handlers refer to seen, which is destroyed before actions, so they are detached first.
    for (auto& s : {a, b, c, d}) s.Dispose();
}

TEST_F(InputActionsTest, TheAssetReplacesBindingsAndLogsWhatItCannotUse) {
    InputActionAsset asset;
    asset.SetName("Pad");
    asset.actions = {
        {"TriggerButton", {"<Gamepad>/buttonEast", "<Gamepad>/noSuchButton"}},
        {"Jump", {"<Keyboard>/space"}},             // no such action
        {"NorthButton", {"<Keyboard>/noSuchKey"}},  // nothing usable: keeps its own
    };
    InputActions actions;
    // A copy, so the comparison after Apply is with the old bindings.
    const auto north = actions.NorthButtonAction.bindings;
    Engine::LogCapture log;
    actions.Apply(asset);
    // The usable path replaces the default list even though its neighbour was dropped.
    EXPECT_EQ((std::vector<std::string>{"<Gamepad>/buttonEast"}), actions.TriggerButtonAction.bindings);
    EXPECT_EQ(north, actions.NorthButtonAction.bindings);
    // One warning for each of the two unknown paths, one for the unknown action, and one for
    // NorthButton being left with no usable path.
    EXPECT_EQ(4u, log.Count(Engine::LogType::Warning));
    for (const char* text : {"noSuchButton", "noSuchKey", "\"Jump\"", "NorthButton has no usable binding"})
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, text)) << text;

    Engine::Gamepad::Connect("Pad");
    // First read after Apply, so the action is enabled with the East binding already in place.
    auto& trigger = actions.TriggerButton();
    Engine::Gamepad::SetButton(Engine::GamepadButton::East, true);
    world().Tick();
    EXPECT_TRUE(trigger.isPressed());
}

TEST_F(InputActionsTest, TheDemoAssetBindsEveryActionCleanly) {
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    Engine::LogCapture log;
    auto asset =
        Engine::Addressables::LoadAssetSync<InputActionAsset>("Settings/Input/TarnInputActions.asset");
    ASSERT_NE(nullptr, asset);
    InputActions actions;
    actions.Apply(*asset);
    // Equal counts alone would not rule out a misspelled action; together with the absence of
    // warnings they show that every entry found its action.
    EXPECT_EQ(actions.All().size(), asset->actions.size());
    EXPECT_EQ(0u, log.Count(Engine::LogType::Warning));
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error));
    // The mount outlives the test object, so it is undone here for the tests that follow.
    Engine::ContentPack::Unmount();
}

}  // namespace
