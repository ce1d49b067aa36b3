/*
 * Drives the keyed GameObject pools through their shared manager, and the extension helpers that
 * parent, layer and destroy objects. Both pool tests get the same manager from I() and use keys of
 * their own. The world is ticked between a destruction and the check on it, and a Ref watches the
 * object, since it turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "framework/Extensions/ObjectExtension.h"
#include "framework/ObjectPool/ObjectPoolManager.h"

using namespace Engine;
using Basalt::ObjectPoolManager;

TEST(ObjectPoolTest, PoolGrowsByFiveAndHandsOutInCreationOrder) {
    auto* m = ObjectPoolManager::I();
    GameObject* bullet = GameObject::Create("Bullet");
    m->AddPool("bullet", bullet, 3);
    m->AddPool("bullet", GameObject::Create("Other"), 9);  // first pool kept
    EXPECT_EQ(3, m->GetInitializeSize("bullet"));
    GameObject* holder = m->Pool("bullet")->Root();
    EXPECT_EQ("[GameObjectPool] - Bullet", holder->name());
    EXPECT_EQ(m->gameObject()->transform(), holder->transform()->parent());
    std::vector<GameObject*> waiting;
    // Copied before the first Get, so the creation order stays on record whatever Get does to the
    // hierarchy.
    for (Transform* t : holder->transform()->Children()) waiting.push_back(t->gameObject());
    ASSERT_EQ(3u, waiting.size());
    for (auto* w : waiting) EXPECT_FALSE(w->activeSelf());
    for (int i = 0; i < 3; ++i) {
        GameObject* got = m->Get("bullet");
        EXPECT_EQ(waiting[i], got);
        EXPECT_TRUE(got->activeSelf());
    }
    // All three waiting objects are out, so this fourth request makes the pool grow: 3 + 5 = 8 in
    // size, 4 of them active.
    m->Get("bullet");
    EXPECT_EQ(8, m->GetInitializeSize("bullet"));
    EXPECT_EQ(4, m->Pool("bullet")->ActiveCount());
    // Capturing starts just before the print, because the whole message list is compared and
    // earlier messages would break the match.
    LogCapture log;
    m->PrintPoolObjectActiveCount();
    EXPECT_EQ((std::vector<std::string>{"Total: 4/8", "bullet: 4/8\n"}), log.Messages());
}

TEST(ObjectPoolTest, MissingPoolsDestroyedWaitersAndClear) {
    auto* m = ObjectPoolManager::I();
    LogCapture log;
    EXPECT_EQ(nullptr, m->Get("none"));
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Don't have pool for key 'none' yet, need to create one first."));
    Ref<GameObject> stray(GameObject::Create("stray"));
    // An object recycled under an unknown key has no pool to go back to, so it is destroyed.
    m->Recycle("none", stray.get());
    World::Get().Tick();
    EXPECT_FALSE(stray);

    m->AddPool("coin", GameObject::Create("Coin"), 2);
    GameObject* holder = m->Pool("coin")->Root();
    // Destroys one of the two waiting objects without telling the pool. Get then has to skip the
    // dead entry, log it and still return the live one.
    Object::Destroy(holder->transform()->GetChild(0)->gameObject());
    World::Get().Tick();
    GameObject* got = m->Get("coin");
    EXPECT_NE(nullptr, got);
    EXPECT_TRUE(log.Contains(LogType::Error, "Object inside pool is null, Key:coin, Count:1"));

    Ref<GameObject> holderRef(holder);
    Ref<GameObject> handedOut(got);
    got->transform()->SetParent(nullptr);  // callers take what they get out of the holder
    m->Clear();
    World::Get().Tick();
    EXPECT_FALSE(holderRef);
    EXPECT_TRUE(handedOut);
    EXPECT_FALSE(m->HasPool("coin"));
}

TEST(ObjectExtensionTest, ChildrenLayersAndDestruction) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetLayer(5);
    GameObject* original = GameObject::Create("card");
    GameObject* inner = GameObject::Create("inner", original->transform());
    inner->SetLayer(3);
    original->transform()->SetLocalPosition({1, 2, 3});
    GameObject* copy = ObjectExtension::AddChild(parent, original);
    EXPECT_EQ(parent->transform(), copy->transform()->parent());
    EXPECT_EQ(5, copy->layer());
    EXPECT_EQ(3, copy->transform()->GetChild(0)->gameObject()->layer());  // children keep theirs
    EXPECT_EQ((Vector3{1, 2, 3}), copy->transform()->localPosition());

    // For a Transform that already exists, SetChild keeps the local position (4, 0, 0) while
    // AddChild resets it to zero. Copying a template with AddChild, as above, keeps the template's
    // position.
    GameObject* moved = GameObject::Create("moved");
    moved->transform()->SetLocalPosition({4, 0, 0});
    ObjectExtension::SetChild(parent, moved->transform());
    EXPECT_EQ((Vector3{4, 0, 0}), moved->transform()->localPosition());
    ObjectExtension::AddChild(parent, moved->transform());
    EXPECT_EQ(Vector3::zero(), moved->transform()->localPosition());
    EXPECT_EQ(5, ObjectExtension::AddEmptyChild(parent)->layer());

    Ref<GameObject> ref(copy);
    // Never assigned, so it is empty without anything having been destroyed; IsDestroyed has to
    // tell this apart from a Ref whose object is gone.
    Ref<GameObject> never;
    EXPECT_FALSE(ObjectExtension::IsDestroyed(ref));
    ObjectExtension::DestroyChild(parent);
    World::Get().Tick();
    EXPECT_TRUE(ObjectExtension::IsDestroyed(ref));
    EXPECT_FALSE(ObjectExtension::IsDestroyed(never));
    EXPECT_EQ(0, parent->transform()->childCount());
    // A null list must be accepted. There is no expectation because returning normally is the
    // check.
    ObjectExtension::Destroy(static_cast<std::vector<Ref<GameObject>>*>(nullptr));
}
