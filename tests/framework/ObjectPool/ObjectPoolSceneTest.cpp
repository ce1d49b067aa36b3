#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "framework/ObjectPool/ObjectPoolManager.h"

using namespace Engine;
using Basalt::ObjectPoolManager;

// The pool's holder lives under the persistent manager, so pooled objects outlive a single load.
TEST(ObjectPoolSceneTest, PooledObjectsSurviveASingleSceneLoad) {
    SceneManager::RegisterScene("Level", [](Scene) { GameObject::Create("levelRoot"); });
    SceneManager::LoadScene("Level");
    auto* m = ObjectPoolManager::I();
    m->AddPool("bullet", GameObject::Create("Bullet"), 2);
    Ref<GameObject> holder(m->Pool("bullet")->Root());
    Ref<GameObject> handedOut(m->Get("bullet"));
    ASSERT_TRUE(holder);
    EXPECT_EQ("DontDestroyOnLoad", holder->scene().name());

    SceneManager::LoadScene("Level");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(handedOut);
    m->Recycle("bullet", handedOut.get());
    EXPECT_EQ(holder->transform(), handedOut->transform()->parent());
    EXPECT_EQ(holder.get(), GameObject::Find("[GameObjectPool] - Bullet"));
}
