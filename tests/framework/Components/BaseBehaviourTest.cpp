/*
 * Checks that the behaviour remembers where its object was when it first woke, and that its active
 * switch and Destroy act on the object that carries it. Each test builds its own objects and
 * compares the state before and after a change.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "framework/Components/BaseBehaviour.h"

using namespace Engine;
using Basalt::BaseBehaviour;

TEST(BaseBehaviourTest, RemembersTheCreationPlacementAfterTheObjectMoves) {
    auto* go = GameObject::Create("lamp");
    go->transform()->SetLocalPosition(Vector3(1, 2, 3));
    go->SetLayer(5);
    auto* b = go->AddComponent<BaseBehaviour>();
    // Both values are changed after the component woke, so a getter that read the live object
    // would return (9, 9, 9) and 2.
    go->transform()->SetLocalPosition(Vector3(9, 9, 9));
    go->SetLayer(2);
    EXPECT_EQ(Vector3(1, 2, 3), b->OriginPosition());
    EXPECT_EQ(5, b->OriginLayer());
}

TEST(BaseBehaviourTest, OriginIsTakenWhenAnInactiveObjectFirstWakes) {
    auto* go = GameObject::Create("lamp");
    go->SetActive(false);
    auto* b = go->AddComponent<BaseBehaviour>();
    // Moved after the component was added but before it wakes. Getting (4, 0, 0) shows that adding
    // it to an inactive object captures nothing yet.
    go->transform()->SetLocalPosition(Vector3(4, 0, 0));
    go->SetActive(true);
    EXPECT_EQ(Vector3(4, 0, 0), b->OriginPosition());
}

TEST(BaseBehaviourTest, ActiveSwitchesTheObjectItself) {
    auto* parent = GameObject::Create("parent");
    auto* go = GameObject::Create("lamp", parent->transform());
    auto* b = go->AddComponent<BaseBehaviour>();
    parent->SetActive(false);
    EXPECT_TRUE(b->Active());  // its own switch, not the hierarchy's
    b->SetActive(false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(b->Active());
}

TEST(BaseBehaviourTest, DestroyRemovesTheWholeObjectAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("lamp");
    // A Ref turns false once its object is gone, which a raw pointer could not tell.
    Ref<GameObject> child = GameObject::Create("bulb", go->transform());
    auto* b = go->AddComponent<BaseBehaviour>();
    Ref<GameObject> object = go;
    b->Destroy();
    // Destroy only marks the object; it stays usable until the frame ends.
    EXPECT_TRUE(object);
    World::Get().Tick();
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
}
