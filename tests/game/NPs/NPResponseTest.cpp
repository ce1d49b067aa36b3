// Click responses: one play at a time, shakes joined to the longest, material effects through
// property blocks on every slot, the shine keyword, and a failing response that stays playable.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/NPs/NPEffect.h"
#include "game/NPs/NPShakeTarget.h"
#include "game/NPs/NPShineEffect.h"
#include "tests/FailFast.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Tarn;

namespace {

// Run passes this to RunFor as the step, so Run(0.3f) is about 15 frames of 0.02 s.
constexpr float kFrame = 0.02f;

class NPResponseTest : public TarnTest::FreshWorld {
protected:
    // The fixed seed makes whatever draws from Random repeat from run to run, so a random offset
    // cannot pass once and fail later.
    NPResponseTest() { Engine::Random::InitState(7); }
    void Run(float seconds) { world().RunFor(seconds, kFrame); }
    static ShakeParameterReference Shake(float duration, Engine::Vector3 strength) {
        ShakeParameterReference r;
        r.ConstantValue.duration = duration;
        r.ConstantValue.strength = strength;
        return r;
    }
};

TEST_F(NPResponseTest, ShakesLastAsLongAsTheLongestAndASecondTapNeitherRestartsNorStacks) {
    auto* go = Engine::GameObject::Create("Point");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* shake = go->AddComponent<NPShakeTarget>();
    shake->m_positionShake = Shake(0.4f, {0.5f, 0.5f, 0});
    shake->m_rotationShake = Shake(1.0f, {0, 20, 0});
    shake->m_scaleShake = Shake(0.2f, {0, 0, 0});  // no strength: the scale stays
    shake->Play().Forget();
    // At 0.3 s the position shake (0.4 s) and the rotation shake (1.0 s) are both under way, while
    // the scale's 0.2 s are over.
    Run(0.3f);
    EXPECT_NE(Engine::Vector3(1, 2, 3), go->transform()->localPosition());
    shake->Play().Forget();  // during the shake: ignored
    // The count takes in accepted plays alone. A restart here would move the rotation's end from
    // 1.0 s to 1.3 s, and the check at 1.1 s would find it still playing.
    EXPECT_EQ(1, shake->PlayCount());
    Run(0.4f);
    // 0.7 s in. Equality is exact, so the shake has to put the start position back and not merely
    // stop near it.
    EXPECT_EQ(Engine::Vector3(1, 2, 3), go->transform()->localPosition()) << "the position shake has ended";
    EXPECT_TRUE(shake->IsPlaying()) << "the rotation shake still runs";
    EXPECT_EQ(Engine::Vector3(1, 1, 1), go->transform()->localScale());
    Run(0.4f);
    EXPECT_FALSE(shake->IsPlaying());
    EXPECT_LT(Engine::Quaternion::Angle(Engine::Quaternion::identity(), go->transform()->localRotation()),
              1e-3f);
}

// A thousand seconds at a million offsets a second, inline in a point's template or in a shared
// variable: each read is one error naming the file and field, and the shake plays a bounded one.
TEST_F(NPResponseTest, AShakeOfCountlessWaypointsIsLoweredWithTheFileAndFieldNamed) {
    TarnTest::FailFast guard;
    TarnTest::TempFolder pack;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before Mount and the load read them.
    std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [
        {"address": "Point", "path": "point.json"}, {"address": "Huge", "path": "huge.json"}]})";
    std::ofstream(pack.Path() / "huge.json")
        << R"({"$type": "ShakeParameterVariable", "Value": {"duration": 1000, "vibito": 1000000}})";
    // Three bad fields: an inline vibito, a reference to the shared variable by its catalog
    // address, and a negative duration whose vibito of 5 is accepted.
    std::ofstream(pack.Path() / "point.json")
        << R"({"name": "Point", "components": [{"$type": "NPShakeTarget",
        "m_positionShake": {"duration": 1000, "strength": [1, 1, 0], "vibito": 1000000},
        "m_rotationShake": {"$ref": "Huge"},
        "m_scaleShake": {"duration": -2, "vibito": 5}}]})";
    ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    Engine::LogCapture log;
    Engine::GameObject* point = Engine::Addressables::InstantiateSync("Point");
    ASSERT_NE(nullptr, point);
    // 1000 s at 1000000 a second would be 1000000000 waypoints. At the replacement of 10 a second
    // it is 1000 x 10 = 10000, which just meets the limit.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "[Content] point.json: a shake's vibito 1000000 over 1000 s makes more than 10000 "
                     "waypoints; vibito 10 is used."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Content] huge.json: a shake's vibito 1000000"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "[Content] point.json: a shake's duration -2 is not a time of 0 s or more; 0 is used."));
    EXPECT_EQ(3u, log.Count(Engine::LogType::Error));
    auto* shake = point->GetComponent<NPShakeTarget>();
    EXPECT_EQ(10, shake->m_positionShake.Value().vibito);
    EXPECT_EQ(0, shake->m_scaleShake.Value().duration);
    EXPECT_EQ(10, shake->m_rotationShake.Value().vibito);

    // Made in code, past the reader: the tween still keeps to its bounded waypoints.
    ShakeParameter huge;
    huge.duration = 1000;
    huge.vibito = 1000000;
    huge.strength = {1, 1, 1};
    Engine::Tween tween = shake->GetShake(huge, huge, huge);
    Run(0.1f);
    EXPECT_TRUE(tween.IsPlaying());
    // Unmounted while the folder object still exists, since pack is destroyed at the closing
    // brace.
    Engine::ContentPack::Unmount();
}

TEST_F(NPResponseTest, EffectsAnimateEverySlotsBlockAndLeaveTheSharedMaterials) {
    auto* go = Engine::GameObject::Create("Point");
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    auto shared = std::make_shared<Engine::Material>("Shine");
    renderer->SetSharedMaterials({shared, std::make_shared<Engine::Material>(), shared});
    auto* effect = go->AddComponent<NPShineEffect>();
    effect->targetRenderer = Engine::Ref<Engine::Renderer>(renderer);
    effect->effect.ConstantValue.Type = EffectPropertyType::Vector3;
    effect->effect.ConstantValue.startVector = {0, 0, 0};
    effect->effect.ConstantValue.endVector = {1, 2, 3};
    effect->effect.ConstantValue.duration = 1;
    effect->Play().Forget();
    EXPECT_TRUE(shared->IsKeywordEnabled("_SUPPORTSHINE")) << "on from the start of the tween";
    Run(0.5f);
    for (int slot = 0; slot < 3; ++slot) {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, slot);
        const Engine::Vector4 v = block.GetVector("_Movement");
        // Halfway through 1 s the vector is near (0.5, 1, 1.5). A 0.02 s frame moves x by 0.02 and
        // z by 0.06, so the tolerances allow for about two frames.
        EXPECT_NEAR(0.5f, v.x, 0.05f) << slot;
        EXPECT_NEAR(1.5f, v.z, 0.15f) << slot;
        EXPECT_EQ(0, v.w) << slot;
    }
    // The animated value lives in the blocks, whereas the keyword is switched on the shared
    // material itself.
    EXPECT_FALSE(shared->HasProperty("_Movement")) << "the shared material never changes";
    EXPECT_TRUE(shared->IsKeywordEnabled("_SUPPORTSHINE"));
    Run(0.6f);
    EXPECT_FALSE(shared->IsKeywordEnabled("_SUPPORTSHINE")) << "off once the tween has completed";
    Engine::MaterialPropertyBlock end;
    renderer->GetPropertyBlock(end, 1);
    // At 1.1 s the block holds exactly the end vector, not the last step before it, and keeps it
    // after the tween.
    EXPECT_EQ(Engine::Vector4(1, 2, 3, 0), end.GetVector("_Movement"));
}

TEST_F(NPResponseTest, AResponseThatFailsIsLoggedAndPlaysOnTheNextTap) {
    auto* effect = Engine::GameObject::Create("Point")->AddComponent<NPEffect>();  // no renderer
    Engine::LogCapture log;
    effect->Play().Forget();
    // The failure comes out inside Play, with no frame run, and has to clear the playing state or
    // the next tap would be ignored.
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(1u, log.Count(Engine::LogType::Error));
    effect->Play().Forget();
    // A failed play counts too: 2 here shows the second tap was accepted, where a tap ignored
    // during a play leaves the count alone.
    EXPECT_EQ(2, effect->PlayCount());
}

}  // namespace
