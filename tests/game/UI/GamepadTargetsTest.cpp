// The user-interface d-pad targets: the pointer handle's screen place through the canvas above
// the element, (-1000, -1000) without one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/UI/Gamepad/TarnDPadManualUITarget.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "tests/FreshWorld.h"

namespace {

using Engine::Vector2;
using Tarn::UI::TarnDPadManualUITarget;
using Tarn::UI::UIGamepadButton;

// The tests build canvases and elements as loose objects and then move them between parents, since
// the canvas found above an element decides its screen position.
class GamepadTargetsTest : public TarnTest::FreshWorld {
protected:
    Engine::Canvas* MakeCanvas(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::Canvas>();
    }
    // With a null parent the element stays at the top level and has no canvas above it. The world
    // position is set after the parent, so the given point holds whatever reparenting does to the
    // transform.
    Engine::Image* MakeElement(Engine::Transform* parent, Vector2 at) {
        auto* image = Engine::GameObject::Create("Element")->AddComponent<Engine::Image>();
        if (parent) image->transform()->SetParent(parent);
        image->transform()->SetPosition({at.x, at.y, 0});
        return image;
    }
};

TEST_F(GamepadTargetsTest, AButtonFindsItsCanvasOnceItHasOneAndAgainWhenItsParentChanges) {
    Engine::Image* element = MakeElement(nullptr, {120, 45});
    // Only the element is given. The pointer handle is left unset, and the first position query
    // fills it with the element's own transform.
    UIGamepadButton button(element);
    EXPECT_EQ(Tarn::Inputs::SelectableType::UI, button.SelectableType());
    EXPECT_EQ(Vector2(-1000, -1000), button.GetScreenPosition());  // no canvas yet
    EXPECT_EQ(element->transform(), button.pointerHandle.get());   // defaulted on first use

    Engine::Canvas* overlay = MakeCanvas("Overlay");
    // The failed lookup must not have been remembered as an answer. Under this canvas world units
    // equal screen pixels, so (120, 45) comes back unchanged.
    element->transform()->SetParent(overlay->transform());
    EXPECT_EQ(Vector2(120, 45), button.GetScreenPosition());  // the next call tries again
    EXPECT_EQ(overlay, button.canvas());

    // Moved under a camera canvas: the cached canvas follows the parent change.
    Engine::Canvas* byCamera = MakeCanvas("ByCamera");
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    byCamera->SetWorldCamera(camera);
    byCamera->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    element->transform()->SetParent(byCamera->transform());
    // The element is put on the camera's axis, 10 units ahead, in place of its old (120, 45). It
    // should then project to the middle of the camera's pixel area, which is half the width and
    // half the height.
    element->transform()->SetPosition({0, 0, 10});
    EXPECT_EQ(byCamera, button.canvas());
    Vector2 at = button.GetScreenPosition();
    EXPECT_NEAR(camera->pixelWidth() / 2.0f, at.x, 1e-3f);
    EXPECT_NEAR(camera->pixelHeight() / 2.0f, at.y, 1e-3f);

    // A handle of its own; a copy looks its canvas up for itself; the size is the owner's.
    auto* handle = Engine::GameObject::Create("Handle")->transform();
    handle->SetParent(overlay->transform());
    handle->SetPosition({7, 8, 0});
    UIGamepadButton other;
    // The element is at (1, 1) and the handle at (7, 8), so the result shows that the position is
    // taken from the handle and not from the button.
    other.button = Engine::Ref<Engine::MonoBehaviour>(MakeElement(overlay->transform(), {1, 1}));
    other.pointerHandle = Engine::Ref<Engine::Transform>(handle);
    other.SetSize({30, 20});
    // The copies are made before `other` has been asked for a position or a canvas, so each one
    // has to find the canvas through its own handle.
    std::vector<UIGamepadButton> list{other, other};
    EXPECT_EQ(Vector2(7, 8), list[1].GetScreenPosition());
    EXPECT_EQ(Vector2(30, 20), list[0].Size());
}

TEST_F(GamepadTargetsTest, AManualTargetLooksItsCanvasUpAtEveryCall) {
    Engine::Canvas* overlay = MakeCanvas("Overlay");
    Engine::Image* element = MakeElement(overlay->transform(), {300, 100});
    auto* target = Engine::GameObject::Create("Target")->AddComponent<TarnDPadManualUITarget>();
    target->m_UI = Engine::Ref<Engine::MonoBehaviour>(element);
    EXPECT_EQ(element, target->UI());
    EXPECT_EQ(Vector2(300, 100), target->GetScreenPosition());
    // The handle was left unset and is filled in by the position query above, so this check has to
    // follow it.
    EXPECT_EQ(element->transform(), target->m_pointerHandle.get());
    // Out of the canvas and back in again: the answer changes on the very next call both ways, so
    // neither a found canvas nor a missing one is remembered. The final (300, 100) also shows that
    // the world position survives both parent changes.
    element->transform()->SetParent(nullptr);
    EXPECT_EQ(Vector2(-1000, -1000), target->GetScreenPosition());
    element->transform()->SetParent(overlay->transform());
    EXPECT_EQ(Vector2(300, 100), target->GetScreenPosition());
}

// The size comes with the target's content; a target without one is a point.
TEST_F(GamepadTargetsTest, AManualTargetHasTheSizeItsContentGives) {
    // The two children differ only in the Size field, so the second one shows the value a target
    // keeps when its content gives none.
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "Targets", "children": [
        {"name": "Sized", "components": [{"$type": "TarnDPadManualUITarget", "Size": [120, 40]}]},
        {"name": "Point", "components": [{"$type": "TarnDPadManualUITarget"}]}]})"));
    Engine::GameObject* root = Engine::Instantiate(Engine::Prefab(tree, "Targets"));
    ASSERT_NE(root, nullptr);
    std::vector<TarnDPadManualUITarget*> targets = root->GetComponentsInChildren<TarnDPadManualUITarget>();
    // An ASSERT, because the lines below index both entries. They also rely on the components
    // coming back in child order, Sized before Point.
    ASSERT_EQ(targets.size(), 2u);
    // The size is read through the interface here, the way code that knows only selectables would
    // get it, and through the class itself for the second target.
    const Tarn::Inputs::ITarnSelectable* sized = targets[0];
    EXPECT_EQ(Vector2(120, 40), sized->Size());
    EXPECT_EQ(Vector2(0, 0), targets[1]->Size());
}

}  // namespace
