/*
 * Checks the camera's numbers: the limits kept by the record's setters, what CopyTo carries over
 * and the exposure formulas against known values. These parts need no world. The last tests put a
 * plain camera component on a game object and raise scene exposure overrides, which reach the
 * camera as domain events and end up in the exposure record it holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"
#include "game/Photography/PhysicalCamera/OpticalCameraData.h"
#include "game/Photography/PhysicalCamera/OpticalCameraHelper.h"
#include "game/Photography/PhysicalCamera/SceneExposureOverrideEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/game/Photography/PlainOpticalCamera.h"

using namespace Tarn::PhotographySystem;
using namespace Tarn::PhotographySystem::PhysicalCamera;

namespace {

TEST(OpticalCameraDataTest, SettersKeepValuesInsideTheBodysLimits) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas in the table capture nothing.
        void (*set)(OpticalCameraData&);
        // Returns float so that the integer ISO and the float settings fit the same expected
        // column.
        float (*get)(const OpticalCameraData&);
        float expected;
    };
    // Values out of range are moved to the nearest limit, not refused: 99 becomes 100, 1601
    // becomes 1600, and a shutter time of -1 becomes 0. The 800 lies inside the range and comes
    // back unchanged.
    const Case cases[] = {
        {"iso 99", [](OpticalCameraData& d) { d.SetIso(99); },
         [](const OpticalCameraData& d) { return float(d.iso()); }, 100},
        {"iso 1601", [](OpticalCameraData& d) { d.SetIso(1601); },
         [](const OpticalCameraData& d) { return float(d.iso()); }, 1600},
        {"iso 800", [](OpticalCameraData& d) { d.SetIso(800); },
         [](const OpticalCameraData& d) { return float(d.iso()); }, 800},
        {"aperture 0.5", [](OpticalCameraData& d) { d.SetAperture(0.5f); },
         [](const OpticalCameraData& d) { return d.aperture(); }, 0.7f},
        {"aperture 40", [](OpticalCameraData& d) { d.SetAperture(40); },
         [](const OpticalCameraData& d) { return d.aperture(); }, 32},
        {"shutter -1", [](OpticalCameraData& d) { d.SetShutterSpeed(-1); },
         [](const OpticalCameraData& d) { return d.shutterSpeed(); }, 0},
    };
    for (const Case& c : cases) {
        // A new record for each case, so one setter's result cannot affect the next.
        OpticalCameraData data;
        c.set(data);
        EXPECT_FLOAT_EQ(c.get(data), c.expected) << c.what;
    }
}

TEST(OpticalCameraDataTest, FreshRecordHasTheDefaults) {
    OpticalCameraData data;
    EXPECT_EQ(data.iso(), 200);
    EXPECT_FLOAT_EQ(data.shutterSpeed(), 0.005f);
    EXPECT_FLOAT_EQ(data.aperture(), 16);
    EXPECT_FLOAT_EQ(data.focusDistance(), 0);
    EXPECT_FLOAT_EQ(data.focalLength(), 18);
}

TEST(OpticalCameraDataTest, CopyToTakesTheExposureValuesOnlyAndLeavesTheLensAlone) {
    OpticalCameraData source;
    source.SetIso(800);
    source.SetShutterSpeed(0.01f);
    source.SetAperture(4);
    source.SetFocusDistance(7);
    source.SetFocalLength(35);
    OpticalCameraData target;
    // The lens values differ from the source's 7 and 35, so a value that was copied cannot pass
    // for one left alone.
    target.SetFocusDistance(2);
    target.SetFocalLength(50);

    source.CopyTo(target);

    EXPECT_EQ(target.iso(), 800);
    EXPECT_FLOAT_EQ(target.shutterSpeed(), 0.01f);
    EXPECT_FLOAT_EQ(target.aperture(), 4);
    EXPECT_FLOAT_EQ(target.focusDistance(), 2);
    EXPECT_FLOAT_EQ(target.focalLength(), 50);
}

TEST(OpticalCameraHelperTest, EV100OfKnownExposures) {
    struct Case {
        // ISO comes first here but last in the calls below, which take aperture, shutter time and
        // ISO.
        float iso, aperture, shutter, ev100;
    };
    // EV100 is log2(aperture² / shutter × 100 / ISO). For the first row, 256 / 0.005 is 51200,
    // halved by ISO 200 to 25600, and log2 of that is about 14.644.
    const Case cases[] = {
        {200, 16, 0.005f, 14.644f},
        {100, 2.8f, 1.0f / 60, 8.8777f},
        {400, 8, 1.0f / 125, 10.9658f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(OpticalCameraHelper::ComputeEV100(c.aperture, c.shutter, c.iso), c.ev100, 1e-3)
            << "ISO " << c.iso << " f/" << c.aperture;
        // ComputeExposure gives the same EV number, compared exactly and not within a tolerance.
        EXPECT_EQ(OpticalCameraHelper::ComputeExposure(c.aperture, c.shutter, c.iso),
                  OpticalCameraHelper::ComputeEV100(c.aperture, c.shutter, c.iso));
    }
    // The logarithm of the single-precision ratio, not of an exact one.
    const float ratio = ((16.0f * 16.0f) / 0.005f) * 100.0f / 200.0f;
    // An exact match, so the order of the float steps counts: square, divide by the time, multiply
    // by 100, divide by the ISO, and only then widen to double for the logarithm.
    EXPECT_EQ(OpticalCameraHelper::ComputeEV100(16, 0.005f, 200),
              static_cast<float>(std::log2(static_cast<double>(ratio))));
}

TEST(OpticalCameraHelperTest, ZeroShutterTimeIsInfinitelyBright) {
    // Dividing 256 by zero gives infinity in floating point, and its logarithm is infinity too, so
    // a shutter time of 0, which the record allows, yields no error and no NaN.
    EXPECT_EQ(OpticalCameraHelper::ComputeEV100(16, 0, 200), std::numeric_limits<float>::infinity());
}

TEST(OpticalCameraHelperTest, StandardEVAndExposureConversion) {
    // Takes no ISO: 64 × 125 is 8000, and the result is its log2.
    EXPECT_NEAR(OpticalCameraHelper::ComputeEVStandard(8, 1.0f / 125), std::log2(8000.0), 1e-4);
    // The result is 1 / (2^EV × second argument): 2^3 × 2 gives 1/16. Left out, the second
    // argument is 1.2, so an EV of 0 gives 1 / 1.2.
    EXPECT_FLOAT_EQ(OpticalCameraHelper::ConvertEV100ToExposure(3, 2), 1.0f / 16);
    EXPECT_FLOAT_EQ(OpticalCameraHelper::ConvertEV100ToExposure(0), 1.0f / 1.2f);
}

using TarnTest::PlainOpticalCamera;

class OpticalCameraBaseTest : public TarnTest::FreshWorld {
protected:
    static void RaiseOverride(float base, float multiplier) {
        // A new record for each event, separate from the one inside the camera.
        auto param = std::make_shared<ExposureParam>();
        param->baseExposure = base;
        param->exposureMultipier = multiplier;
        Tarn::Utilities::DomainEvents::Raise(SceneExposureOverrideEvent{param});
    }
};

TEST_F(OpticalCameraBaseTest, SceneOverrideCopiesItsNumbersIntoTheCamerasOwnRecord) {
    auto* camera = Engine::GameObject::Create("Photography")->AddComponent<PlainOpticalCamera>();
    // Points into the camera, so the reads after the event see the camera's own record and not the
    // one the event carried.
    const ExposureParam* record = &camera->cameraEffectContext.exposureParam;

    RaiseOverride(12, 0.5f);

    EXPECT_EQ(&camera->cameraEffectContext.exposureParam, record);
    EXPECT_FLOAT_EQ(record->baseExposure, 12);
    EXPECT_FLOAT_EQ(record->exposureMultipier, 0.5f);
    // An event without a record changes nothing.
    Tarn::Utilities::DomainEvents::Raise(SceneExposureOverrideEvent{});
    EXPECT_FLOAT_EQ(record->baseExposure, 12);
}

TEST_F(OpticalCameraBaseTest, ListensFromItsCreationOnly) {
    Engine::GameObject* go = Engine::GameObject::Create("Photography");
    // Adding a component to an inactive object puts off its creation hook, so the camera is not
    // listening yet and the first override passes it by.
    go->SetActive(false);
    auto* camera = go->AddComponent<PlainOpticalCamera>();

    RaiseOverride(9, 1);
    EXPECT_FLOAT_EQ(camera->cameraEffectContext.exposureParam.baseExposure, 0);

    go->SetActive(true);
    // The event has to be raised again, because an override missed before activation is not
    // delivered later.
    RaiseOverride(9, 1);
    EXPECT_FLOAT_EQ(camera->cameraEffectContext.exposureParam.baseExposure, 9);
}

}  // namespace
