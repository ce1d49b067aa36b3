/*
 * Renders a small solid-colour camera target and reads single pixels back to pin down what
 * post-processing does to them. The fixture pairs the camera with a volume whose profile starts
 * empty; a test adds effects to that profile, renders, and compares with the plain grey of 64.
 * Changes to the profile or the camera show only after the next render. A feature with one
 * painting pass stands in for injected rendering, and its traces (sizes seen, buffer name, painted
 * pixel) show when and where it ran.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessChain.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "engine/render/volume/PostEffects.h"
#include "engine/render/volume/Volume.h"
#include "engine/render/volume/VolumeManager.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

// Paints the camera target's first pixel and keeps what it was given.
class PaintPass : public ScriptableRenderPass {
public:
    std::shared_ptr<RenderTexture> target;
    int temporaryId = Shader::PropertyToID("_PaintTemp");
    int seenWidth = 0, seenHeight = 0;
    // Takes the temporary under the same id that Execute blits into, so this has to run first. The
    // size is kept because the test checks that it is the camera's viewport and not the whole
    // target.
    void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& desc) override {
        seenWidth = desc.width;
        seenHeight = desc.height;
        cmd.GetTemporaryRT(temporaryId, desc);
    }
    void Execute(ScriptableRenderContext& context, RenderingData&) override {
        // This name is what the renderer later lists in lastExecutedBuffers.
        auto cmd = CommandBufferPool::Get("Paint");
        cmd->Blit(target, temporaryId);
        context.ExecuteCommandBuffer(*cmd);
        // Written straight into the pixels, not recorded as a command. The coordinates are those
        // of the camera's own picture, so with a viewport on the right half this pixel ends up at
        // x = 4 of the full target.
        target->pixelBuffer().Set32(0, 0, Color32{128, 128, 128, 255});
    }
};

class PaintFeature : public ScriptableRendererFeature {
public:
    // The renderer is handed a plain pointer to this member, so the feature has to stay alive
    // while a camera renders with it.
    PaintPass pass;
    int created = 0;
    void Create() override { ++created; }
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override {
        // Fetched anew on each call, so the pass paints the target the renderer is using at that
        // moment.
        pass.target = renderer.cameraColorTarget();
        renderer.EnqueuePass(&pass);
    }
};

class PostChainTest : public TarnTest::FreshWorld {
protected:
    // An empty profile changes nothing, so a pixel that differs from 64 owes it to an effect the
    // test added.
    PostChainTest() {
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color32{64, 64, 64, 255});
        camera->SetTargetTexture(std::make_shared<RenderTexture>(8, 4));
        volume = GameObject::Create("volume")->AddComponent<Volume>();
        volume->profile = std::make_shared<VolumeProfile>();
    }
    Color32 Pixel(int x, int y) const { return camera->targetTexture()->pixelBuffer().Get32(x, y); }
    Camera* camera;
    Volume* volume;
};

TEST_F(PostChainTest, PostExposureMultipliesTheLinearColourAndOnlyWithPostProcessingOn) {
    // Exposure counts in stops: 1 multiplies the linear colour by 2, and -1 halves it.
    volume->profile->Add<ColorAdjustments>()->postExposure.Override(1);
    camera->Render();
    EXPECT_EQ(Pixel(3, 2).r, 64);  // post-processing off: untouched
    camera->SetRenderPostProcessing(true);
    camera->Render();
    // sRGB 64 is 0.0513 linear; twice that is sRGB 90.
    EXPECT_EQ(Pixel(3, 2).r, 90);
    EXPECT_EQ(Pixel(3, 2).a, 255);
    // Half of 0.0513 is 0.0257 linear, which is sRGB 44. The result starts from the freshly
    // cleared 64, not from the 90 of the render before.
    volume->profile->Get<ColorAdjustments>()->postExposure.Override(-1);
    camera->Render();
    EXPECT_EQ(Pixel(3, 2).r, 44);
}

TEST_F(PostChainTest, FilmGrainIsSeededByTheFrameAndScaledByIntensity) {
    camera->SetRenderPostProcessing(true);
    FilmGrain* grain = volume->profile->Add<FilmGrain>();
    // The gap between the darkest and the brightest green in the picture; 0 means a flat colour.
    auto spread = [&] {
        int lo = 255, hi = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                lo = std::min<int>(lo, Pixel(x, y).g), hi = std::max<int>(hi, Pixel(x, y).g);
        return hi - lo;
    };
    camera->Render();
    // Adding the effect is not enough: until its intensity is overridden the picture stays flat.
    EXPECT_EQ(spread(), 0);
    grain->intensity.Override(1);
    camera->Render();
    // A copy, because the next render draws into the same target.
    PixelBuffer first = camera->targetTexture()->pixelBuffer();
    EXPECT_GT(spread(), 10);
    // Grain may move a pixel by at most its own value either way, so 64 stays within 0 to 128.
    EXPECT_LE(spread(), 2 * 64);
    camera->Render();
    EXPECT_EQ(camera->targetTexture()->pixelBuffer().bytes(), first.bytes());  // same frame, same grain
    world().Tick();
    camera->Render();
    EXPECT_NE(camera->targetTexture()->pixelBuffer().bytes(), first.bytes());
    grain->intensity.Override(0.1f);
    camera->Render();
    // A tenth of 64 is 6.4, at most 7 after rounding, in either direction.
    EXPECT_LE(spread(), 2 * 7);
}

TEST_F(PostChainTest, DepthOfFieldBlursByTheLensAtTheFocusDistance) {
    // 118 mm at f/16 focused 3 m away: a 0.30 mm circle, 9 px of a 720 px tall 24 mm sensor.
    EXPECT_NEAR(PostProcessChain::DepthOfFieldRadius(3, 118, 16, 24, 720), 4.5f, 0.05f);
    // Opening the lens from f/16 to f/2.8 widens the circle. The formula gives a radius of about
    // 15 px at f/16 and about 85 at f/2.8, which the cap holds to 24.
    EXPECT_GT(PostProcessChain::DepthOfFieldRadius(1, 118, 2.8f, 24, 720),
              PostProcessChain::DepthOfFieldRadius(1, 118, 16, 24, 720));
    // A focus distance of zero means no blur.
    EXPECT_EQ(PostProcessChain::DepthOfFieldRadius(0, 118, 16, 24, 720), 0);
    // The focus lies 50 mm away, nearer than the 300 mm focal length, so d - f is negative; the
    // radius is still the cap and not a negative number.
    EXPECT_FLOAT_EQ(PostProcessChain::DepthOfFieldRadius(0.05f, 300, 1, 24, 720), 24);  // capped

    camera->SetRenderPostProcessing(true);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    DepthOfField* dof = volume->profile->Add<DepthOfField>(true);
    dof->mode.Override(DepthOfFieldMode::Bokeh);
    dof->focusDistance.Override(0.5f);
    dof->focalLength.Override(118);
    dof->aperture.Override(2);
    // The first render brings the volume stack up to date with the profile. The picture is then
    // replaced by a hard edge at x = 32 and only the post chain is run over it, so pixel 30 can
    // turn brighter than black only through blur.
    auto edge = [&] {
        camera->Render();
        camera->targetTexture()->pixelBuffer().Fill(Color::black());
        for (int y = 0; y < 64; ++y)
            for (int x = 32; x < 64; ++x)
                camera->targetTexture()->pixelBuffer().Set32(x, y, Color32{255, 255, 255, 255});
        PostProcessChain::Render(*camera, VolumeManager::stack(), *camera->targetTexture(), 0);
        return Pixel(30, 10).r;
    };
    EXPECT_GT(edge(), 0);  // white bleeds across the edge
    dof->mode.Override(DepthOfFieldMode::Off);
    EXPECT_EQ(edge(), 0);
}

TEST_F(PostChainTest, InjectedPassesRunBeforePostProcessingOnTheCamerasPicture) {
    auto data = std::make_shared<ScriptableRendererData>();
    auto feature = std::make_shared<PaintFeature>();
    data->rendererFeatures.push_back(feature);
    camera->SetRendererData(data);
    camera->SetRect(Rect(0.5f, 0, 0.5f, 1));  // the right half: a 4 x 4 picture
    volume->profile->Add<ColorAdjustments>()->postExposure.Override(1);
    camera->SetRenderPostProcessing(true);

    // Two renders, so that the count below tells creation once per renderer from creation once per
    // frame.
    camera->Render();
    camera->Render();
    EXPECT_EQ(feature->created, 1);
    EXPECT_EQ(feature->pass.seenWidth, 4);
    EXPECT_EQ(feature->pass.seenHeight, 4);
    // Had the pass run after the exposure, this pixel would still read 128.
    EXPECT_EQ(Pixel(4, 0).r, 176);  // painted 128, then exposed: 0.2159 linear doubled
    EXPECT_EQ(Pixel(5, 0).r, 90);
    EXPECT_EQ(Pixel(0, 0).r, 0);  // outside the viewport
    EXPECT_EQ(data->renderer().lastExecutedBuffers(), std::vector<std::string>{"Paint"});
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);  // freed when the camera finished
}

TEST_F(PostChainTest, ShadersAreFoundByName) {
    EXPECT_NE(Shader::Find("PostEffect/ClearTexture"), nullptr);
    EXPECT_NE(Shader::Find("PostEffect/ZoomBlur"), nullptr);
    EXPECT_EQ(Shader::Find("PostEffect/Nothing"), nullptr);
    Shader::Unregister("PostEffect/ZoomBlur");
    EXPECT_EQ(Shader::Find("PostEffect/ZoomBlur"), nullptr);
    // A world reset brings the unregistered shader back, so the removal does not carry over.
    world().Reset();
    EXPECT_NE(Shader::Find("PostEffect/ZoomBlur"), nullptr);
    // Asking twice for a name gives the same id, and the id leads back to the name.
    EXPECT_EQ(Shader::PropertyToID("_PrevTex"), Shader::PropertyToID("_PrevTex"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_PrevTex")), "_PrevTex");
}

}  // namespace
