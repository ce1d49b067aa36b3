// A gamepad button's icon follows the connected gamepad's brand, and the device in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/InputManager.h"
#include "game/Puzzles/Common/GamePadUISprite.h"
#include "tests/FreshWorld.h"

namespace {

using Tarn::Inputs::InputDevice;

// Runs one gamepad button icon through a chain of pad connections and device changes, and checks
// after each link both the icon name the sprite reports and the texture on its image. The fixture
// mounts the demo content and wires an input manager to its gamepad handler before the test body
// starts. The steps share one sprite and one pad state, so each begins where the one before it
// ended.
class GamePadUISpriteTest : public TarnTest::FreshWorld {
protected:
    // The input manager with its gamepad handler, reading the demo's icon table.
    GamePadUISpriteTest() {
        EXPECT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        auto* rig = Engine::GameObject::Create("Input");
        input = rig->AddComponent<Tarn::Inputs::InputManager>();
        // Set by hand before Init, so the manager already has its handler when it starts up.
        input->m_gamepadHandler = rig->AddComponent<Tarn::Inputs::GamepadHandler>();
        input->Init(false);
    }
    ~GamePadUISpriteTest() override {
        // The pad and the pack are set through static calls, not held by the fixture; left in
        // place, they would carry over into the next test.
        Engine::Gamepad::Disconnect();
        Engine::ContentPack::Unmount();
    }

    Tarn::Inputs::InputManager* input = nullptr;
};

// In the demo's table buttonSouth has an icon of its own for DualSense pads only.
TEST_F(GamePadUISpriteTest, TheIconSwapsWithTheBrandAndFallsBackToTheDefault) {
    auto* go = Engine::GameObject::Create("South");
    auto* image = go->AddComponent<Engine::Image>();
    auto* sprite = go->AddComponent<Tarn::Puzzles::GamePadUISprite>();
    sprite->m_buttonName = "buttonSouth";
    const std::string plain = "Sprites/Gamepad/buttonSouth",
                      dualSense = "Sprites/Gamepad/buttonSouth_DualSense";
    struct Step {
        const char* name;
        void (*act)(Tarn::Inputs::InputManager*);
        std::string icon;
    };
    // Order matters: the last step connects nothing and still expects the DualSense icon, because
    // the pad of the third step stays connected while the mouse is in use.
    const std::vector<Step> steps = {
        {"the mouse: the dummy name", [](Tarn::Inputs::InputManager*) {}, plain},
        {"an Xbox pad: no brand row, the default",
         [](Tarn::Inputs::InputManager* in) {
             Engine::Gamepad::Connect("Xbox Wireless Controller");
             in->SetInputDevice(InputDevice::Gamepad);
         },
         plain},
        {"a DualSense pad replaces it: its brand's icon",
         [](Tarn::Inputs::InputManager*) { Engine::Gamepad::Connect("DualSense Wireless Controller"); },
         dualSense},
        {"back to the mouse: the default again",
         [](Tarn::Inputs::InputManager* in) { in->SetInputDevice(InputDevice::Mouse); }, plain},
        {"the gamepad again: its brand's icon again",
         [](Tarn::Inputs::InputManager* in) { in->SetInputDevice(InputDevice::Gamepad); }, dualSense},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(input);
        world().RunFrames(2);
        EXPECT_EQ(sprite->shownIcon(), s.icon);
        ASSERT_NE(image->sprite(), nullptr);
        // Compares texture objects, so a sprite that reports the right name but leaves the old
        // picture on the image fails here.
        EXPECT_EQ(image->sprite()->texture(),
                  Engine::Addressables::LoadAssetAsync<Engine::Texture2D>(s.icon).WaitForCompletion());
    }
}

}  // namespace
