/*
 * Exercises small UI helpers on bare objects, calling their handlers directly with hand-made
 * pointer data, so no pointer routing takes part. Clicks and drag ends are counted through
 * callbacks, and the alpha collider is read back through the image beside it. Screen positions are
 * computed without a canvas, on an overlay canvas, and on one bound to a camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/UI/Widgets/ClickEvent.h"
#include "game/UI/Widgets/ImageAlphaCollider.h"
#include "game/UI/Widgets/ScrollEvent.h"
#include "game/UI/Widgets/UIElementHelper.h"
#include "tests/FreshWorld.h"

namespace {

using Button = Engine::PointerEventData::InputButton;
using Tarn::UI::UIElementHelper;

class WidgetsTest : public TarnTest::FreshWorld {};

TEST_F(WidgetsTest, ClickEventCountsOnlyItsButton) {
    struct Case {
        Button listen, pressed;
        int raised;
    };
    // Two pairs match and raise once; two differ and raise nothing. Each case builds its own
    // object and counter, so no count carries over.
    for (Case c : {Case{Button::Left, Button::Left, 1}, Case{Button::Right, Button::Left, 0},
                   Case{Button::Right, Button::Right, 1}, Case{Button::Middle, Button::Right, 0}}) {
        auto* click = Engine::GameObject::Create("Click")->AddComponent<Tarn::UI::ClickEvent>();
        click->ListenButton = c.listen;
        int raised = 0;
        click->OnClickEvent.Add(Engine::Callback<>::Make(click, [&] { ++raised; }));
        Engine::PointerEventData data;
        data.button = c.pressed;
        click->OnPointerClick(data);
        EXPECT_EQ(c.raised, raised) << static_cast<int>(c.listen) << " " << static_cast<int>(c.pressed);
    }
}

TEST_F(WidgetsTest, ScrollEventRaisesOnlyAtTheEndOfADrag) {
    auto* scroll = Engine::GameObject::Create("Scroll")->AddComponent<Tarn::UI::ScrollEvent>();
    int raised = 0;
    scroll->OnScrollEvent.Add(Engine::Callback<>::Make(scroll, [&] { ++raised; }));
    Engine::PointerEventData data;
    scroll->OnPointerDown(data);
    scroll->OnBeginDrag(data);
    scroll->OnDrag(data);
    EXPECT_EQ(0, raised);
    scroll->OnEndDrag(data);
    EXPECT_EQ(1, raised);
}

TEST_F(WidgetsTest, AlphaColliderLetsTransparentPixelsThrough) {
    Engine::GameObject* go = Engine::GameObject::Create("Hit");
    Engine::Image* image = go->AddComponent<Engine::Image>();
    auto* hit = go->AddComponent<ImageAlphaCollider>();
    // Adding the collider is enough to set the threshold on the image of the same object; nothing
    // else in the test touches it.
    EXPECT_FLOAT_EQ(0.1f, image->alphaHitTestMinimumThreshold());
    EXPECT_EQ(image, hit->Image());
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    go->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    EXPECT_TRUE(hit->IsActive());  // its own flag, not the hierarchy's
    hit->SetActive(false);
    EXPECT_FALSE(hit->IsActive());
}

TEST_F(WidgetsTest, ScreenPositionFollowsTheCanvasRenderMode) {
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    Engine::Transform* element = Engine::GameObject::Create("Element")->transform();
    element->SetPosition(Engine::Vector3(0, 0, 10));  // straight ahead of the camera
    // A point on the camera's axis projects to the middle of its pixel area whatever the
    // orthographic size, so the expected value needs no projection arithmetic.
    Engine::Vector2 centre(camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f);

    // Without a canvas the result is a fixed point at negative coordinates, not a failure.
    EXPECT_EQ(Engine::Vector2(-1000, -1000), UIElementHelper::GetScreenPosition(element, nullptr));
    EXPECT_EQ(Engine::Vector2(0, 0), UIElementHelper::GetScreenPosition(element, canvas));  // overlay: pixels
    // A point away from zero tells a real pass-through from a constant: x 120 and y 45 come back
    // unchanged and z is dropped.
    element->SetPosition(Engine::Vector3(120, 45, 10));
    EXPECT_EQ(Engine::Vector2(120, 45), UIElementHelper::GetScreenPosition(element, canvas));
    // Back on the axis, since the centre is what both camera modes are compared with.
    element->SetPosition(Engine::Vector3(0, 0, 10));
    canvas->SetWorldCamera(camera);
    for (Engine::RenderMode mode : {Engine::RenderMode::ScreenSpaceCamera, Engine::RenderMode::WorldSpace}) {
        canvas->SetRenderMode(mode);
        Engine::Vector2 at = UIElementHelper::GetScreenPosition(element, canvas);
        EXPECT_NEAR(centre.x, at.x, 1e-3f);
        EXPECT_NEAR(centre.y, at.y, 1e-3f);
    }
}

}  // namespace
