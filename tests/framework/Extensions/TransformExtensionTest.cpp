#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "framework/Extensions/TransformExtension.h"

using namespace Engine;
namespace TE = TransformExtension;

namespace {
struct Tag : MonoBehaviour {};
}  // namespace

TEST(TransformExtensionTest, SingleCoordinateSetters) {
    auto* parent = GameObject::Create("p")->transform();
    parent->SetPosition({10, 0, 0});
    auto* t = GameObject::Create("t", parent)->transform();
    t->SetLocalPosition({1, 2, 3});
    TE::SetPositionX(t, 0);
    EXPECT_FLOAT_EQ(-10, t->localPosition().x);
    TE::SetLocalPositionY(t, 5);
    TE::SetLocalPositionZ(t, 6);
    EXPECT_EQ((Vector3{-10, 5, 6}), t->localPosition());
    TE::SetLocalScaleZ(t, 3);
    TE::SetLocalScaleXY(t->gameObject(), 2);
    EXPECT_EQ((Vector3{2, 2, 3}), t->localScale());
    EXPECT_THROW(TE::SetLocalScaleX(nullptr, 1), NullReferenceException);
}

TEST(TransformExtensionTest, RotationSetterKeepsTheOtherAngles) {
    auto* t = GameObject::Create("t")->transform();
    t->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    TE::SetLocalRotationZ(t, 30);
    Vector3 e = t->localEulerAngles();
    EXPECT_NEAR(0, e.x, 1e-3);
    EXPECT_NEAR(90, e.y, 1e-3);
    EXPECT_NEAR(30, e.z, 1e-3);
}

TEST(TransformExtensionTest, LayersChildrenAndFirstDepthComponents) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", root->transform());
    auto* c = GameObject::Create("c", root->transform());
    a->AddComponent<Tag>();
    c->AddComponent<Tag>();
    b->SetActive(false);
    TE::ChangeLayer(root, 5);
    EXPECT_EQ(5, root->layer());
    EXPECT_EQ(5, a->layer());
    EXPECT_EQ(0, b->layer());
    TE::ChangeLayer(root, 8, true);
    EXPECT_EQ(8, b->layer());

    auto tags = TE::GetComponentsInFirstDepth<Tag>(root->transform());
    ASSERT_EQ(3u, tags.size());
    EXPECT_NE(nullptr, tags[0]);
    EXPECT_EQ(nullptr, tags[1]);
    EXPECT_NE(nullptr, tags[2]);

    TE::DestroyAllChildren(root->transform());
    EXPECT_EQ(3, root->transform()->childCount());  // until the end of the frame
    World::Get().Tick();
    EXPECT_EQ(0, root->transform()->childCount());
}
