/*
 * Checks how volumes are combined into one resolved stack of post effects, and how their profiles
 * load from content. A test builds volumes with their own profiles, calls the manager's update
 * with a layer mask or a camera, and reads the result from the shared stack. That stack changes
 * only on an update, so each change to a volume needs another one before it is read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/volume/PostEffects.h"
#include "engine/render/volume/Volume.h"
#include "engine/render/volume/VolumeManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Engine;

namespace {

class VolumeTest : public TarnTest::FreshWorld {
protected:
    // Each volume gets a new profile of its own, so overriding a value on one can't leak into
    // another.
    Volume* MakeVolume(const char* name, float priority, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        auto* v = go->AddComponent<Volume>();
        v->priority = priority;
        v->profile = std::make_shared<VolumeProfile>();
        return v;
    }
    // Reads whatever the last update left in the shared stack; call it only after updating.
    static float ResolvedExposure() {
        return VolumeManager::stack().GetComponent<ColorAdjustments>()->postExposure.value();
    }
};

TEST_F(VolumeTest, HighestPriorityOverriddenValueWinsElseTheDefault) {
    Volume* low = MakeVolume("low", 0);
    Volume* high = MakeVolume("high", 5);
    low->profile->Add<ColorAdjustments>()->postExposure.Override(1);
    low->profile->Add<FilmGrain>()->intensity.Override(0.25f);
    high->profile->Add<ColorAdjustments>()->postExposure.Override(-2);
    high->profile->Add<FilmGrain>();  // listed, not overridden: the lower value stays

    // A mask of -1 has every bit set and so takes in volumes on all layers.
    VolumeManager::Update(-1);
    VolumeStack& stack = VolumeManager::stack();
    // Resolution works per parameter, not per volume: exposure comes from the higher volume, while
    // grain intensity falls through to the lower one.
    EXPECT_FLOAT_EQ(ResolvedExposure(), -2);
    EXPECT_FLOAT_EQ(stack.GetComponent<FilmGrain>()->intensity.value(), 0.25f);
    EXPECT_EQ(stack.GetComponent<DepthOfField>()->mode.value(), DepthOfFieldMode::Off);  // no volume has it
    EXPECT_FLOAT_EQ(stack.GetComponent<DepthOfField>()->focusDistance.value(), 10);

    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing; the volumes reach
        // them as arguments.
        void (*change)(Volume* low, Volume* high);
        float expected;
    };
    const Case cases[] = {
        {"the higher volume disabled", [](Volume*, Volume* h) { h->SetEnabled(false); }, 1},
        {"its effect inactive",
         [](Volume*, Volume* h) { h->profile->Get<ColorAdjustments>()->active = false; }, 1},
        {"its value not overridden",
         [](Volume*, Volume* h) { h->profile->Get<ColorAdjustments>()->postExposure.overrideState = false; },
         1},
        {"priorities swapped", [](Volume* l, Volume*) { l->priority = 9; }, 1},
        {"neither overrides",
         [](Volume* l, Volume* h) {
             l->profile->Get<ColorAdjustments>()->postExposure.overrideState = false;
             h->profile->Get<ColorAdjustments>()->postExposure.overrideState = false;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case may change is reset first, so each starts from the same state: the
        // higher volume wins with -2.
        high->SetEnabled(true);
        high->priority = 5;
        low->priority = 0;
        for (Volume* v : {low, high}) {
            v->profile->Get<ColorAdjustments>()->active = true;
            v->profile->Get<ColorAdjustments>()->postExposure.overrideState = true;
        }
        // Four of the changes silence or outrank the higher volume, so the lower one's 1 shows.
        // With neither overriding, the default 0 remains.
        c.change(low, high);
        VolumeManager::Update(-1);
        EXPECT_FLOAT_EQ(ResolvedExposure(), c.expected);
    }
}

TEST_F(VolumeTest, EachCameraSeesTheVolumesOfItsLayerMask) {
    Volume* everywhere = MakeVolume("default layer", 0, 0);
    // Its priority of 1 beats the other volume's 0 wherever the mask lets both in.
    Volume* photo = MakeVolume("layer 8", 1, 8);
    everywhere->profile->Add<ColorAdjustments>()->postExposure.Override(0.5f);
    photo->profile->Add<ColorAdjustments>()->postExposure.Override(3);
    auto* plain = GameObject::Create("plain")->AddComponent<Camera>();
    // Only bit 0 is set, which hides the volume on layer 8 from this camera. The second camera
    // keeps its initial mask, which includes that layer.
    plain->SetVolumeLayerMask(1 << 0);
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();

    VolumeManager::Update(*plain);
    EXPECT_FLOAT_EQ(ResolvedExposure(), 0.5f);
    VolumeManager::Update(*camera);
    EXPECT_FLOAT_EQ(ResolvedExposure(), 3);
    Object::Destroy(photo->gameObject());
    // Destruction is deferred, so a tick has to pass before the update stops finding the volume.
    world().Tick();
    VolumeManager::Update(*camera);
    EXPECT_FLOAT_EQ(ResolvedExposure(), 0.5f);
}

TEST_F(VolumeTest, ParametersKeepTheirLimits) {
    FilmGrain grain;
    // Both ways of setting a value clamp it, 3 down to 1 and -4 up to 0.1, but only Override marks
    // the parameter as overridden.
    grain.intensity.Override(3);
    EXPECT_FLOAT_EQ(grain.intensity.value(), 1);
    EXPECT_TRUE(grain.intensity.overrideState);
    DepthOfField dof;
    dof.focusDistance.SetValue(-4);
    EXPECT_FLOAT_EQ(dof.focusDistance.value(), 0.1f);
    EXPECT_FALSE(dof.focusDistance.overrideState);
}

TEST_F(VolumeTest, ProfilesAreReadFromContent) {
    TarnTest::TempFolder pack;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the pack is mounted.
    std::ofstream(pack.Path() / "catalog.json")
        << R"({"assets": [{"address": "Settings/Post/Camera.asset", "path": "Camera.json"}]})";
    std::ofstream(pack.Path() / "Camera.json") << R"({"$type": "VolumeProfile", "components": [
        {"$type": "DepthOfField", "mode": {"overrideState": true, "value": "Bokeh"},
         "aperture": {"overrideState": true, "value": 64}},
        {"$type": "ColorAdjustments", "active": false, "postExposure": {"overrideState": true, "value": -1.5}},
        {"$type": "FilmGrain", "intensity": {"value": 0.5}},
        {"$type": "FilmGrain"}]})";
    ASSERT_TRUE(ContentPack::Mount(pack.Path().string()));
    // Capturing starts before the load because the duplicate effect is reported while the profile
    // is read.
    LogCapture log;
    auto profile = Addressables::LoadAssetSync<VolumeProfile>("Settings/Post/Camera.asset");
    ASSERT_NE(profile, nullptr);
    // Four entries are listed, but the second FilmGrain is dropped with an error and the load
    // still succeeds.
    ASSERT_EQ(profile->components.size(), 3u);
    EXPECT_TRUE(log.Contains(LogType::Error, "a second effect of one type is ignored"));
    const DepthOfField* dof = profile->Get<DepthOfField>();
    ASSERT_NE(dof, nullptr);
    EXPECT_EQ(dof->mode.value(), DepthOfFieldMode::Bokeh);
    EXPECT_FLOAT_EQ(dof->aperture.value(), 32);  // clamped
    // A parameter absent from the JSON stays not overridden, and so does one that gives a value
    // without the flag, such as the grain intensity.
    EXPECT_FALSE(dof->focusDistance.overrideState);
    EXPECT_FALSE(profile->Get<ColorAdjustments>()->active);
    // An inactive effect still keeps the values read for it.
    EXPECT_FLOAT_EQ(profile->Get<ColorAdjustments>()->postExposure.value(), -1.5f);
    EXPECT_FALSE(profile->Get<FilmGrain>()->intensity.overrideState);
    // The mount is not tied to the test's locals, so it is undone by hand.
    ContentPack::Unmount();
}

}  // namespace
