/*
 * Draws tiny pictures through the long-exposure and zoom-blur passes and reads pixels, executed
 * buffer tags and pass state to check the result. The fixture gives a camera with a solid clear
 * colour and a volume profile that holds both effects. UseFeatures attaches the renderer data with
 * the two features, and Frame advances the world before it renders. Tests change an effect's
 * parameters, draw, then look at Pixel and Ran. Ran reads the renderer data, so UseFeatures has to
 * come before it. The last test draws nothing and only ticks the world to watch a controller write
 * into a profile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "engine/render/volume/Volume.h"
#include "game/PostProcessing/LongExposure.h"
#include "game/PostProcessing/LongExposureRenderFeature.h"
#include "game/PostProcessing/ZoomBlur.h"
#include "game/PostProcessing/ZoomBlurController.h"
#include "game/PostProcessing/ZoomBlurRenderFeature.h"
#include "tests/FreshWorld.h"

using Engine::Color32;

namespace {

class RenderPassesTest : public TarnTest::FreshWorld {
protected:
    RenderPassesTest() {
        camera = Engine::GameObject::Create("Photography")->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        // The picture is only 4 by 2, and Pixel's default of (1, 1) lies inside it. With a solid
        // clear colour every rendered frame starts from the painted value, so a different red can
        // only come from a pass.
        camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(4, 2));
        camera->SetRenderPostProcessing(true);
        Paint(Color32{200, 0, 0, 255});
        volume = Engine::GameObject::Create("Volume")->AddComponent<Engine::Volume>();
        volume->profile = std::make_shared<Engine::VolumeProfile>();
        longExposure = volume->profile->Add<LongExposure>(true);
        zoomBlur = volume->profile->Add<ZoomBlur>(true);
    }
    void UseFeatures() {
        data = std::make_shared<Engine::ScriptableRendererData>();
        longFeature = std::make_shared<LongExposureRenderFeature>();
        zoomFeature = std::make_shared<ZoomBlurRenderFeature>();
        data->rendererFeatures = {longFeature, zoomFeature};
        camera->SetRendererData(data);
    }
    void Paint(Color32 c) { camera->SetBackgroundColor(c); }
    // One frame: a new frame number, then the camera draws.
    void Frame() {
        world().Tick();
        camera->Render();
    }
    Color32 Pixel(int x = 1, int y = 1) const { return camera->targetTexture()->pixelBuffer().Get32(x, y); }
    // Looks at the last render only: a pass that ran a frame earlier but skipped this one counts
    // as not run.
    bool Ran(const char* tag) const {
        const auto& ran = data->renderer().lastExecutedBuffers();
        return std::find(ran.begin(), ran.end(), tag) != ran.end();
    }
    Engine::Camera* camera;
    Engine::Volume* volume;
    LongExposure* longExposure;
    ZoomBlur* zoomBlur;
    // These three stay null until UseFeatures fills them. The passes inside the features come
    // later still, with the first render.
    std::shared_ptr<Engine::ScriptableRendererData> data;
    std::shared_ptr<LongExposureRenderFeature> longFeature;
    std::shared_ptr<ZoomBlurRenderFeature> zoomFeature;
};

TEST_F(RenderPassesTest, PassesCarryTheirTagsAndPropertyNames) {
    EXPECT_STREQ(LongExposurePass::k_RenderTag, "Long Exposure Effect");
    EXPECT_STREQ(ZoomBlurPass::k_RenderTag, "Render ZoomBlur Effects");
    const std::pair<int, const char*> ids[] = {
        {LongExposurePass::TempTargetId, "_TempTargetLongExposure"},
        {LongExposurePass::PrevTextureId, "_PrevTex"},
        {LongExposurePass::ExpoStrId, "_ExposureStrength"},
        {ZoomBlurPass::MainTexId, "_MainTex"},
        {ZoomBlurPass::TempTargetId, "_TempTargetZoomBlur"},
        {ZoomBlurPass::FocusPowerId, "_FocusPower"},
        {ZoomBlurPass::FocusDetailId, "_FocusDetail"},
        {ZoomBlurPass::FocusScreenPositionId, "_FocusScreenPosition"},
        {ZoomBlurPass::ReferenceResolutionXId, "_ReferenceResolutionX"},
    };
    // Goes from the id back to its name, so an id made from a misspelled property shows the wrong
    // text here.
    for (auto [id, name] : ids) EXPECT_EQ(Engine::Shader::PropertyName(id), name);
}

// At strength 0.5 each frame is half new picture and half history. 200 followed by black gives 0 *
// 0.5 + 200 * 0.5 = 100, and one more black frame gives 50. If the history kept the raw camera
// picture instead of the blended one, that last frame would be 0.
TEST_F(RenderPassesTest, FirstFrameOfALongExposureSeedsTheHistoryAndLaterFramesBlend) {
    UseFeatures();
    longExposure->exposureStrength.Override(0.5f);
    Frame();
    // Taken after the first frame because the pass does not exist before the renderer is made.
    LongExposurePass& pass = *longFeature->longExposurePass;
    EXPECT_TRUE(pass.wasEnabled);
    EXPECT_EQ(Pixel().r, 200);  // unchanged
    ASSERT_NE(pass.prevFrameRenderTex, nullptr);
    EXPECT_EQ(pass.prevFrameRenderTex->pixelBuffer().Get32(1, 1).r, 200);  // seeded
    Paint(Color32{0, 0, 0, 255});
    Frame();
    EXPECT_EQ(Pixel().r, 100);  // half the history stays
    Frame();
    EXPECT_EQ(Pixel().r, 50);  // the blended output was the next history
    EXPECT_TRUE(Ran(LongExposurePass::k_RenderTag));
    // Any temporary target the passes took during these frames must have been released again.
    EXPECT_EQ(Engine::RenderTexture::temporaryInUseCount(), 0);

    // Off and on again: a fresh history.
    longExposure->active = false;
    // This frame has to be drawn while the effect is off, since drawing is what lets the pass
    // notice and clear wasEnabled.
    Frame();
    EXPECT_FALSE(pass.wasEnabled);
    longExposure->active = true;
    Paint(Color32{40, 0, 0, 255});
    Frame();
    // A kept history of 50 would have blended to 45 here, so exactly 40 shows that it was seeded
    // anew.
    EXPECT_EQ(Pixel().r, 40);
}

TEST_F(RenderPassesTest, LongExposureDoesNoWorkWhenOffOrAtStrengthZero) {
    UseFeatures();
    struct Case {
        const char* what;
        float strength;
        bool active, postProcessing;
    };
    const Case cases[] = {{"strength 0", 0, true, true},
                          {"switched off", 0.9f, false, true},
                          {"camera without post-processing", 0.9f, true, false}};
    // Each case first draws one frame with the effect on, so the second frame tests the step from
    // on to off and not a pass that never started.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        longExposure->exposureStrength.Override(0.5f);
        longExposure->active = true;
        camera->SetRenderPostProcessing(true);
        Frame();
        longExposure->exposureStrength.Override(c.strength);
        longExposure->active = c.active;
        camera->SetRenderPostProcessing(c.postProcessing);
        Paint(Color32{10, 0, 0, 255});
        Frame();
        EXPECT_FALSE(Ran(LongExposurePass::k_RenderTag));
        EXPECT_EQ(Pixel().r, 10);
        // The flag is checked only while the camera still does post-processing. The third case
        // makes no claim about it.
        if (c.postProcessing) {
            EXPECT_FALSE(longFeature->longExposurePass->wasEnabled);
        }
        // Back to the bright colour, so the next case's first frame differs from the 10 its second
        // frame expects.
        Paint(Color32{200, 0, 0, 255});
    }
}

TEST_F(RenderPassesTest, ASizeChangeRecreatesTheHistory) {
    UseFeatures();
    longExposure->exposureStrength.Override(0.5f);
    Frame();
    Frame();
    auto first = longFeature->longExposurePass->prevFrameRenderTex;
    // Both sides differ from the old 4 by 2, so a history of the old size cannot pass the width or
    // height check.
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(6, 3));
    Frame();
    auto second = longFeature->longExposurePass->prevFrameRenderTex;
    EXPECT_NE(second, first);
    EXPECT_EQ(second->width(), 6);
    EXPECT_EQ(second->height(), 3);
}

TEST_F(RenderPassesTest, ZoomBlurRunsOnlyWithPower) {
    UseFeatures();
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(40, 20));
    // An edge at x = 30, right of the centre (20, 10): a blur toward the centre pulls the dark
    // side into the bright one. The passes run on the picture as it is.
    auto run = [&] {
        // The target is fetched on each run and repainted in full, because the previous run's blur
        // is still in it.
        Engine::PixelBuffer& p = camera->targetTexture()->pixelBuffer();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                p.Set32(x, y, x < 30 ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255});
        data->renderer().RenderCamera(*camera, camera->targetTexture());
    };
    zoomBlur->focusPower.Override(0);
    run();
    EXPECT_FALSE(Ran(ZoomBlurPass::k_RenderTag));
    EXPECT_EQ(Pixel(34, 10).r, 255);

    zoomBlur->focusDetail.Override(5);
    zoomBlur->referenceResolutionX.Override(40);
    struct Case {
        float power;
        int x, expected;
    };
    // Five samples from the pixel toward the centre over power % of the way.
    const Case cases[] = {{10, 34, 255}, {10, 29, 0}, {80, 34, 102}, {80, 39, 204}};
    // 255 * 2 / 5 = 102 means two of the five samples at x = 34 are still white, and 204 means
    // four are at x = 39, which starts farther from the edge. At 10 % the samples from 34 move
    // less than two pixels and stay white, while those from 29 move away from the edge and stay
    // black.
    for (const Case& c : cases) {
        zoomBlur->focusPower.Override(c.power);
        run();
        EXPECT_TRUE(Ran(ZoomBlurPass::k_RenderTag));
        EXPECT_EQ(Pixel(c.x, 10).r, c.expected) << c.power << " at " << c.x;
    }
    EXPECT_EQ(Pixel(39, 10).a, 255);
}

TEST_F(RenderPassesTest, MissingShadersAreReportedAndLeaveThePictureAlone) {
    Engine::Shader::Unregister("PostEffect/ClearTexture");
    Engine::Shader::Unregister("PostEffect/ZoomBlur");
    // The capture starts before the first render, which is when the missing shaders are reported.
    Engine::LogCapture log;
    UseFeatures();
    camera->Render();  // the renderer (and its passes) is made on first use
    auto count = [&](const char* line) {
        auto m = log.Messages(Engine::LogType::Error);
        return std::count(m.begin(), m.end(), std::string(line));
    };
    EXPECT_EQ(count("Shader not found."), 2);
    longExposure->exposureStrength.Override(0.5f);
    zoomBlur->focusPower.Override(10);
    Frame();
    Frame();
    // Two passes over three renders make six, counting the render above that came before either
    // effect was given a value.
    EXPECT_EQ(count("Material not created."), 6);
    EXPECT_EQ(Pixel().r, 200);
}

TEST_F(RenderPassesTest, ZoomBlurControllerDrivesItsProfileEveryFrame) {
    auto* controller = Engine::GameObject::Create("Blur")->AddComponent<ZoomBlurController>();
    auto profile = std::make_shared<Engine::VolumeProfile>();
    controller->volumeProfile = profile;
    controller->focusScreenPosition = Engine::Vector2(12, -4);
    // The profile is still empty, so this tick must neither fail nor make the controller give up.
    world().Tick();  // no ZoomBlur yet: tried again next frame
    ZoomBlur* blur = profile->Add<ZoomBlur>();
    world().Tick();
    // The test sets none of 10, 5 and 1334: they are the controller's own defaults, copied into
    // the effect by one tick.
    EXPECT_FLOAT_EQ(blur->focusPower.value(), 10);
    EXPECT_EQ(blur->focusDetail.value(), 5);
    EXPECT_EQ(blur->referenceResolutionX.value(), 1334);
    EXPECT_EQ(blur->focusScreenPosition.value(), Engine::Vector2(12, -4));
    EXPECT_FALSE(blur->focusPower.overrideState);  // plain values: the profile's override state stands
    controller->focusPower = 0;
    // The new power reaches the effect only with a tick, and zero power makes the effect inactive.
    world().Tick();
    EXPECT_FALSE(blur->IsActive());
}

}  // namespace
