// Companions of a point handler: lip sync and the sprite on a sphere.
#include <gtest/gtest.h>

#include "audio/VixLipSyncBroadcaster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/NPs/NPCompanions.h"
#include "tests/FreshWorld.h"

using namespace Tarn;

namespace {

class NPCompanionsTest : public TarnTest::FreshWorld {};

TEST_F(NPCompanionsTest, TheBinderPassesEverySampleWhileItLives) {
    auto* go = Engine::GameObject::Create("Mouth");
    go->SetActive(false);
    auto* sprite = go->AddComponent<Engine::LipSyncSprite>();
    auto* binder = go->AddComponent<NPLipSyncBinder>();
    go->SetActive(true);
    Vix::VixLipSyncBroadcaster::I()->Publish({3, 0.5f});
    Vix::VixLipSyncBroadcaster::I()->Publish({7, 0.9f});
    EXPECT_EQ(2, sprite->SampleCount());
    EXPECT_EQ(7, sprite->LastSample().viseme);
    Engine::Object::Destroy(binder);
    world().Tick();
    Vix::VixLipSyncBroadcaster::I()->Publish({1, 1});
    EXPECT_EQ(2, sprite->SampleCount());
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
