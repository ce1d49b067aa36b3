/*
 * Checks that a game object can carry a subclass of Transform, given at creation, added later or
 * demanded by another component. Adding one later replaces the existing transform with a new
 * object, so hierarchy, placement and sibling order must be carried over, and the object keeps
 * exactly one transform.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
class WideTransform : public Transform {
public:
    int width = 7;
};

// The alias names the type at compile time, and adding this component swaps in that transform if
// the object has a plain one.
struct NeedsWide : MonoBehaviour {
    using RequiredTransform = WideTransform;
};
}  // namespace

TEST(TransformKindTest, ObjectCreatedWithASubclassTransform) {
    auto* parent = GameObject::Create("parent");
    auto* go = GameObject::Create<WideTransform>("wide", parent->transform());
    auto* t = dynamic_cast<WideTransform*>(go->transform());
    ASSERT_NE(nullptr, t);
    EXPECT_EQ("WideTransform", t->GetTypeName());
    EXPECT_EQ(parent->transform(), t->parent());
    EXPECT_EQ(t, go->GetComponent<Transform>());
    EXPECT_EQ(t, go->AddComponent<WideTransform>());  // already one: no swap
}

TEST(TransformKindTest, SwappingKeepsHierarchyPlacementAndSiblingPlace) {
    auto* root = GameObject::Create("root");
    auto* first = GameObject::Create("first", root->transform());
    auto* go = GameObject::Create("mid", root->transform());
    GameObject::Create("last", root->transform());
    auto* child = GameObject::Create("child", go->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});
    Ref<Transform> oldHandle(go->transform());

    // The old transform is gone at once, without waiting for a tick, so pointers taken before the
    // swap must not be used after it.
    auto* wide = go->AddComponent<WideTransform>();
    EXPECT_EQ(wide, go->transform());
    EXPECT_TRUE(oldHandle.IsDestroyed());
    EXPECT_EQ(root->transform(), wide->parent());
    // Index 1 is the old place between first and last; appending the new transform would give 2.
    EXPECT_EQ(1, wide->GetSiblingIndex());
    EXPECT_EQ(first->transform(), root->transform()->GetChild(0));
    ASSERT_EQ(1, wide->childCount());
    EXPECT_EQ(wide, child->transform()->parent());
    EXPECT_EQ(Vector3(1, 2, 3), wide->localPosition());
    // The child has scale 1 itself, so 2 comes from the new parent transform and shows that the
    // scale was carried over.
    EXPECT_EQ(Vector3(2, 2, 2), child->transform()->lossyScale());
    EXPECT_EQ(1u, go->GetComponents<Transform>().size());
}

TEST(TransformKindTest, ComponentNamingARequiredTransformBringsIt) {
    auto* go = GameObject::Create("plain");
    go->AddComponent<NeedsWide>();
    EXPECT_NE(nullptr, dynamic_cast<WideTransform*>(go->transform()));
    World::Get().Tick();
    Object::Destroy(go);
    World::Get().Tick();
    EXPECT_EQ(nullptr, GameObject::Find("plain"));
}
