// The demo pack's post-processing: the photography profile and renderer, and a camera set up
// with them as the photography view's camera is.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/AdditionalCameraData.h"
#include "engine/render/Camera.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/volume/PostEffects.h"
#include "engine/render/volume/Volume.h"
#include "game/Photography/PhysicalCamera/UniversalOpticalCamera.h"
#include "game/PostProcessing/LongExposure.h"
#include "game/PostProcessing/LongExposureRenderFeature.h"
#include "game/PostProcessing/ZoomBlur.h"
#include "game/PostProcessing/ZoomBlurRenderFeature.h"
#include "tests/FreshWorld.h"

using namespace Tarn::PhotographySystem::PhysicalCamera;

namespace {

// Mounts the pack for each test. This destructor runs before FreshWorld's, so the pack is
// unmounted while the base part of the fixture still exists.
class DemoPostProcessingTest : public TarnTest::FreshWorld {
protected:
    DemoPostProcessingTest() {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and do not
        // compile in a constructor.
        EXPECT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    }
    ~DemoPostProcessingTest() override { Engine::ContentPack::Unmount(); }
};

TEST_F(DemoPostProcessingTest, ThePhotographyCameraDrawsItsFiveEffects) {
    Engine::LogCapture log;
    auto profile = Engine::Addressables::LoadAssetSync<Engine::VolumeProfile>(
        "Settings/PostProcessing/PhotographyProfile.asset");
    auto renderer = Engine::Addressables::LoadAssetSync<Engine::ScriptableRendererData>(
        "Settings/PostProcessing/PhotographyRenderer.asset");
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(profile->components.size(), 5u);
    EXPECT_TRUE(profile->Has<Engine::DepthOfField>() && profile->Has<Engine::ColorAdjustments>() &&
                profile->Has<Engine::FilmGrain>() && profile->Has<LongExposure>() &&
                profile->Has<ZoomBlur>());
    EXPECT_EQ(profile->Get<Engine::DepthOfField>()->mode.value(), Engine::DepthOfFieldMode::Bokeh);
    // The order of the features is checked as well as their types: long exposure comes first, zoom
    // blur second.
    ASSERT_EQ(renderer->rendererFeatures.size(), 2u);
    EXPECT_NE(dynamic_cast<LongExposureRenderFeature*>(renderer->rendererFeatures[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ZoomBlurRenderFeature*>(renderer->rendererFeatures[1].get()), nullptr);

    Engine::GameObject* go = Engine::GameObject::Create("Photography");
    // Kept inactive while the parts are added and linked, so that activation finds the profile,
    // the renderer data and the optical camera's context already filled in.
    go->SetActive(false);
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(64, 36));
    auto* pipeline = go->AddComponent<Engine::AdditionalCameraData>();
    pipeline->renderPostProcessing = true;
    pipeline->rendererData = renderer;
    auto* volume = go->AddComponent<Engine::Volume>();
    volume->profile = profile;
    auto* optical = go->AddComponent<UniversalOpticalCamera>();
    optical->cameraEffectContext.ppVolume = volume;
    // The exposure expected below is this base less the camera's EV100: log2(16 x 16 x 200 x 100 /
    // 200) = log2(25600) = 14.64, and 14.6 - 14.64 = -0.04.
    optical->cameraEffectContext.exposureParam.baseExposure = 14.6f;
    optical->SetActiveCamera(camera);
    go->SetActive(true);

    EXPECT_TRUE(camera->renderPostProcessing());
    // ISO 200, f/16, 1/200 s: EV100 14.64, so the picture is exposed about right.
    EXPECT_NEAR(optical->GetExposureEV(), -0.04f, 0.005f);
    world().Tick();
    camera->Render();
    // The renderer carries both features, yet neither may run a buffer while its effect is idle.
    // This is the baseline for the check after the exposure.
    EXPECT_TRUE(renderer->renderer().lastExecutedBuffers().empty());  // no long exposure, no zoom
    optical->cameraData().SetShutterSpeed(0.008f);
    auto exposure = optical->ShutterLongExposure(0.1f);
    // Runs 0.2 s, past the 0.1 s handed to the exposure, so its task can be complete when it is
    // asserted below.
    world().RunFor(0.2f);
    camera->Render();
    world().Tick();
    // The buffers are read after this second render, with a frame run between the two. An exact
    // match also shows that zoom blur stayed out.
    camera->Render();
    EXPECT_EQ(renderer->renderer().lastExecutedBuffers(), std::vector<std::string>{"Long Exposure Effect"});
    ASSERT_TRUE(exposure.IsCompleted());
    // The finished exposure hands its result to the caller, who has to dispose of it.
    exposure.GetResult().Dispose();
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error)) << (log.Messages().empty() ? "" : log.Messages().back());
}

}  // namespace
