// Companions of a point handler: lip sync and the sprite on a sphere.
#include <gtest/gtest.h>

#include "audio/VixLipSyncBroadcaster.h"
#include "engine/audio/LipSyncData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/NPs/NPCompanions.h"
#include "tests/FreshWorld.h"

using namespace Tarn;

namespace {

class NPCompanionsTest : public TarnTest::FreshWorld {};

// The mouth follows the voice's frames: the strongest phoneme's sprite while the line is loud
// enough, the resting mouth otherwise, and nothing once the binder is gone.
TEST_F(NPCompanionsTest, TheBinderPassesEveryFrameToTheMouthWhileItLives) {
    auto* go = Engine::GameObject::Create("Mouth");
    go->SetActive(false);
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    auto* sprite = go->AddComponent<Engine::LipSyncSprite>();
    auto rest = std::make_shared<Engine::Sprite>();
    auto open = std::make_shared<Engine::Sprite>();
    auto round = std::make_shared<Engine::Sprite>();
    sprite->restSprite = rest;
    sprite->shapes = {{"A", open}, {"O", round}};
    sprite->minVolume = 0.1f;
    auto* binder = go->AddComponent<NPLipSyncBinder>();
    go->SetActive(true);
    EXPECT_EQ(renderer->sprite(), rest);

    auto line =
        Engine::LipSyncData::Create(10, {"A", "O"}, {0.9f, 0.1f, 0.2f, 0.8f, 0.9f, 0}, {0.5f, 0.5f, 0.05f});
    Engine::BakedLipSyncPlayer* player = Vix::VixLipSyncBroadcaster::I()->Player();
    player->Play(line);
    struct Step {
        float dt;
        std::shared_ptr<Engine::Sprite> shown;
        const char* shape;
    } steps[] = {
        {0, open, "A"}, {0.1f, round, "O"}, {0.1f, rest, ""} /* too quiet */, {0.1f, rest, ""} /* ended */};
    for (const Step& s : steps) {
        world().Tick(s.dt);
        EXPECT_EQ(renderer->sprite(), s.shown) << s.shape;
        EXPECT_EQ(sprite->Shape(), s.shape);
    }
    EXPECT_EQ(sprite->FrameCount(), 4);

    Engine::Object::Destroy(binder);
    world().Tick();
    player->Play(line);
    world().Tick();
    EXPECT_EQ(sprite->FrameCount(), 4);
}

TEST_F(NPCompanionsTest, ASpriteKeepsItsApparentSizeAsTheRadiusChanges) {
    auto* go = Engine::GameObject::Create("Moon");
    go->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    go->transform()->SetLocalScale({2, 2, 2});
    auto* sprite = go->AddComponent<LocateSprite>();
    sprite->LockScale = true;
    sprite->UpdateInternal();  // 5 along +x, scale recorded per unit of radius
    EXPECT_NEAR(5, go->transform()->position().x, 1e-4f);
    sprite->SetRadius(10);
    sprite->UpdateInternal();
    EXPECT_NEAR(10, go->transform()->position().x, 1e-4f);
    EXPECT_NEAR(4, go->transform()->localScale().x, 1e-4f);
}

}  // namespace
