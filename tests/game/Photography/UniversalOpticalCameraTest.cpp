/*
 * Checks that changes to the optical camera's settings reach the post effects and the render
 * camera. Tests change values through data(), tick the world once so the camera samples them, then
 * read the effects back from the volume profile. To tell a fresh write from an old value, MarkAll
 * first overwrites the outputs with a marker that survives only where nothing was written. Long
 * exposure and the effect controllers are also called directly, without going through a changed
 * setting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/volume/PostEffects.h"
#include "engine/render/volume/Volume.h"
#include "game/Photography/PhysicalCamera/OpticalCameraHelper.h"
#include "game/Photography/PhysicalCamera/SceneExposureOverrideEvent.h"
#include "game/Photography/PhysicalCamera/UniversalDoFController.h"
#include "game/Photography/PhysicalCamera/UniversalExposureController.h"
#include "game/Photography/PhysicalCamera/UniversalFilmGrainController.h"
#include "game/Photography/PhysicalCamera/UniversalLongExposureController.h"
#include "game/Photography/PhysicalCamera/UniversalOpticalCamera.h"
#include "game/PostProcessing/LongExposure.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"

using namespace Tarn::PhotographySystem;
using namespace Tarn::PhotographySystem::PhysicalCamera;
using Engine::ColorAdjustments;
using Engine::DepthOfField;
using Engine::FilmGrain;

namespace {

// Must differ from every value the camera could write in these tests, or a real write would look
// like none.
constexpr float kSentinel = 0.77f;

class UniversalOpticalCameraTest : public TarnTest::FreshWorld {
protected:
    UniversalOpticalCameraTest() {
        Engine::GameObject* go = Engine::GameObject::Create("Photography");
        // The object stays inactive while it is put together and is switched on last, so the
        // camera starts with its volume, base exposure and render camera already set. The profile
        // also has to hold all four effects by then, because the first samples are written on
        // activation.
        go->SetActive(false);
        renderCamera = go->AddComponent<Engine::Camera>();
        volume = go->AddComponent<Engine::Volume>();
        volume->profile = std::make_shared<Engine::VolumeProfile>();
        volume->profile->Add<DepthOfField>()->mode.Override(Engine::DepthOfFieldMode::Bokeh);
        volume->profile->Add<ColorAdjustments>();
        volume->profile->Add<FilmGrain>();
        volume->profile->Add<LongExposure>();
        camera = go->AddComponent<UniversalOpticalCamera>();
        camera->cameraEffectContext.ppVolume = volume;
        camera->cameraEffectContext.exposureParam.baseExposure = 14;
        camera->SetActiveCamera(renderCamera);
        go->SetActive(true);
    }
    DepthOfField& dof() { return *volume->profile->Get<DepthOfField>(); }
    ColorAdjustments& colour() { return *volume->profile->Get<ColorAdjustments>(); }
    FilmGrain& grain() { return *volume->profile->Get<FilmGrain>(); }
    LongExposure& longExposure() { return *volume->profile->Get<LongExposure>(); }
    OpticalCameraData& data() { return camera->cameraData(); }
    // Marks every written value, so a later frame shows which ones were written again.
    void MarkAll() {
        // Only the outputs are marked, not the camera's settings, so marking does not itself count
        // as a change. DoF focal length and aperture hold 7.7, ten times the marker, so they can't
        // be compared with kSentinel; focusDistance is the one to test for a depth of field write.
        dof().focusDistance.SetValue(kSentinel);
        dof().focalLength.SetValue(kSentinel * 10);
        dof().aperture.SetValue(kSentinel * 10);
        colour().postExposure.SetValue(kSentinel);
        grain().intensity.SetValue(kSentinel);
        renderCamera->SetFocalLength(kSentinel);
    }
    static float PostExposure(float base, float aperture, float shutter, float iso) {
        // Post exposure is what remains of the base after the settings' EV100. With base 14,
        // aperture 16, shutter 0.005 and ISO 200, EV100 is about 14.64, which leaves -0.64.
        return base - OpticalCameraHelper::ComputeEV100(aperture, shutter, iso);
    }
    Engine::Camera* renderCamera;
    Engine::Volume* volume;
    UniversalOpticalCamera* camera;
};

TEST_F(UniversalOpticalCameraTest, FirstSamplesWriteEveryEffect) {
    // No tick comes first: these values were written when the constructor activated the object.
    // The DoF focal length is 100 plus the lens's 18, while the render camera gets the plain 18.
    EXPECT_NEAR(colour().postExposure.value(), -0.64f, 0.005f);
    EXPECT_TRUE(colour().postExposure.overrideState);
    EXPECT_FLOAT_EQ(camera->GetExposureEV(), colour().postExposure.value());
    EXPECT_FLOAT_EQ(dof().focalLength.value(), 118);
    EXPECT_FLOAT_EQ(dof().aperture.value(), 16);
    EXPECT_NEAR(grain().intensity.value(), 0.0667f, 0.0005f);
    EXPECT_FLOAT_EQ(renderCamera->focalLength(), 18);
}

TEST_F(UniversalOpticalCameraTest, EachChangeUpdatesItsOwnEffectsInTheSameFrame) {
    struct Case {
        const char* what;
        void (*change)(OpticalCameraData&);
        bool exposure, depthOfField, grainWritten, renderCamera;
    };
    const Case cases[] = {
        {"shutter", [](OpticalCameraData& d) { d.SetShutterSpeed(0.01f); }, true, false, false, false},
        {"aperture", [](OpticalCameraData& d) { d.SetAperture(8); }, true, true, false, false},
        {"iso", [](OpticalCameraData& d) { d.SetIso(400); }, true, false, true, false},
        {"focus distance", [](OpticalCameraData& d) { d.SetFocusDistance(3); }, false, true, false, false},
        {"focal length", [](OpticalCameraData& d) { d.SetFocalLength(30); }, false, true, false, true},
    };
    // Settings carry over from case to case, so expected values are computed from the current
    // data: by the ISO case the aperture is 8 and the shutter 0.01, not the starting 16 and 0.005.
    // Each new value must differ from the current one, or no change would be seen and nothing
    // written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkAll();
        c.change(data());
        world().Tick();
        const OpticalCameraData& d = data();
        // Compares "was written" with the expected flag, so an effect updated without need fails
        // just as a missed update does.
        EXPECT_EQ(colour().postExposure.value() != kSentinel, c.exposure);
        if (c.exposure) {
            EXPECT_FLOAT_EQ(colour().postExposure.value(),
                            PostExposure(14, d.aperture(), d.shutterSpeed(), static_cast<float>(d.iso())));
        }
        EXPECT_EQ(dof().focusDistance.value() != kSentinel, c.depthOfField);
        if (c.depthOfField) {
            EXPECT_FLOAT_EQ(dof().focalLength.value(), 100 + d.focalLength());
            EXPECT_FLOAT_EQ(dof().aperture.value(), d.aperture());
        }
        EXPECT_EQ(grain().intensity.value() != kSentinel, c.grainWritten);
        EXPECT_EQ(renderCamera->focalLength() != kSentinel, c.renderCamera);
        if (c.renderCamera) {
            EXPECT_FLOAT_EQ(renderCamera->focalLength(), d.focalLength());
        }
    }
}

TEST_F(UniversalOpticalCameraTest, ValuesAreSampledOncePerFrame) {
    MarkAll();
    data().SetAperture(8);
    data().SetAperture(11);
    world().Tick();
    // Both changes fall in one frame, so only the last is seen: 11 is written and 8 never reaches
    // the effects.
    EXPECT_FLOAT_EQ(dof().aperture.value(), 11);
    EXPECT_FLOAT_EQ(colour().postExposure.value(), PostExposure(14, 11, 0.005f, 200));

    MarkAll();
    data().SetAperture(4);
    data().SetAperture(11);  // back where the last sample was: no change seen
    world().Tick();
    EXPECT_FLOAT_EQ(colour().postExposure.value(), kSentinel);
    EXPECT_FLOAT_EQ(dof().focusDistance.value(), kSentinel);
}

TEST_F(UniversalOpticalCameraTest, GrainFollowsIsoAcrossTheSensorsRange) {
    const std::pair<int, float> cases[] = {{100, 0}, {200, 0.0667f}, {850, 0.5f}, {1600, 1}};
    // Intensity is the ISO's place between 100 and 1600: (200 - 100) / 1500 = 0.0667 and (850 -
    // 100) / 1500 = 0.5. The order matters too, as each ISO differs from the one before it and so
    // triggers a write.
    for (auto [iso, intensity] : cases) {
        data().SetIso(iso);
        world().Tick();
        EXPECT_NEAR(grain().intensity.value(), intensity, 0.0005f) << iso;
    }
}

TEST_F(UniversalOpticalCameraTest, SceneExposureOverrideReachesThePictureAtTheNextDialChange) {
    const float before = colour().postExposure.value();
    auto param = std::make_shared<ExposureParam>();
    param->baseExposure = 12;
    param->exposureMultipier = 1;
    Tarn::Utilities::DomainEvents::Raise(SceneExposureOverrideEvent{param});
    world().Tick();
    // The event changes the base but not a camera setting, so the tick writes nothing. The ISO
    // change then brings in the new base: 12 less an EV100 of about 13.64 gives -1.64.
    EXPECT_FLOAT_EQ(colour().postExposure.value(), before);
    data().SetIso(400);
    world().Tick();
    EXPECT_FLOAT_EQ(colour().postExposure.value(), PostExposure(12, 16, 0.005f, 400));
    EXPECT_FLOAT_EQ(camera->GetExposureEV(), colour().postExposure.value());
}

TEST_F(UniversalOpticalCameraTest, LongExposureStaysOnUntilItsContextIsDisposed) {
    // The second round shows that a new long exposure can start after the previous context was
    // disposed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto task = camera->ShutterLongExposure(0.5f);
        EXPECT_TRUE(longExposure().active);
        EXPECT_FLOAT_EQ(longExposure().exposureStrength.value(), 0.99f);
        world().RunFor(0.25f);
        EXPECT_FALSE(task.IsCompleted());
        // Brings the total to 0.75 s, past the 0.5 s exposure. The effect stays active after the
        // task completes, so whoever receives the context has to dispose of it to turn the effect
        // off; the strength keeps its 0.99.
        world().RunFor(0.5f);
        ASSERT_TRUE(task.IsCompleted());
        LongExposureContext context = task.GetResult();
        EXPECT_TRUE(longExposure().active);
        context.Dispose();
        EXPECT_FALSE(longExposure().active);
        EXPECT_FLOAT_EQ(longExposure().exposureStrength.value(), 0.99f);
    }
}

TEST_F(UniversalOpticalCameraTest, ControllersThrowWhenTheirEffectIsMissing) {
    struct Case {
        const char* message;
        void (*call)(const Engine::Ref<Engine::Volume>&);
    };
    const Case cases[] = {
        {"DepthOfField is not found in the volume profile",
         [](const Engine::Ref<Engine::Volume>& v) {
             DoFParam p;
             UniversalDoFController(v, p).SetParam(3, 18, 16);
         }},
        {"ColorAdjustments is not found in the volume profile",
         [](const Engine::Ref<Engine::Volume>& v) {
             ExposureParam p;
             UniversalExposureController(v, p).SetParam(14);
         }},
        {"FilmGrain is not found in the volume profile",
         [](const Engine::Ref<Engine::Volume>& v) { UniversalFilmGrainController(v).SetParam(0.5f); }},
        {"LongExposure is not found in the volume profile",
         [](const Engine::Ref<Engine::Volume>& v) { UniversalLongExposureController(v).StopLongExposure(); }},
        {"LongExposure is not found in the volume profile",
         [](const Engine::Ref<Engine::Volume>& v) {
             (void)UniversalLongExposureController(v).DoLongExposure(1);
         }},
    };
    // Swapped in after the camera has started, so its first samples went to the full profile and
    // only later writes meet the empty one.
    volume->profile = std::make_shared<Engine::VolumeProfile>();
    for (const Case& c : cases) {
        try {
            // The long exposure lambda drops its task, so the exception has to come out of the
            // call itself to be caught here.
            c.call(volume);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The camera logs the error and keeps watching.
    Engine::LogCapture log;
    // An ISO change writes both exposure and grain. Two errors from one tick show that the first
    // failure does not stop the second controller from being called, and that neither exception
    // escapes from Tick.
    data().SetIso(800);
    world().Tick();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ColorAdjustments is not found in the volume profile"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "FilmGrain is not found in the volume profile"));
}

}  // namespace
