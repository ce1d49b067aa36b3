/*
 * Checks blur effects by reading material parameters, colours and enabled flags at chosen moments,
 * without looking at rendered pixels. The first fixture builds a textured raw image driven by a
 * style through a controller; the second builds a translucent backdrop that blurs what a view's
 * camera sees. Show and Hide return tasks that move as the world runs, so a test checks the value
 * at the call, about halfway and after the end. Middle values are checked loosely, which leaves
 * the easing curve free.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/UI/Blur/BlurImageController.h"
#include "game/UI/Blur/BokehBlur.h"
#include "game/UI/Blur/DualKawaseBlur.h"
#include "game/UI/Blur/TarnTranslucentBlurImage.h"
#include "tests/FreshWorld.h"
#include "tests/game/View/ViewFixture.h"

namespace {

using namespace Tarn::UI;

class BlurStylesTest : public TarnTest::FreshWorld {
protected:
    // A raw image with a 256 x 128 texture, blurred by `style` through a controller.
    BlurImageController* MakeBlurred(std::shared_ptr<BlurStyle> style) {
        // Each call gives the style a fresh source material, also when a test passes the same
        // style twice.
        style->material = std::make_shared<Engine::Material>("Blur");
        Engine::GameObject* go = Engine::GameObject::Create("Blurred");
        // Kept inactive until the texture and the style are assigned, so the controller finds both
        // when it is enabled.
        go->SetActive(false);
        // The member is overwritten on each call, so Params and Offset read the image made last. A
        // test that needs an earlier one must save the pointer first.
        image = go->AddComponent<Engine::RawImage>();
        image->SetTexture(std::make_shared<Engine::Texture2D>(256, 128));
        auto* controller = go->AddComponent<BlurImageController>();
        controller->blurStyle = std::move(style);
        go->SetActive(true);
        return controller;
    }
    // As the Bokeh test reads it, x stays at 32, y is the animated part from 0 to 1, and z and w
    // are one over the texture's width and height, here 1/256 and 1/128.
    Engine::Vector4 Params() const { return image->material()->GetVector("_Params"); }
    float Offset() const { return image->material()->GetFloat("_offset"); }

    Engine::RawImage* image = nullptr;
};

TEST_F(BlurStylesTest, BokehTurnsByTheGoldenAngleAndAnimatesItsRadius) {
    const double g = std::numbers::pi * (3 - std::sqrt(5.0));
    EXPECT_NEAR(std::cos(g), BokehBlur::kGoldenRot.x, 1e-6);
    EXPECT_NEAR(std::sin(g), BokehBlur::kGoldenRot.y, 1e-6);

    auto style = std::make_shared<BokehBlur>();
    BlurImageController* controller = MakeBlurred(style);
    // Each image blurs through its own copy of the style's material.
    EXPECT_NE(style->material.get(), image->material().get());
    EXPECT_EQ(image->material().get(), style->blurMat());
    EXPECT_EQ(BokehBlur::kGoldenRot, image->material()->GetVector("_GoldenRot"));
    EXPECT_EQ(Engine::Vector4(32, 1, 1 / 256.0f, 1 / 128.0f), Params());

    // Disabled first to prove that Show enables the image itself. The checks right after the call
    // run before any frame, so the start value must be set at once.
    image->SetEnabled(false);
    Engine::Task<void> show = controller->Show(0.5f);
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(0, Params().y);
    world().RunFor(0.25f);
    EXPECT_GT(Params().y, 0.1f);
    EXPECT_LT(Params().y, 0.99f);
    EXPECT_FLOAT_EQ(32, Params().x);
    // The two runs add up to 0.55 s, just past the 0.5 s duration, so the task must be finished
    // and the radius back at its full value.
    world().RunFor(0.3f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(Engine::Vector4(32, 1, 1 / 256.0f, 1 / 128.0f), Params());

    Engine::Task<void> hide = controller->Hide(0.5f);
    world().RunFor(0.25f);
    // The image has to stay enabled while the blur fades and go off at the end, otherwise the fade
    // would not be seen.
    EXPECT_TRUE(image->enabled());
    world().RunFor(0.3f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(0, Params().y);
    EXPECT_FALSE(image->enabled());
}

// Hide is called with no Show before it, and the offset must still start from 3.5 at once rather
// than from its current value.
TEST_F(BlurStylesTest, DualKawaseHideRunsTheOffsetFromItsMaximumToZero) {
    auto style = std::make_shared<DualKawaseBlur>();
    BlurImageController* controller = MakeBlurred(style);
    Engine::Task<void> hide = controller->Hide(0.5f);
    EXPECT_FLOAT_EQ(3.5f, Offset());
    world().RunFor(0.25f);
    EXPECT_GT(Offset(), 0.1f);
    EXPECT_LT(Offset(), 3.4f);
    world().RunFor(0.3f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(0, Offset());
    EXPECT_FALSE(image->enabled());
}

// The second MakeBlurred binds the style to the new image. The first image keeps its own material
// copy, so its offset must stay at 0 while the second one reaches 3.5.
TEST_F(BlurStylesTest, ASharedStyleDrivesTheImageEnabledLast) {
    auto style = std::make_shared<DualKawaseBlur>();
    MakeBlurred(style);
    Engine::RawImage* first = image;
    MakeBlurred(style);
    style->Show(0.1f).Forget();
    world().RunFor(0.2f);
    EXPECT_FLOAT_EQ(3.5f, Offset());
    EXPECT_FLOAT_EQ(0, first->material()->GetFloat("_offset"));
}

// Adds a backdrop whose blur takes its camera from a view. The fixture keeps the view in a shared
// pointer for as long as the test runs.
class BackdropBlurTest : public BlurStylesTest {
protected:
    BackdropBlurTest() {
        view = ViewTest::MakeView("Panorama");
        Engine::GameObject* go = Engine::GameObject::Create("Backdrop");
        backdrop = go->AddComponent<Engine::TranslucentImage>();
        blur = go->AddComponent<TarnTranslucentBlurImage>();
        blur->blurSource = view;
    }
    // Gives null while the camera carries no blur source, which is how the tests see that one is
    // added on demand.
    Engine::TranslucentImageSource* SourceOn(Engine::Camera* camera) const {
        return camera->gameObject()->GetComponent<Engine::TranslucentImageSource>();
    }
    std::shared_ptr<Tarn::View> view;
    Engine::TranslucentImage* backdrop = nullptr;
    TarnTranslucentBlurImage* blur = nullptr;
};

TEST_F(BackdropBlurTest, ShowsAtHalfOpacityAndJumpsToFullBeforeFadingOut) {
    EXPECT_FALSE(backdrop->enabled());
    Engine::Camera* camera = blur->srcViewCamera();
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(nullptr, SourceOn(camera));

    Engine::Task<void> show = blur->Show(0.5f);
    Engine::TranslucentImageSource* source = SourceOn(camera);
    ASSERT_NE(nullptr, source);
    EXPECT_EQ(source, backdrop->source());
    EXPECT_TRUE(backdrop->enabled());
    EXPECT_FLOAT_EQ(0, backdrop->color().a);
    world().RunFor(0.55f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(0.5f, backdrop->color().a);

    // Show ended at an opacity of 0.5, but Hide sets it to 1 before the first frame and fades down
    // to 0 from there.
    Engine::Task<void> hide = blur->Hide(0.5f);
    EXPECT_FLOAT_EQ(1, backdrop->color().a);
    world().RunFor(0.25f);
    EXPECT_TRUE(backdrop->enabled());
    EXPECT_TRUE(source->enabled());
    world().RunFor(0.3f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(0, backdrop->color().a);
    EXPECT_FALSE(backdrop->enabled());
    // The source on the camera is switched off together with the backdrop. Both were still on
    // halfway through the fade.
    EXPECT_FALSE(source->enabled());
}

TEST_F(BackdropBlurTest, HidingAfterTheCameraChangedBlursTheNewCamera) {
    // A Ref can be tested after its object is destroyed and then reads as false; a plain pointer
    // could not be checked that way.
    Engine::Ref<Engine::Camera> oldCamera(blur->srcViewCamera());
    blur->Show(0).Forget();
    world().Tick();
    Engine::Object::Destroy(oldCamera->gameObject());
    world().Tick();
    Engine::Camera* newCamera = blur->srcViewCamera();
    ASSERT_NE(nullptr, newCamera);
    EXPECT_FALSE(oldCamera);

    // Hide must not rely on the source that went with the old camera. It attaches one to the new
    // camera, points the backdrop at it and leaves it disabled when the hide ends.
    blur->Hide(0).Forget();
    world().Tick();
    ASSERT_NE(nullptr, SourceOn(newCamera));
    EXPECT_EQ(SourceOn(newCamera), backdrop->source());
    EXPECT_FALSE(SourceOn(newCamera)->enabled());
}

}  // namespace
